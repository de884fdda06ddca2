// The discharging survey's own figures: cargo and constant with the assumed constant, the cargo
// discharged and remaining on board, the constant from the final draft, with colours and notices.
#include "SurveyDisplayFixture.h"
#include "frmHGDispatch.h"

namespace hg::test {
namespace {

using DispatchFiguresTest = SurveyDisplayTest<frmHGDispatch>;

// Appends the closing paragraph that several notices share, so the tables below need only give the
// first sentence.
QString checkInputs(const char* sentence) { return QString::fromLatin1(sentence) + "\n\nPlease check your input values."; }

// Expected when the cargo remaining comes out negative; its closing advice differs, so checkInputs
// cannot build it.
const QString kOnBoardInvalid = QStringLiteral(
    "Current value for Total cargo onboard is invalid.\n\nPlease check that B/L quantity is not zero and that value "
    "of Total cargo discharged is not greater than B/L quantity.");

// Cargo and constant is the net displacement less the light ship, and the assumed constant takes
// the B/L quantity off that: 21210 - 5000 = 16210, then 16210 - 15000 = 1210. With 17000 it is
// -790, shown in red. An empty or zero quantity leaves the box empty instead of showing 16210.
TEST_F(DispatchFiguresTest, TheInitialTabShowsCargoAndConstantAndTheAssumedConstant)
{
    // An even keel at 8 m in water of 1.025: net displacement 21210.
    const struct {
        const char* ship;
        const char* blQty;
        const char* lightShip;
        const char* cargoAndConstant;
        bool red;
        const char* assumed;  // null: none, no B/L quantity being given
        bool assumedRed;
    } cases[] = {
        {"MV Example", "15000", "5000", "16210", false, "1210", false},
        {"MV Example", "17000", "5000", "16210", false, "-790", true},
        {"MV Example", "", "5000", "16210", false, nullptr, false},
        {"MV Example", "0", "5000", "16210", false, nullptr, false},
        {"No Light Ship", "15000", "", "21210", false, "6210", false},
        {"Heavy Ship", "15000", "25000", "-3790", true, "-18790", true},
    };
    // A light ship of 0 is shown as an empty cell and takes nothing off, while 25000 exceeds the
    // displacement and turns both figures negative.
    addShip(QStringLiteral("No Light Ship"), 0, 0);
    addShip(QStringLiteral("Heavy Ship"), 0, 25000);
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ship + std::string(" ") + c.blQty);
        chooseShip(QString::fromLatin1(c.ship));
        fill("txtBLQty", QString::fromLatin1(c.blQty));
        msgs.clear();
        calculateLevel(0, "8");
        // Negative figures on this tab are marked by colour alone, without a notice.
        EXPECT_EQ(prompts(), QStringList());
        EXPECT_EQ(column("fgrdFinalResult", 0).mid(9), QStringList({"Net Displacement", "LightShip", "Cargo + Constant"}));
        EXPECT_EQ(cell("fgrdFinalResult", 10, 1), QString::fromLatin1(c.lightShip));
        EXPECT_EQ(cell("fgrdFinalResult", 11, 1), QString::fromLatin1(c.cargoAndConstant));
        EXPECT_EQ(cellColor("fgrdFinalResult", 11, 1), c.red ? kRed : kBlack);
        EXPECT_EQ(text("txtAssumedConstant"), c.assumed ? QString::fromLatin1(c.assumed) : QString());
        if (c.assumed) {
            EXPECT_EQ(color("txtAssumedConstant"), c.assumedRed ? kRed : kBlack);
        }
        EXPECT_EQ(form->Constant(), Decimal(0));
    }
}

// Cargo discharged is the initial net displacement less the daily one: 8 m to 7.75 m gives 21210 -
// 20905 = 305, leaving 15000 - 305 = 14695 on board. A rising draft gives -305 with a notice. An
// empty B/L quantity counts as zero, so -305 remains and the other notice appears. Equal drafts
// show an empty figure, not "0".
TEST_F(DispatchFiguresTest, TheDailyTabShowsTheCargoDischargedAndRemainingOnBoard)
{
    const struct {
        const char* initial;
        const char* daily;
        const char* blQty;
        const char* initialNet;
        const char* discharged;
        bool dischargedRed;
        const char* remaining;
        bool remainingRed;
        const char* since;  // null: none, nothing being discharged
        QStringList notices;
    } cases[] = {
        {"8", "7.75", "15000", "21210", "305", false, "14695", false, "305", {}},
        {"7.75", "8", "15000", "20905", "-305", true, "15305", false, "-305",
         {checkInputs("Invalid value for Total Cargo Discharged.")}},
        {"8", "7.75", "", "21210", "305", false, "-305", true, "305", {kOnBoardInvalid}},
        {"8", "8", "15000", "21210", "", false, "15000", false, nullptr, {}},
    };
    open();
    chooseShip();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.initial + std::string(" to ") + c.daily);
        // Each round ends on the daily tab, and the initial draft must be calculated anew first
        // because the daily figures are measured from it.
        selectTab(0);
        fill("txtBLQty", QString::fromLatin1(c.blQty));
        calculateLevel(0, c.initial);
        selectTab(1);
        typeDraft(level(c.daily));
        // Cleared just before the press, so the notices compared come from this calculation and
        // not from entering the inputs.
        msgs.clear();
        pressCalculate();
        EXPECT_EQ(prompts(), c.notices);
        EXPECT_EQ(column("fgrdFinalResult", 0).mid(9),
                  QStringList({"Net Displacement", "Initial Net Displacement", "Total Cargo Discharged"}));
        EXPECT_EQ(cell("fgrdFinalResult", 10, 1), QString::fromLatin1(c.initialNet));
        EXPECT_EQ(cell("fgrdFinalResult", 11, 1), QString::fromLatin1(c.discharged));
        EXPECT_EQ(text("txtTotCargoDischarged"), QString::fromLatin1(c.discharged));
        if (*c.discharged) {
            EXPECT_EQ(cellColor("fgrdFinalResult", 11, 1), c.dischargedRed ? kRed : kBlack);
            EXPECT_EQ(color("txtTotCargoDischarged"), c.dischargedRed ? kRed : kBlack);
        }
        EXPECT_EQ(text("txtBLQtyAtLoadPort"), QString::fromLatin1(c.blQty));
        EXPECT_EQ(text("txtTolCargoOnboard"), QString::fromLatin1(c.remaining));
        EXPECT_EQ(color("txtTolCargoOnboard"), c.remainingRed ? kRed : kBlack);
        // The initial draft is the only earlier one here, so the cargo since the last draft equals
        // the total.
        EXPECT_EQ(text("txtLastDischargedCargo"), c.since ? QString::fromLatin1(c.since) : QString());
        EXPECT_EQ(form->Constant(), Decimal(0));
    }
}

