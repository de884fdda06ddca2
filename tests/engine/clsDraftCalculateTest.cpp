/*
 * Checks clsDraft::Calculate from draft readings to net displacement, against a ship whose
 * hydrostatic rows and particulars come from the test database. Calculate(0) runs the whole chain:
 * means, corrections to the marks, interpolation, trim, list and density corrections, then
 * deductions. Calculate(1) starts at the list correction and relies on what an earlier full run
 * left in the same object. Success returns 0; a failure returns 10057 with one message and leaves
 * later results as they were, so the failure tests use drafts not calculated before.
 */
#include <functional>
#include "EngineFixture.h"
#include "MsgBox.h"

using namespace hg;
using namespace hg::test;

namespace {
const QString kCheck = QStringLiteral("\n\nPlease check your input values.");

// Every element of a result array against its expected text.
template <size_t R, size_t C>
void expectArray(const std::array<std::array<OptDecimal, C>, R>& actual, const char* const (&expected)[R][C], const char* name)
{
    // Elements are compared as text, so an unset one reads "blank" and cannot pass for a zero.
    for (size_t r = 0; r < R; ++r)
        for (size_t c = 0; c < C; ++c) EXPECT_EQ(T(actual[r][c]), expected[r][c]) << name << "(" << r << ", " << c << ")";
}
}  // namespace

// Holds the worked example ready to calculate, with deductions of 500 and 200. Tests that need
// untouched results for each case build their own clsDraft instead.
class DraftCalculation : public EngineTest {
protected:
    void SetUp() override
    {
        // The base must run first: it opens the database and sets shipId, which setWorkedExample
        // passes to the draft.
        EngineTest::SetUp();
        draft = std::make_unique<clsDraft>();
        draft->setDraftType(0);
        setWorkedExample(*draft);
        addDeduction(*draft, 2, QVariant::fromValue(D("500")));
        addDeduction(*draft, 26, QVariant::fromValue(D("200")));
    }

    // Checks every value of the worked example except the list correction and what follows it.
    void expectWorkedExampleUpToTrim(const clsDraft& d)
    {
        EXPECT_EQ(T(d.FwdMean()), "7.12");
        EXPECT_EQ(T(d.MidMean()), "7.55");
        EXPECT_EQ(T(d.AftMean()), "7.98");
        EXPECT_EQ(T(d.ApparentTrim()), "0.86");
        // The apparent trim times the distance of the mark from its perpendicular, over the length
        // between the marks. With LBP 120, FwdX -2 and AftX 3 that length is 115, so 0.86 * -2 /
        // 115 = -0.0149565.
        EXPECT_EQ(T(d.FwdCorrection(), 7), "-0.0149565");
        EXPECT_EQ(T(d.MidCorrection(), 7), "0.0037391");
        EXPECT_EQ(T(d.AftCorrection(), 7), "0.0224348");
        EXPECT_EQ(T(d.FwdTrueDraft(), 7), "7.1050435");
        EXPECT_EQ(T(d.MidTrueDraft(), 7), "7.5537391");
        EXPECT_EQ(T(d.AftTrueDraft(), 7), "8.0024348");
        // The apparent trim scaled from the marks to the full length: 0.86 * 120 / 115.
        EXPECT_EQ(T(d.TrueTrim(), 7), "0.8973913");
        EXPECT_EQ(T(d.TrueMeanDraft(), 7), "7.5537391");
        // The unrounded values carry the full 28 digits.
        EXPECT_EQ(T(d.TrueMeanDraft()), "7.553739130434782608695652174");
        EXPECT_EQ(T(d.FwdCorrection()), "-0.01495652173913043478260869565");

        const char* const rows[3][6] = {{"7.5", "20600", "24.2", "0.8", "313", "300"},
                                  {"8", "21210", "24.4", "0.5", "321", "306"},
                                  {"0.5", "610", "0.2", "-0.3", "8", "6"}};
        // The first two rows are the table rows enclosing the true mean draft, and the third is
        // their difference, which the interpolation multiplies.
        expectArray(d.HDT(), rows, "HDT");

        // The share of the way between the two rows: (7.5537391 - 7.5) / 0.5 = 0.1074783. The rows
        // for 50 cm above and below are also 0.5 apart, so their factors agree.
        EXPECT_EQ(T(d.IpFactor(), 7), "0.1074783");
        EXPECT_EQ(T(d.MCTCPlus50IpFactor(), 7), "0.1074783");
        EXPECT_EQ(T(d.MCTCMinus50IpFactor(), 7), "0.1074783");
        EXPECT_EQ(T(d.IpFactor()), "0.107478260869565217391304348");
        const char* const ipRows[2][5] = {{"65.562", "0.021", "-0.032", "0.86", "0.645"},
                                    {"20665.56174", "24.221", "0.768", "313.86", "300.645"}};
        // The first row is factor times difference, the second adds it to the lower table row:
        // 0.1074783 * 610 = 65.562 and 20600 + 65.56174 = 20665.56174. The displacement is kept to
        // five decimals, the other figures to three.
        expectArray(d.IpResult(), ipRows, "IpResult");

        const auto fr = d.FinalResult();
        EXPECT_EQ(T(fr[0]), "20665.56174");
        // The trim corrections work from the unrounded interpolated values. Using the rounded
        // 24.221 and 0.768 of IpResult would give about 13.9109 here instead of 13.9067.
        EXPECT_EQ(T(fr[1], 7), "13.9067319");
        EXPECT_EQ(T(fr[2], 7), "4.4342299");
        // The sum of the two trim corrections.
        EXPECT_EQ(T(fr[3], 7), "18.3409618");
        EXPECT_EQ(T(fr[1]), "13.906731893721706254623161");
        EXPECT_EQ(T(fr[2]), "4.434229947891838579764937946");
    }

