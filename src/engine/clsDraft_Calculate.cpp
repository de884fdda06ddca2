// clsDraft: the draft survey calculation.
#include <QStringList>

#include "DecimalValue.h"
#include "MsgBox.h"
#include "StatusCodes.h"
#include "clsDraft.h"

namespace hg {

using engine::required;
using engine::rounded;

namespace {

const QString kTitle = QStringLiteral("HullGaugeVex");
const QString kCheckInput = QStringLiteral("\n\nPlease check your input values.");

// A midship reading outside the table: [0 below, 1 above][0 port, 1 starboard].
const QString kMidshipOutside[2][2] = {
    {QStringLiteral("Value of TMD < Midship Port does not exists in Hydrostatic data for the current ship."),
     QStringLiteral("Value of TMD < Midship Starboard does not exists in Hydrostatic data for the current ship.")},
    {QStringLiteral("Value of TMD > Midship Port does not exists in Hydrostatic data for the current ship."),
     QStringLiteral("Value of TMD > Midship Starboard does not exists in Hydrostatic data for the current ship.")}};

// Steps before the list correction: go on, or stop with Calculate's result.
constexpr qint32 kGoOn = -1;

// The message of a bracketing status; false for a status that has none.
bool showBracketMessage(qint32 rc)
{
    QString sentence;
    switch (rc) {
    case status::kBelowTable:
        sentence = QStringLiteral("Value of TMD < calculated TMD does not exists in Hydrostatic data for the current ship.");
        break;
    case status::kAboveTable:
        sentence = QStringLiteral("Value of TMD > calculated TMD does not exists in Hydrostatic data for the current ship.");
        break;
    case status::kPlus50BeyondTable:
        sentence = QStringLiteral("The value of Hydrostatic draft corresponding to MCTC+50 is higher than the value of "
                                  "TMD that exists in Hydrostatic Data Table.");
        break;
    case status::kMinus50BelowTable:
        sentence = QStringLiteral("The value of Hydrostatic draft corresponding to MCTC-50 is lower than the value of "
                                  "TMD that exists in Hydrostatic Data Table.");
        break;
    default:
        return false;
    }
    MsgBox(sentence + kCheckInput, vbCritical + vbOKOnly, kTitle);
    return true;
}

// A bracketing row of the table object, each value to 3 places.
std::array<OptDecimal, 6> boundRow(const clsHydrostaticData& t)
{
    // A blank column makes rounded throw, so a row with a missing value ends the calculation
    // instead of being taken as 0.
    return {rounded(t.TMD(), 3),        rounded(t.Displacement(), 3), rounded(t.TPC(), 3),
            rounded(t.LCF(), 3),        rounded(t.MCTCPlus50(), 3),   rounded(t.MCTCMinus50(), 3)};
}

}  // namespace

// Runs calculateDrafts, then the list correction, density and deductions. With intStartFrom 1 it
// skips calculateDrafts and builds on the m_IpResult and m_FinalResult[3] kept from an earlier
// run.
qint32 clsDraft::Calculate(qint16 intStartFrom)
{
    // Cleared before any work, so a run that stops early leaves ResultsMatchInputs false even
    // though some results were already overwritten.
    m_calculatedInputs.clear();
    try {
        if (intStartFrom != 1) {
            m_calculatedReadings.clear();
            const qint32 rc = calculateDrafts();
            if (rc != kGoOn) return rc;
            // Recorded only after calculateDrafts went all the way; a failure or a zero mean draft
            // leaves it empty.
            m_calculatedReadings = readingInputs();
        }
        if (m_ListCorrected) {
            // m_objHDT was read for the ship held by m_objShip, while the list correction works
            // for m_ShipID, so the table is shared only when the two ids agree. A run from the
            // list correction on reads the table again.
            const bool fullRun = intStartFrom != 1 && m_objHDT && m_objShip.ShipID() == m_ShipID;
            // CalculateListCorr has already shown its message, so the failure is passed on without
            // a second one.
            if (CalculateListCorr(fullRun ? m_objHDT.get() : nullptr) == status::kListCorrectionFailed)
                return status::kCalculationFailed;
        } else {
            // The sum below needs a value here, and the zero also replaces a correction left from
            // a run with the list correction on.
            m_FinalResult[4] = Decimal(0);
        }
        const Decimal displacement = m_IpResult[1][0].value_or(Decimal(0));
        m_FinalResult[5] = displacement + required(m_FinalResult[3]) + required(m_FinalResult[4]);
        // Scales the corrected displacement by the ratio of the density to 1.025. With 51130 + 120
        // + 0 = 51250 and a density of 1.020, this gives 51000, and the difference stored next is
        // -250.
        m_FinalResult[7] = *m_FinalResult[5] * required(m_SpecificGravity) / Decimal::fromString("1.025");
        m_FinalResult[6] = *m_FinalResult[7] - *m_FinalResult[5];
        m_FinalResult[8] = GetTotDeductibles();
        // A total that failed part-way would make a net displacement that looks right and is not.
        if (!m_FinalResult[8]) return status::kCalculationFailed;
        // Continuing the example, 51000 less deductions of 1250.5 gives 49749.5. A negative result
        // is stored as it is.
        m_FinalResult[9] = (*m_FinalResult[7] - required(m_TotDeductibles)).round(5);
        m_FinalResult[10] = m_objShip.LightShip();
        // From the list correction on, the means and the interpolation are kept: the results are
        // those of the inputs only while the readings and the ship are the ones they came from.
        if (MeansMatchReadings()) m_calculatedInputs = calculationInputs();
        return status::kCalculated;
    } catch (const std::exception&) {
        // A blank reading or density makes required throw, and the run ends without results marked
        // as current. Values assigned before the throw stay in the members.
        MsgBox(QStringLiteral("clsDraft::Calculate"), vbOKOnly, kTitle);
        return status::kCalculationFailed;
    }
}

// Returns kGoOn only when every step up to the trim corrections is done; any other value is
// returned by Calculate as its own result. kGoOn is negative so that it cannot be mistaken for
// kCalculated, which is 0.
qint32 clsDraft::calculateDrafts()
{
    const Decimal two(2);
    m_FwdMean = (required(m_FwdPort) + required(m_FwdStbd)) / two;
    m_MidMean = (required(m_MidPort) + required(m_MidStbd)) / two;
    m_AftMean = (required(m_AftPort) + required(m_AftStbd)) / two;
    // Positive when the aft mean is the greater: 8.0 aft and 7.0 forward give 1.0.
    m_ApparentTrim = *m_AftMean - *m_FwdMean;

    const Decimal d = m_objShip.GetDistBetDraftMarks();
    // Each correction is the trim times the ship's X value over the distance between marks. A trim
    // of 1.0, an X of -2 and a distance of 100 give -0.02, so the sign of X decides whether the
    // mean is raised or lowered.
    m_FwdCorrection = *m_ApparentTrim * required(m_objShip.FwdX()) / d;
    m_MidCorrection = *m_ApparentTrim * required(m_objShip.MidX()) / d;
    m_AftCorrection = *m_ApparentTrim * required(m_objShip.AftX()) / d;

    m_FwdTrueDraft = *m_FwdMean + *m_FwdCorrection;
    m_MidTrueDraft = *m_MidMean + *m_MidCorrection;
    m_AftTrueDraft = *m_AftMean + *m_AftCorrection;
    m_TrueTrim = *m_AftTrueDraft - *m_FwdTrueDraft;
    // The midship draft carries six of the eight parts. True drafts of 7.0 forward, 7.6 midship
    // and 8.0 aft give (7.0 + 8.0 + 45.6) / 8 = 7.575.
    m_TrueMeanDraft = (*m_FwdTrueDraft + *m_AftTrueDraft + Decimal(6) * *m_MidTrueDraft) / Decimal(8);
    const Decimal tmd = *m_TrueMeanDraft;

    m_objHDT = std::make_unique<clsHydrostaticData>();
    m_objHDT->InitHDT(m_objShip.ShipID());
    const Decimal max = m_objHDT->GetMaxTMD();
    // Must come before the comparison with max, since the status 10009 would otherwise pass for a
    // very deep table limit and let the draft through.
    if (max == Decimal(status::kTableEmpty)) {
        MsgBox(QStringLiteral("An internal error has occured while calculating draft.\n\n"
                              "Please contact us with the error no. on the titlebar of this dialog box."),
               vbExclamation + vbOKOnly, kTitle + QString::number(status::kTableEmpty));
        return status::kCalculationFailed;
    }
    if (tmd > max) {
        showBracketMessage(status::kAboveTable);
        return status::kCalculationFailed;
    }
    // Stops without a message and with the success status, but the input texts stay empty, so
    // ResultsMatchInputs is still false.
    if (tmd.isZero()) return status::kCalculated;

    // First the lower row, then the upper. The table object holds one current row, which boundRow
    // copies out before the next search replaces it.
    for (qint16 k = 0; k < 2; ++k) {
        const qint32 rc = m_objHDT->getBound(tmd, k);
        if (rc != status::kDone) {
            // A status with no message of its own goes to Calculate's handler, so no failure
            // passes unreported.
            if (!showBracketMessage(rc)) throw std::runtime_error("unexpected bracketing status");
            return status::kCalculationFailed;
        }
        m_HDT[k] = boundRow(*m_objHDT);
    }
    // Differences are taken between the rows already rounded to 3 places, so they agree with the
    // figures in m_HDT.
    for (size_t j = 0; j < 6; ++j) m_HDT[2][j] = *m_HDT[1][j] - *m_HDT[0][j];

    // From here on the same accessors that gave a bounding row give the values at the true mean
    // draft.
    if (m_objHDT->getResultantVals(tmd) != status::kDone) throw std::runtime_error("draft not bracketed");
    const clsHydrostaticData& t = *m_objHDT;
    m_IpFactor = t.IpFactor();
    m_MCTCPlus50IpFactor = t.IfMCTCPlus50();
    m_MCTCMinus50IpFactor = t.IfMCTCMinus50();
    m_IpResult[0] = {rounded(t.IpDisplacement(), 3), rounded(t.IpTPC(), 3), rounded(t.IpLCF(), 3),
                     rounded(t.IpMCTCPlus50(), 3), rounded(t.IpMCTCMinus50(), 3)};
    m_IpResult[1] = {rounded(t.Displacement(), 5), rounded(t.TPC(), 3), rounded(t.LCF(), 3),
                     rounded(t.MCTCPlus50(), 3), rounded(t.MCTCMinus50(), 3)};
    m_FinalResult[0] = rounded(t.Displacement(), 5);
    const Decimal lbp = required(m_objShip.LBP());
    const Decimal& trim = *m_TrueTrim;
    // Uses the table's values before the rounding to 3 places made for m_IpResult. A TPC of 50,
    // LCF of -2, trim of 1 and LBP of 200 give 50 * -2 * 1 * 100 / 200 = -50.
    m_FinalResult[1] = required(t.TPC()) * required(t.LCF()) * trim * Decimal(100) / lbp;
    // The trim is squared, so its direction does not matter here. A trim of 1, an MCTC difference
    // of 20 and an LBP of 200 give 1 * 20 * 50 / 200 = 5, which makes the sum below -45.
    m_FinalResult[2] = trim * trim * (required(t.MCTCPlus50()) - required(t.MCTCMinus50())) * Decimal(50) / lbp;
    m_FinalResult[3] = *m_FinalResult[1] + *m_FinalResult[2];
    return kGoOn;
}

// Brackets the port and starboard midship readings in the table, interpolates the TPC at each and
// turns their difference into m_FinalResult[4]. It works on the readings as entered, not on the
// corrected midship draft, and handles its own exceptions.
qint32 clsDraft::CalculateListCorr(const clsHydrostaticData* justRead)
{
    try {
        clsHydrostaticData table;
        // A table read a moment ago by the same calculation is the same table: read it once.
        if (justRead)
            table.ShareTable(*justRead);
        else
            table.InitHDT(m_ShipID);
        const Decimal& port = required(m_MidPort);
        const Decimal& stbd = required(m_MidStbd);

        // Lower rows first, then upper: a reading above the table still has its lower row, and is
        // reported with the upper ones.
        for (qint16 k = 0; k < 2; ++k) {
            const qint32 outside = k == 0 ? status::kBelowTable : status::kAboveTable;
            for (int side = 0; side < 2; ++side) {
                const qint32 rc = table.getBound(side == 0 ? port : stbd, k);
                if (rc == outside) {
                    MsgBox(kMidshipOutside[k][side], vbCritical + vbOKOnly, kTitle);
                    return status::kListCorrectionFailed;
                }
                // The two 0.5 m statuses are accepted because only TMD and TPC are used here, not
                // the MCTC values that those statuses concern.
                if (rc == status::kDone || rc == status::kPlus50BeyondTable || rc == status::kMinus50BelowTable) {
                    // Port fills columns 0 and 1, starboard columns 2 and 3.
                    m_HDTListCorr[k][2 * side] = rounded(table.TMD(), 3);
                    m_HDTListCorr[k][2 * side + 1] = rounded(table.TPC(), 3);
                }
            }
        }
        for (size_t j = 0; j < 4; ++j) m_HDTListCorr[2][j] = (required(m_HDTListCorr[1][j]) - required(m_HDTListCorr[0][j])).round(3);

        // The TPC at each midship reading, to 7 places.
        auto interpolateTPC = [&table](const Decimal& reading, OptDecimal& factor, OptDecimal& increment, OptDecimal& tpc) {
            if (table.getResultantVals(reading) != status::kDone) throw std::runtime_error("midship reading not bracketed");
            factor = rounded(table.IpFactor(), 7);
            increment = rounded(table.IpTPC(), 7);
            tpc = rounded(table.TPC(), 7);
        };
        interpolateTPC(port, m_IpFactorTPCP, m_IpValueTPCP, m_ResultantTPCP);
        interpolateTPC(stbd, m_IpFactorTPCS, m_IpValueTPCS, m_ResultantTPCS);

        // Both differences are absolute, so the correction is never negative, whichever side is
        // deeper. Readings of 7.6 and 7.4 with TPCs of 50.2 and 50.0 give 6 * 0.2 * 0.2 = 0.24.
        m_FinalResult[4] = Decimal(6) * (port - stbd).abs() * (*m_ResultantTPCP - *m_ResultantTPCS).abs();
        return status::kCalculated;
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("clsDraft::CalculateListCorr"), vbOKOnly, kTitle);
        return status::kListCorrectionFailed;
    }
}

