/*
 * Turns the collected survey values into a filled report by setting header labels by name. The
 * ship's particulars and the survey line come first, then one column of figures for the initial
 * draft and, if there is one to print, a second for the final draft with the cargo. The report
 * kind supplies the blank report, its title, the cargo calculation and the choice of draft for the
 * constant. Labels that are not set keep the caption the new report came with.
 */
#include "SurveyReportFill.h"

#include <optional>

#include "DecimalValue.h"
#include "Recordset.h"
#include "Report.h"
#include "SurveyFigures.h"
#include "SurveyReportKind.h"
#include "clsDraft.h"
#include "clsShip.h"

namespace hg {

namespace {

// Every label stands in the report header.
constexpr int kHeader = 1;

const QString kM = QStringLiteral(" m");
const QString kMT = QStringLiteral(" MT");
const QString kCm = QStringLiteral(" cm");

// The unit is appended whatever the value is, so a blank figure still gets its unit.
QString text(const OptDecimal& v, const QString& unit = QString()) { return toText(v) + unit; }

QString rounded(const OptDecimal& v, int places, const QString& unit) { return text(engine::rounded(v, places), unit); }

OptDecimal meanOf(const OptDecimal& a, const OptDecimal& b)
{
    if (!a || !b) return std::nullopt;
    return (*a + *b) / Decimal(2);
}

// Sag or hog in centimetres; nothing for a level hull (or blank means), which keeps the preset.
std::optional<QString> hullDeflection(const clsDraft& d)
{
    if (!d.MidMean() || !d.FwdMean() || !d.AftMean()) return std::nullopt;
    // With means of 5.00 forward and 5.20 aft, a midship mean of 5.15 gives (10.30 - 10.20) * 50 =
    // 5, a sag of 5 cm. At 5.07 the result is -3 and prints as a hog of 3 cm, the word replacing
    // the sign. At 5.10 the hull is level.
    const Decimal cm = hullDeflectionCm(*d.FwdMean(), *d.MidMean(), *d.AftMean());
    if (cm.sign() > 0) return QStringLiteral("Sag ") + cm.toString() + kCm;
    if (cm.sign() < 0) return QStringLiteral("Hog ") + (-cm).toString() + kCm;
    return std::nullopt;
}

// The table rows of the eight printed deduction items, by ItemID.
struct DeductionRow {
    int itemID;
    const char* label;  // after "lblInit" / "lblFin"
};
// Item 24, for instance, fills lblInitLO in the initial column and lblFinLO in the final one.
constexpr DeductionRow kDeductionRows[] = {
    {2, "FO"}, {3, "DO"}, {24, "LO"}, {25, "FW"}, {26, "Ballast"}, {27, "Provisions"}, {28, "Misc1"}, {29, "Misc2"},
};

}  // namespace

// The kind's fresh report is filled in place through a reference held by `fill`, then handed to
// the caller, who owns it.
std::unique_ptr<Report> SurveyReportFill::build(const SurveyReportValues& values, const SurveyReportKind& kind)
{
    std::unique_ptr<Report> report = kind.newReport();
    SurveyReportFill fill(*report, values);
    fill.set(QStringLiteral("lblReportTitle"), kind.title());
    fill.particulars();
    fill.surveyLine();

    fill.column(values.oInitDraft, QStringLiteral("lblInit"));
    fill.set(QStringLiteral("lblInitComments"), values.oInitDraft.Comments());

    clsDraft& final = values.oFinalDraft;
    // A final draft counts when it is stored or waiting to be saved. Otherwise its column, its
    // comments and the cargo are all left out, and the constant is worked out without it.
    const bool finalPrinted = final.HasRecord() || final.ToSave();
    if (finalPrinted) {
        fill.column(final, QStringLiteral("lblFin"));
        fill.set(QStringLiteral("lblFinComments"), final.Comments());
        // Element 9 of the final results is the same figure that column prints as NGDisp.
        const Decimal cargo = kind.cargo(engine::required(values.oInitDraft.NetDisplacement()),
                                         engine::required(final.FinalResult()[9]));
        fill.set(QStringLiteral("lblTotCargoLoaded"), rounded(cargo, 5, kMT));
    }
    // The null pointer tells the kind that there is no final draft to choose from, so its
    // constantDraft must accept null.
    fill.constant(kind, finalPrinted ? &final : nullptr);

    fill.set(QStringLiteral("lblShipName2"), values.objShip.ShipName());
    return report;
}

// All captions of the report pass through here, which keeps the section number in one place.
void SurveyReportFill::set(const QString& label, const QString& text) { m_report.setCaption(kHeader, label, text); }

void SurveyReportFill::particulars()
{
    const clsShip& s = m_v.objShip;
    set(QStringLiteral("lblShipName"), s.ShipName().toUpper());
    set(QStringLiteral("lblCallSign"), s.CallSign());
    set(QStringLiteral("lblGrossTonnage"), text(s.GrossTonnage()));
    set(QStringLiteral("lblSummerDraft"), text(s.SummerDraft(), kM));
    set(QStringLiteral("lblFlag"), s.Flag());
    set(QStringLiteral("lblNetTonnage"), text(s.NetTonnage()));
    set(QStringLiteral("lblSummerDeadweight"), text(s.SummerDeadweight(), kMT));
    // The ship holds only the number of its port; portText turns it into a name and country.
    const OptDecimal registry = s.PortOfRegistry();
    set(QStringLiteral("lblPortOfRegistry"), portText(registry ? QVariant::fromValue(*registry) : QVariant()));
    set(QStringLiteral("lblOfficialNo"), text(s.OfficialNo()));
    set(QStringLiteral("lblFwdX"), text(s.FwdX(), kM));
    set(QStringLiteral("lblLOA"), text(s.LOA(), kM));
    set(QStringLiteral("lblLightShip"), text(s.LightShip(), kMT));
    set(QStringLiteral("Label50"), text(s.MidX(), kM));
    set(QStringLiteral("lblLBP"), text(s.LBP(), kM));
    set(QStringLiteral("lblBreadth"), text(s.Breadth(), kM));
    set(QStringLiteral("lblAftX"), text(s.AftX(), kM));
}

void SurveyReportFill::surveyLine()
{
    set(QStringLiteral("lblVoyageID"), m_v.voyageText);
    set(QStringLiteral("lblCargo"), m_v.cargoText);
    // The port label is touched only when the survey names a port, while the port of registry
    // above is looked up every time.
    if (!m_v.portText.isEmpty()) set(QStringLiteral("lblPortName"), portText(m_v.portID));
}

QString SurveyReportFill::portText(const QVariant& portID)
{
    // The search moves the current row of the port list and leaves it there. Starting from the
    // first row makes the result independent of an earlier lookup, such as the one for the port of
    // registry.
    Recordset& ports = m_v.rsPort;
    // No such port leaves the list at its end, where reading a field fails.
    ports.find(QStringLiteral("PortID"), FindOp::Equal, portID, FindStart::First);
    return ports.text(QStringLiteral("PortName")) + QStringLiteral(", ") + ports.text(QStringLiteral("Country"));
}

// Fills one draft's column; `prefix` selects it, so the same label name serves both: TPC becomes
// lblInitTPC or lblFinTPC.
void SurveyReportFill::column(clsDraft& d, const QString& prefix)
{
    const auto put = [&](const char* label, const QString& value) { set(prefix + QLatin1String(label), value); };
    put("Date", d.HGDate());
    put("Time", d.HGTime());
    deductions(d, prefix);

    // Both result arrays are read by fixed position, so the indexes below must stay in step with
    // clsDraft. Elements 4 and 6 of the final results have no label here.
    const clsDraft::IpResultArray ip = d.IpResult();
    const clsDraft::FinalResultArray fr = d.FinalResult();
    put("TotDeductibles", rounded(fr[8], 5, kMT));
    put("FwdMeanDraft", rounded(d.FwdMean(), 3, kM));
    put("FwdCorrection", rounded(d.FwdCorrection(), 3, kM));
    put("CorrDraftFwd", rounded(d.FwdTrueDraft(), 3, kM));
    put("AftMeanDraft", rounded(d.AftMean(), 3, kM));
    put("AftCorrection", rounded(d.AftCorrection(), 3, kM));
    put("CorrDraftAft", rounded(d.AftTrueDraft(), 3, kM));
    // Shown unrounded, unlike the forward and aft means it is taken from, so it can carry more
    // decimals than they do.
    put("FwdAftMean", text(meanOf(d.FwdMean(), d.AftMean()), kM));
    put("MidPortDraft", text(d.MidPort(), kM));
    put("MidStbdDraft", text(d.MidStbd(), kM));
    put("MeanMidDraft", rounded(d.MidMean(), 3, kM));
    // A level hull or a blank mean sets nothing here.
    if (const auto deflection = hullDeflection(d)) put("Deflection", *deflection);
    put("TrueMeanDraft", rounded(d.TrueMeanDraft(), 8, kM));
    put("DispInSeaWater", rounded(fr[0], 5, kMT));
    put("TPC", text(ip[1][1]));
    put("LCF", text(ip[1][2]));
    put("dMCTC", text(difference(ip[1][3], ip[1][4])));
    put("1stTrimCorr", rounded(fr[1], 4, kMT));
    put("2ndTrimCorr", rounded(fr[2], 4, kMT));
    put("TotTrimCorr", rounded(fr[3], 4, kMT));
    put("DispAtEvenKeel", rounded(fr[5], 5, kMT));
    put("Density", text(d.SpecificGravity()));
    put("TrueDisplacement", rounded(fr[7], 5, kMT));
    put("TotDeductibles2", rounded(fr[8], 5, kMT));
    put("NGDisp", rounded(fr[9], 5, kMT));
}

void SurveyReportFill::deductions(clsDraft& d, const QString& prefix)
{
    // The walk uses the draft's own list and leaves it past its last row, so code that reads the
    // list afterwards must position it first.
    Recordset& list = d.Deductions();
    if (list.recordCount() < 1) return;
    // A later row of the same item overwrites the earlier one; other items are not printed.
    for (list.moveFirst(); !list.eof(); list.moveNext()) {
        const OptDecimal item = list.decimal(QStringLiteral("ItemID"));
        // A row without an item number can match no label.
        if (!item) continue;
        for (const DeductionRow& row : kDeductionRows) {
            if (*item == Decimal(row.itemID)) {
                set(prefix + QLatin1String(row.label), text(list.decimal(QStringLiteral("Quantity")), kMT));
                break;
            }
        }
    }
}

// Prints the chosen draft's element 9 less the light ship weight: 5300 against 5000 gives 300 MT.
// If the kind chooses no draft, the label is left alone; if either figure is blank, the difference
// is blank too.
void SurveyReportFill::constant(const SurveyReportKind& kind, const clsDraft* final)
{
    const clsDraft* from = kind.constantDraft(m_v.oInitDraft, final);
    if (from) set(QStringLiteral("lblConstant"), text(difference(from->FinalResult()[9], m_v.objShip.LightShip()), kMT));
}

}  // namespace hg