    std::unique_ptr<clsDraft> draft;
};

// Follows the example to its end: 20665.56174 + 18.3409618 = 20683.9027018 in standard water. The
// density correction is that times (1.015 - 1.025) / 1.025, or -201.7941727. Taking off 700 of
// deductions leaves 19782.10853, rounded to five decimals only at this last step.
TEST_F(DraftCalculation, WorkedExample)
{
    ASSERT_EQ(draft->Calculate(0), 0);
    EXPECT_EQ(messages.count(), 0);
    expectWorkedExampleUpToTrim(*draft);
    const auto fr = draft->FinalResult();
    EXPECT_EQ(T(fr[4]), "0");
    EXPECT_EQ(T(fr[5], 7), "20683.9027018");
    EXPECT_EQ(T(fr[6], 7), "-201.7941727");
    EXPECT_EQ(T(fr[7], 7), "20482.1085291");
    EXPECT_EQ(T(fr[8]), "700");
    EXPECT_EQ(T(fr[9]), "19782.10853");
    EXPECT_EQ(T(fr[10]), "5000");
    EXPECT_EQ(T(fr[11]), "blank");
    EXPECT_EQ(T(draft->NetDisplacement()), "19782.10853");
    EXPECT_EQ(T(draft->TotDeductibles()), "700");
    // The list-correction working is untouched without list correction.
    EXPECT_EQ(T(draft->ResultantTPCP()), "blank");
    EXPECT_EQ(T(draft->HDTListCorr()[0][0]), "blank");
}

TEST_F(DraftCalculation, WorkedExampleWithListCorrection)
{
    draft->setListCorrected(true);
    ASSERT_EQ(draft->Calculate(0), 0);
    EXPECT_EQ(messages.count(), 0);
    expectWorkedExampleUpToTrim(*draft);
    const char* const rows[3][4] = {{"7.5", "24.2", "7.5", "24.2"}, {"8", "24.4", "8", "24.4"}, {"0.5", "0.2", "0.5", "0.2"}};
    expectArray(draft->HDTListCorr(), rows, "HDTListCorr");
    EXPECT_EQ(T(draft->IpFactorTPCP()), "0.04");
    EXPECT_EQ(T(draft->IpValueTPCP()), "0.008");
    EXPECT_EQ(T(draft->ResultantTPCP()), "24.208");
    EXPECT_EQ(T(draft->IpFactorTPCS()), "0.16");
    EXPECT_EQ(T(draft->IpValueTPCS()), "0.032");
    EXPECT_EQ(T(draft->ResultantTPCS()), "24.232");
    const auto fr = draft->FinalResult();
    // Six times the TPC difference times the difference of the midship readings: 6 * 0.024 * 0.06
    // = 0.00864. It is added before the density correction, so the net rises by slightly less,
    // about 0.00856.
    EXPECT_EQ(T(fr[4]), "0.00864");
    EXPECT_EQ(T(fr[9]), "19782.11708");
    EXPECT_EQ(T(draft->NetDisplacement()), "19782.11708");
}