// The constant is the final net displacement less the light ship of 5000: at 7.5 m, 20600 - 5000 =
// 15600. Deducting 16000 brings the net down to 4600, so 21210 - 4600 = 16610 is discharged and
// the constant is -400, red and with its own notice.
TEST_F(DispatchFiguresTest, TheFinalTabShowsTheCargoDischargedAndTheShipsConstant)
{
    const struct {
        const char* initial;
        const char* final;
        const char* deduction;
        const char* discharged;
        bool dischargedRed;
        const char* constant;
        bool constantRed;
        QStringList notices;
    } cases[] = {
        {"8", "7.5", "", "610", false, "15600", false, {}},
        {"7.5", "8", "", "-610", true, "16210", false, {checkInputs("Current value for Total cargo discharged is invalid.")}},
        {"8", "7.5", "16000", "16610", false, "-400", true, {checkInputs("Current value for Constant is invalid.")}},
    };
    open();
    chooseShip();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.discharged);
        calculateLevel(0, c.initial);
        msgs.clear();
        calculateLevel(2, c.final, *c.deduction ? QStringList{QString::fromLatin1(c.deduction)} : QStringList{});
        EXPECT_EQ(prompts(), c.notices);
        EXPECT_EQ(column("fgrdFinalResult", 0).mid(9),
                  QStringList({"Final Net Displacement", "Initial Net Displacement", "Total Cargo Discharged"}));
        for (int r : {9, 11}) EXPECT_TRUE(cellBold("fgrdFinalResult", r, 0)) << r;
        EXPECT_EQ(cell("fgrdFinalResult", 11, 1), QString::fromLatin1(c.discharged));
        EXPECT_EQ(cellColor("fgrdFinalResult", 11, 1), c.dischargedRed ? kRed : kBlack);
        EXPECT_EQ(text("txtFinTotCargoDis"), QString::fromLatin1(c.discharged));
        EXPECT_EQ(color("txtFinTotCargoDis"), c.dischargedRed ? kRed : kBlack);
        EXPECT_EQ(text("txtConstant"), QString::fromLatin1(c.constant));
        EXPECT_EQ(color("txtConstant"), c.constantRed ? kRed : kBlack);
        // The constant appears in its box only; calculating does not change the form's Constant().
        EXPECT_EQ(form->Constant(), Decimal(0));
    }
}

// Zero already counts as out of range: 20905 - 20905 = 0 is shown in red with a notice. The
// calculation still continues, and with 21210 discharged against no quantity the cargo on board is
// negative, so the second notice follows the first.
TEST_F(DispatchFiguresTest, ANetDisplacementOutOfRangeIsNoticedAndTheOtherTestsFollow)
{
    open();
    chooseShip();
    calculateLevel(0, "8");
    msgs.clear();
    // The whole displacement deducted, and no B/L quantity to discharge from.
    calculateLevel(1, "7.75", {QStringLiteral("20905")});
    EXPECT_EQ(prompts(), QStringList({checkInputs("Invalid Net Displacement value."), kOnBoardInvalid}));
    EXPECT_EQ(cell("fgrdFinalResult", 9, 1), QStringLiteral("0"));
    EXPECT_EQ(cellColor("fgrdFinalResult", 9, 1), kRed);
}

// The daily net is 20905 - 100 = 20805, so 21210 - 20805 = 405 is discharged. That figure is shown
// before the quantity is needed for the cargo on board, which is where the display fails.
TEST_F(DispatchFiguresTest, AFailingDisplayIsReportedAndTheCalculationGoesOn)
{
    open();
    chooseShip();
    fill("txtBLQty", QStringLiteral("15000"));
    calculateLevel(0, "8");
    selectTab(1);
    typeDraft(level("7.75"));
    typeDeductions({QStringLiteral("100")});
    // Set directly, since typing it and leaving the box would have it refused before the
    // calculation could meet it.
    box("txtBLQty")->setText(QStringLiteral("not a figure"));
    msgs.clear();
    pressCalculate();
    EXPECT_EQ(prompts(), QStringList({"frmHullGauge::LoadDraft"}));
    EXPECT_EQ(msgs.last().style, vbOKOnly);
    EXPECT_EQ(text("txtTotCargoDischarged"), QStringLiteral("405"));  // shown before the failure
    EXPECT_EQ(cell("fgrdDeduction", 0, 1), QString());                 // the steps after it are skipped
    box("txtBLQty")->setText(QStringLiteral("15000"));
    msgs.clear();
    // With a readable quantity back in the box the same window calculates again, so the failure
    // leaves nothing blocking.
    EXPECT_TRUE(form->Calculate());
}

}  // namespace
}  // namespace hg::test