// An empty list gives 0, while a closed list or a blank quantity gives a blank result. After such
// a failure m_TotDeductibles may hold a partial sum, so callers must test the returned value. The
// walk leaves the list past its last row.
OptDecimal clsDraft::GetTotDeductibles()
{
    m_TotDeductibles = Decimal(0);
    try {
        Recordset& list = m_rsDeductions;
        if (!list.isOpen()) throw std::runtime_error("no deductions list");
        if (list.recordCount() > 0) {
            for (list.moveFirst(); !list.eof(); list.moveNext())
                m_TotDeductibles = *m_TotDeductibles + required(list.decimal(QStringLiteral("Quantity")));
        }
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("clsDraft::GetTotDeductibles"), vbOKOnly, kTitle);
        return std::nullopt;
    }
    return m_TotDeductibles;
}

QString clsDraft::readingInputs() const
{
    // The separator keeps neighbouring values apart: 1 and 25 cannot read the same as 12 and 5.
    return QStringList{QString::number(m_ShipID), toText(m_FwdPort), toText(m_FwdStbd), toText(m_MidPort),
                       toText(m_MidStbd),         toText(m_AftPort), toText(m_AftStbd)}
        .join(QLatin1Char('|'));
}

bool clsDraft::MeansMatchReadings() const
{
    // The empty test covers a draft whose means were never worked out, or whose last attempt
    // stopped early.
    return !m_calculatedReadings.isEmpty() && m_calculatedReadings == readingInputs();
}

// Moves the position in the deductions list, so it is not const. A blank quantity counts as 0 here
// instead of throwing.
QString clsDraft::calculationInputs()
{
    QStringList parts{readingInputs(), toText(m_SpecificGravity), m_ListCorrected ? QStringLiteral("1") : QStringLiteral("0")};
    // Only the total of the deductions enters the results.
    Decimal total(0);
    Recordset& list = m_rsDeductions;
    if (list.isOpen() && list.recordCount() > 0)
        for (list.moveFirst(); !list.eof(); list.moveNext())
            total += list.decimal(QStringLiteral("Quantity")).value_or(Decimal(0));
    // Replacing one deduction of 150 by two of 100 and 50 gives the same total, so the results
    // still count as current.
    parts << total.toString();
    return parts.join(QLatin1Char('|'));
}

bool clsDraft::ResultsMatchInputs() { return !m_calculatedInputs.isEmpty() && m_calculatedInputs == calculationInputs(); }

}  // namespace hg