// Callers may alter the returned arrays freely, as the draft's own results, and the net
// displacement taken from them, stay as calculated.
TEST_F(DraftCalculation, ArraysAreCopies)
{
    ASSERT_EQ(draft->Calculate(0), 0);
    auto fr = draft->FinalResult();
    fr[9] = D("1");
    auto hdt = draft->HDT();
    hdt[0][0] = D("1");
    EXPECT_EQ(T(draft->FinalResult()[9]), "19782.10853");
    EXPECT_EQ(T(draft->HDT()[0][0]), "7.5");
    EXPECT_EQ(T(draft->NetDisplacement()), T(draft->FinalResult()[9]));
}

// Calculating is not an edit: the save flag, the record state and the readings must be the same
// afterwards.
TEST_F(DraftCalculation, CalculateNeverChangesInputsOrFlags)
{
    draft->setToSave(false);
    ASSERT_EQ(draft->Calculate(0), 0);
    EXPECT_FALSE(draft->ToSave());
    EXPECT_FALSE(draft->HasRecord());
    EXPECT_EQ(draft->DraftMode(), 0);
    EXPECT_EQ(T(draft->FwdPort()), "7.1");
}

// A draft equal to a table row is taken as both enclosing rows, so their difference is zero. The
// factor must then be 0 and not the result of dividing by that difference.
TEST_F(DraftCalculation, LevelShipOnAnExactRow)
{
    setLevel(*draft, "7.5");
    ASSERT_EQ(draft->Calculate(0), 0);
    EXPECT_EQ(T(draft->TrueTrim()), "0");
    EXPECT_EQ(T(draft->TrueMeanDraft()), "7.5");
    EXPECT_EQ(T(draft->IpFactor()), "0");
    const auto ip = draft->IpResult();
    for (int c = 0; c < 5; ++c) EXPECT_EQ(T(ip[0][c]), "0") << c;
    const char* const rows[3][6] = {{"7.5", "20600", "24.2", "0.8", "313", "300"},
                                    {"7.5", "20600", "24.2", "0.8", "313", "300"},
                                    {"0", "0", "0", "0", "0", "0"}};
    expectArray(draft->HDT(), rows, "HDT");
    const auto fr = draft->FinalResult();
    EXPECT_EQ(T(fr[0]), "20600");
    EXPECT_EQ(T(fr[1]), "0");
    EXPECT_EQ(T(fr[2]), "0");
    EXPECT_EQ(T(fr[3]), "0");
}

// All-zero readings count as no draft rather than as an error, so the return value is 0 without a
// message. A return of 0 therefore does not by itself mean that the arrays were filled anew.
TEST_F(DraftCalculation, AllReadingsZeroStopsSilently)
{
    // Fills the arrays first, so that the values kept after the zero readings can be recognised.
    ASSERT_EQ(draft->Calculate(0), 0);
    setLevel(*draft, "0");
    EXPECT_EQ(draft->Calculate(0), 0);
    EXPECT_EQ(messages.count(), 0);
    for (const OptDecimal& v : {draft->FwdMean(), draft->MidMean(), draft->AftMean(), draft->ApparentTrim(),
                                draft->FwdCorrection(), draft->MidCorrection(), draft->AftCorrection(),
                                draft->FwdTrueDraft(), draft->MidTrueDraft(), draft->AftTrueDraft(), draft->TrueTrim(),
                                draft->TrueMeanDraft()})
        EXPECT_EQ(T(v), "0");
    // The arrays keep the previous calculation.
    EXPECT_EQ(T(draft->HDT()[1][1]), "21210");
    EXPECT_EQ(T(draft->IpResult()[1][0]), "20665.56174");
    EXPECT_EQ(T(draft->FinalResult()[9]), "19782.10853");
}

// At 1.025 the density factor is zero, and the net is simply 20683.9027018 - 700.
TEST_F(DraftCalculation, StandardDensityNeedsNoCorrection)
{
    draft->setSpecificGravity(QStringLiteral("1.025"));
    ASSERT_EQ(draft->Calculate(0), 0);
    const auto fr = draft->FinalResult();
    EXPECT_EQ(T(fr[6]), "0");
    EXPECT_EQ(T(fr[7]), T(fr[5]));
    EXPECT_EQ(T(fr[9]), "19983.9027");
}

// A changed density is taken up from step 1 but a changed reading is not: the forward mean stays
// 7.12 although the port reading is now 7.30.
TEST_F(DraftCalculation, StartingAtTheListCorrectionRecomputesOnlyTheRest)
{
    ASSERT_EQ(draft->Calculate(0), 0);
    const auto before = draft->FinalResult();
    const auto hdtBefore = draft->HDT();
    const auto ipBefore = draft->IpResult();
    draft->setSpecificGravity(QStringLiteral("1.025"));
    draft->setFwdPort(QStringLiteral("7.30"));  // not taken up from step 1
    ASSERT_EQ(draft->Calculate(1), 0);
    EXPECT_EQ(T(draft->FwdMean()), "7.12");
    EXPECT_EQ(T(draft->TrueMeanDraft(), 7), "7.5537391");
    EXPECT_EQ(draft->HDT(), hdtBefore);
    EXPECT_EQ(draft->IpResult(), ipBefore);
    const auto fr = draft->FinalResult();
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(T(fr[i]), T(before[i])) << i;
    EXPECT_EQ(T(fr[6]), "0");
    EXPECT_EQ(T(fr[7], 7), "20683.9027018");
    EXPECT_EQ(T(fr[9]), "19983.9027");

    // And the list correction is taken up when the box changes.
    draft->setListCorrected(true);
    ASSERT_EQ(draft->Calculate(1), 0);
    // 19983.9027018 + 0.00864 = 19983.91134, with no density scaling at 1.025.
    EXPECT_EQ(T(draft->FinalResult()[4]), "0.00864");
    EXPECT_EQ(T(draft->FinalResult()[9]), "19983.91134");
}

// From the list correction on, the means and the interpolation are kept: the results are those
// of the inputs only while the readings and the ship are the ones they were worked out from.
TEST_F(DraftCalculation, StartingAtTheListCorrectionMatchesTheInputsOnlyWhileTheReadingsAreUnchanged)
{
    // Created by the same helper as the first ship, so the change of ship itself has to be
    // noticed.
    const int otherShip = db.addWorkedExampleShip(QStringLiteral("MV Other"));
    const struct {
        const char* change;
        std::function<void(clsDraft&)> apply;
        bool match;
    } cases[] = {
        {"nothing", [](clsDraft&) {}, true},
        {"density", [](clsDraft& d) { d.setSpecificGravity(QStringLiteral("1.025")); }, true},
        {"list correction", [](clsDraft& d) { d.setListCorrected(true); }, true},
        {"forward port", [](clsDraft& d) { d.setFwdPort(QStringLiteral("7.30")); }, false},
        {"midship starboard", [](clsDraft& d) { d.setMidStbd(QStringLiteral("7.60")); }, false},
        {"aft starboard", [](clsDraft& d) { d.setAftStbd(QStringLiteral("8.10")); }, false},
        {"ship", [&](clsDraft& d) { d.setShipID(otherShip); }, false},
        {"reading changed and back",
         [](clsDraft& d) {
             // Putting the old reading back restores the match, so a flag that merely remembers an
             // edit would not do.
             d.setFwdPort(QStringLiteral("7.30"));
             d.setFwdPort(QStringLiteral("7.10"));
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        clsDraft d;
        d.setDraftType(0);
        setWorkedExample(d);
        ASSERT_EQ(d.Calculate(0), 0);
        ASSERT_TRUE(d.ResultsMatchInputs());
        c.apply(d);
        // Succeeds even when the readings no longer match; ResultsMatchInputs is the only sign
        // that the kept part is out of date.
        ASSERT_EQ(d.Calculate(1), 0);
        EXPECT_EQ(d.ResultsMatchInputs(), c.match);
    }
}

TEST_F(DraftCalculation, StartingAtTheListCorrectionWithoutCalculationFails)
{
    // Nothing to correct yet: no net displacement may appear.
    EXPECT_EQ(draft->Calculate(1), 10057);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().prompt, QStringLiteral("clsDraft::Calculate"));
    EXPECT_EQ(T(draft->NetDisplacement()), "blank");
}

TEST_F(DraftCalculation, DraftsOutsideTheTable)
{
    struct Case { const char* level; QString prompt; };
    const Case cases[] = {
        {"8.6", QStringLiteral("Value of TMD > calculated TMD does not exists in Hydrostatic data for the current ship.") + kCheck},
        {"8.2", QStringLiteral("The value of Hydrostatic draft corresponding to MCTC+50 is higher than the value of TMD "
                               "that exists in Hydrostatic Data Table.") + kCheck},
        {"7.3", QStringLiteral("The value of Hydrostatic draft corresponding to MCTC-50 is lower than the value of TMD "
                               "that exists in Hydrostatic Data Table.") + kCheck},
        {"6.9", QStringLiteral("Value of TMD < calculated TMD does not exists in Hydrostatic data for the current ship.") + kCheck},
    };
    for (const Case& c : cases) {
        messages.clear();
        clsDraft d;
        setWorkedExample(d);
        setLevel(d, c.level);
        EXPECT_EQ(d.Calculate(0), 10057) << c.level;
        ASSERT_EQ(messages.count(), 1) << c.level;
        EXPECT_EQ(messages.last().prompt, c.prompt) << c.level;
        EXPECT_EQ(messages.last().title, QStringLiteral("HullGaugeVex"));
        EXPECT_EQ(messages.last().style, vbCritical + vbOKOnly);
        EXPECT_EQ(T(d.NetDisplacement()), "blank") << c.level;
        EXPECT_EQ(T(d.TrueMeanDraft()), c.level);  // computed before the failing step
    }
}

// Having no rows at all is told apart from a draft outside the table: the error number stands in
// the title, where the prompt directs the user, and the style is an exclamation instead of
// critical.
TEST_F(DraftCalculation, ShipWithoutHydrostaticRows)
{
    db.exec(QStringLiteral("DELETE FROM HydrostaticDataTable WHERE ShipID = ?"), {shipId});
    EXPECT_EQ(draft->Calculate(0), 10057);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, QStringLiteral("HullGaugeVex10009"));
    EXPECT_EQ(messages.last().prompt, QStringLiteral("An internal error has occured while calculating draft.\n\n"
                                                     "Please contact us with the error no. on the titlebar of this dialog box."));
    EXPECT_EQ(messages.last().style, vbExclamation + vbOKOnly);
}

// Failures in the arithmetic or in reading the data all end in the one message naming the method,
// with no net displacement set.
TEST_F(DraftCalculation, RunTimeFailuresAreReportedNeverShownAsResults)
{
    struct Case { const char* what; std::function<void(clsDraft&)> spoil; };
    const Case cases[] = {
        {"blank reading", [](clsDraft& d) { d.NewDraft(); d.setFwdPort(QStringLiteral("7.1")); }},
        {"blank density", [](clsDraft& d) { d.NewDraft(); setLevel(d, "7.6"); }},
        {"ship without a row", [this](clsDraft& d) { d.setShipID(shipId + 100); }},
        {"zero distance between the marks", [this](clsDraft& d) {
             // The length between the marks becomes 5 + 0 - 5 = 0, the divisor of the corrections
             // to the marks. The ship is set again because setWorkedExample had set it before the
             // update.
             db.exec(QStringLiteral("UPDATE Ship SET LBP = 5, FwdX = 0, AftX = 5 WHERE ShipID = ?"), {shipId});
             d.setShipID(shipId); }},
        {"zero LBP", [this](clsDraft& d) {
             // The marks are 0 + 1 - 0 = 1 apart here, so the mark corrections pass and the
             // failure comes from a later division by LBP.
             db.exec(QStringLiteral("UPDATE Ship SET LBP = 0, FwdX = 1, AftX = 0 WHERE ShipID = ?"), {shipId});
             d.setShipID(shipId); }},
        {"overflow", [](clsDraft& d) {
             // The mean needs the sum of the two readings, twice as large as either, which exceeds
             // what a Decimal can hold.
             d.setFwdPort(QStringLiteral("50000000000000000000000000000"));
             d.setFwdStbd(QStringLiteral("50000000000000000000000000000")); }},
    };
    for (const Case& c : cases) {
        messages.clear();
        clsDraft d;
        setWorkedExample(d);
        c.spoil(d);
        EXPECT_EQ(d.Calculate(0), 10057) << c.what;
        ASSERT_EQ(messages.count(), 1) << c.what;
        EXPECT_EQ(messages.last().prompt, QStringLiteral("clsDraft::Calculate")) << c.what;
        EXPECT_EQ(messages.last().title, QStringLiteral("HullGaugeVex")) << c.what;
        EXPECT_EQ(messages.last().style, vbOKOnly) << c.what;
        EXPECT_EQ(T(d.NetDisplacement()), "blank") << c.what;
        // The cases share one database, so the ship's particulars are put back before the next
        // one.
        db.exec(QStringLiteral("UPDATE Ship SET LBP = 120, FwdX = -2.0, AftX = 3.0 WHERE ShipID = ?"), {shipId});
    }
}

// Forward and aft readings keep the true mean draft within the table, so only the look-up of a
// single midship side can fail. With 8.5 to port and 6.9 to starboard, port is found and starboard
// is the side named.
TEST_F(DraftCalculation, MidshipReadingOutsideTheTableWithListCorrection)
{
    struct Case { const char* fwdAft; const char* port; const char* stbd; QString prompt; };
    const Case cases[] = {
        {"8.0", "6.9", "8.0", QStringLiteral("Value of TMD < Midship Port does not exists in Hydrostatic data for the current ship.")},
        {"7.6", "8.5", "6.9", QStringLiteral("Value of TMD < Midship Starboard does not exists in Hydrostatic data for the current ship.")},
        {"7.6", "8.6", "7.0", QStringLiteral("Value of TMD > Midship Port does not exists in Hydrostatic data for the current ship.")},
        {"7.6", "7.0", "8.6", QStringLiteral("Value of TMD > Midship Starboard does not exists in Hydrostatic data for the current ship.")},
    };
    for (const Case& c : cases) {
        messages.clear();
        clsDraft d;
        setWorkedExample(d);
        setLevel(d, c.fwdAft);
        d.setMidPort(QString::fromLatin1(c.port));
        d.setMidStbd(QString::fromLatin1(c.stbd));
        d.setListCorrected(true);
        EXPECT_EQ(d.Calculate(0), 10057) << c.port << " " << c.stbd;
        ASSERT_EQ(messages.count(), 1) << c.port << " " << c.stbd;
        EXPECT_EQ(messages.last().prompt, c.prompt);
        EXPECT_EQ(messages.last().style, vbCritical + vbOKOnly);
        EXPECT_EQ(messages.last().title, QStringLiteral("HullGaugeVex"));
        // The trim corrections were already computed; nothing after the list correction was.
        EXPECT_NE(T(d.FinalResult()[3]), "blank");
        EXPECT_EQ(T(d.FinalResult()[4]), "blank");
        EXPECT_EQ(T(d.NetDisplacement()), "blank");
    }
}

// The sum stops at the null quantity, so the running total shows 500 + 200 while the results array
// gets no total. Only the summing method reports; Calculate returns the error without adding a
// second message.
TEST_F(DraftCalculation, DeductionThatCannotBeSummed)
{
    addDeduction(*draft, 3, QVariant());  // a null quantity
    EXPECT_EQ(draft->Calculate(0), 10057);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().prompt, QStringLiteral("clsDraft::GetTotDeductibles"));
    EXPECT_EQ(messages.last().style, vbOKOnly);
    EXPECT_EQ(T(draft->FinalResult()[8]), "blank");
    EXPECT_EQ(T(draft->TotDeductibles()), "700");  // summed up to the failure
    EXPECT_EQ(T(draft->NetDisplacement()), "blank");
}
