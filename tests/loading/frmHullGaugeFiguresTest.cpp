// The loading survey's own figures: the constant, the cargo on board and to load, the cargo loaded,
// with their colours and notices.
#include "SurveyDisplayFixture.h"
#include "frmHullGauge.h"
#include "mdlGlobalDeclarations.h"

namespace hg::test {
namespace {

using HullGaugeFiguresTest = SurveyDisplayTest<frmHullGauge>;

// These notices can come together, and the tests compare them as an ordered list: the one about
// size precedes either of the invalid ones.
const QString kTooLarge = QStringLiteral("Value of constant is too large.\n\nPlease check your input values.");
const QString kInvalidConstant = QStringLiteral("Invalid constant value.\n\nPlease check your input values.");
const QString kInvalidNet = QStringLiteral("Invalid Net Displacement value.\n\nPlease check your input values.");

// Both figures have to lie strictly between their limits: the constant between 0 and 100000, the
// net displacement between 0 and 1000000. The limits themselves are refused, and the cases sit on
// them or just inside. An invalid net displacement takes the place of the notice about an invalid
// constant, though the constant still turns red.
TEST_F(HullGaugeFiguresTest, TheNetDisplacementAndTheConstantAreTestedAfterCalculate)
{
    // An even keel at 7.5 m in water of 1.025 without deductions: the net displacement is the
    // table's 20600 plus the ship's offset.
    const struct {
        double offset;
        double lightShip;
        const char* deduction;
        const char* net;
        bool netRed;
        const char* constant;
        bool constantRed;
        // The first case gives 20600 + 100000 = 120600 net, and less the light ship of 20600 a
        // constant of exactly 100000, which is refused. A light ship heavier by 0.0001 gives
        // 99999.9999, which passes. The last case deducts all 20600, so the net displacement is 0
        // and the constant -5000.
        QStringList notices;
    } cases[] = {
        {100000, 20600, "", "120600", false, "100000", true, {kTooLarge, kInvalidConstant}},
        {100000, 20600.0001, "", "120600", false, "99999.9999", false, {}},
        {0, 20600, "", "20600", false, "0", true, {kInvalidConstant}},
        {0, 25000, "", "20600", false, "-4400", true, {kInvalidConstant}},
        {979400, 5000, "", "1000000", true, "995000", true, {kTooLarge, kInvalidNet}},
        {979399.99999, 5000, "", "999999.99999", false, "994999.99999", true, {kTooLarge, kInvalidConstant}},
        {0, 5000, "20600", "0", true, "-5000", true, {kInvalidNet}},
    };
    int n = 0;
    // One ship is stored per case, since offset and light ship belong to the ship. The counter
    // restarts below so that each case picks the ship made from its own values.
    for (const auto& c : cases) addShip(QStringLiteral("Ship %1").arg(++n), c.offset, c.lightShip);
    open();
    n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.net);
        chooseShip(QStringLiteral("Ship %1").arg(++n));
        typeDraft(level("7.5"));
        if (*c.deduction) typeDeductions({QString::fromLatin1(c.deduction)});
        // Drops whatever choosing the ship and typing may have raised, so the notices compared
        // come from Calculate alone.
        msgs.clear();
        pressCalculate();
        EXPECT_EQ(prompts(), c.notices);
        EXPECT_EQ(cell("fgrdFinalResult", 9, 1), QString::fromLatin1(c.net));
        EXPECT_EQ(text("txtInitNetDisp"), QString::fromLatin1(c.net));
        EXPECT_EQ(cellColor("fgrdFinalResult", 9, 1), c.netRed ? kRed : kBlack);
        EXPECT_EQ(color("txtInitNetDisp"), c.netRed ? kRed : kBlack);
        EXPECT_EQ(cell("fgrdFinalResult", 11, 1), QString::fromLatin1(c.constant));
        EXPECT_EQ(text("txtConstant"), QString::fromLatin1(c.constant));
        EXPECT_EQ(cellColor("fgrdFinalResult", 11, 1), c.constantRed ? kRed : kBlack);
        EXPECT_EQ(color("txtConstant"), c.constantRed ? kRed : kBlack);
        // The form's own value is compared as a decimal, so it has to be kept even when it is
        // refused and shown in red.
        EXPECT_EQ(form->Constant(), Decimal::fromString(c.constant));
    }
}

// Cargo on board is the daily net displacement less the initial one, and the balance is the
// intended cargo less that. At 7.75 m, halfway between the rows for 7.5 and 8, the table gives
// (20600 + 21210) / 2 = 20905. So 20905 - 20600 = 305 is on board, and of 1000 intended 695
// remain.
TEST_F(HullGaugeFiguresTest, TheDailyTabShowsTheCargoOnBoardAndTheBalanceToLoad)
{
    const struct {
        const char* initial;
        const char* daily;
        const char* intended;
        const char* constant;
        const char* onBoard;
        bool onBoardRed;
        const char* balance;  // null: none, no cargo intended to load being given
        bool balanceRed;
        QStringList notices;
    } cases[] = {
        {"7.5", "7.75", "1000", "15600", "305", false, "695", false, {}},
        {"7.5", "7.75", "300", "15600", "305", false, "-5", true,
         {"You have exceeded the quantity of cargo intended to load on ship."}},
        {"7.75", "7.5", "", "15905", "-305", true, nullptr, false,
         {"Invalid value of Total Cargo on board.\n\nPlease check your input values."}},
    };
    open();
    chooseShip();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.onBoard);
        // The initial draft is calculated first in each case, as the daily figures are measured
        // against it. The constant comes from it too: 20600 - 5000 = 15600, whatever the daily
        // draft is.
        calculateLevel(0, c.initial);
        selectTab(1);
        typeDraft(level(c.daily));
        // An empty text also clears the figure left by the case before, so the last case really
        // has no intended cargo.
        fill("txtCargoIntendedToLoad", QString::fromLatin1(c.intended));
        msgs.clear();
        pressCalculate();
        EXPECT_EQ(prompts(), c.notices);
        EXPECT_EQ(column("fgrdFinalResult", 0).mid(9), QStringList({"Net Displacement", "Light Ship", "Constant"}));
        EXPECT_TRUE(cellBold("fgrdFinalResult", 9, 0));
        EXPECT_EQ(cell("fgrdFinalResult", 10, 1), QStringLiteral("5000"));
        EXPECT_EQ(cell("fgrdFinalResult", 11, 1), QString::fromLatin1(c.constant));
        EXPECT_EQ(form->Constant(), Decimal::fromString(c.constant));
        EXPECT_EQ(text("txtTotCargoOnboard"), QString::fromLatin1(c.onBoard));
        EXPECT_EQ(color("txtTotCargoOnboard"), c.onBoardRed ? kRed : kBlack);
        // Nothing was loaded before this daily draft: all of it was loaded since.
        EXPECT_EQ(text("txtLastLoadedCargo"), QString::fromLatin1(c.onBoard));
        EXPECT_EQ(color("txtLastLoadedCargo"), c.onBoardRed ? kRed : kBlack);
        EXPECT_EQ(text("txtBalCargoToLoad"), c.balance ? QString::fromLatin1(c.balance) : QString());
        // Without an intended cargo the box is empty, and its colour is not checked.
        if (c.balance) {
            EXPECT_EQ(color("txtBalCargoToLoad"), c.balanceRed ? kRed : kBlack);
        }
    }
}

// Cargo loaded is the final net displacement less the initial: 21210 - 20600 = 610. The reverse
// gives -610, which turns red but raises no notice, unlike a negative cargo on board on the Daily
// tab.
TEST_F(HullGaugeFiguresTest, TheFinalTabShowsTheCargoLoadedAndKeepsTheConstant)
{
    const struct {
        const char* initial;
        const char* final;
        const char* initialNet;
        const char* finalNet;
        const char* loaded;
        bool red;
    } cases[] = {
        {"7.5", "8", "20600", "21210", "610", false},
        {"8", "7.5", "21210", "20600", "-610", true},
    };
    open();
    chooseShip();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loaded);
        calculateLevel(0, c.initial);
        // Read after the initial draft and before the final one, because each case has its own
        // constant and the final calculation must not replace it.
        const OptDecimal constant = form->Constant();
        msgs.clear();
        calculateLevel(2, c.final);
        EXPECT_EQ(prompts(), QStringList());
        EXPECT_EQ(column("fgrdFinalResult", 0).mid(9),
                  QStringList({"Final Net Displacement", "Initial Net Displacement", "Total Cargo Loaded"}));
        // The final layout shows these captions in normal type, whereas the Daily tab has row 9 in
        // bold.
        EXPECT_FALSE(cellBold("fgrdFinalResult", 9, 0));
        EXPECT_FALSE(cellBold("fgrdFinalResult", 11, 0));
        EXPECT_EQ(cell("fgrdFinalResult", 10, 1), QString::fromLatin1(c.initialNet));
        EXPECT_EQ(cell("fgrdFinalResult", 11, 1), QString::fromLatin1(c.loaded));
        EXPECT_EQ(cellColor("fgrdFinalResult", 11, 1), c.red ? kRed : kBlack);
        EXPECT_EQ(text("txtTotCargoLoaded"), QString::fromLatin1(c.loaded));
        EXPECT_EQ(color("txtTotCargoLoaded"), c.red ? kRed : kBlack);
        EXPECT_EQ(text("txtFinalNetDisp"), QString::fromLatin1(c.finalNet));
        EXPECT_EQ(color("txtFinalNetDisp"), kBlack);
        EXPECT_EQ(form->Constant(), constant);
    }
}

// With no initial draft there is nothing to compare the daily one with. Its net displacement of
// 20905 is still shown, while the constant and the cargo on board stay empty and no notice
// appears.
TEST_F(HullGaugeFiguresTest, ADailyDraftBeforeAnyInitialOneShowsNoCargoOnBoard)
{
    open();
    chooseShip();
    selectTab(1);
    typeDraft(level("7.75"));
    fill("txtCargoIntendedToLoad", QStringLiteral("1000"));
    msgs.clear();
    pressCalculate();
    EXPECT_EQ(prompts(), QStringList());
    EXPECT_EQ(cell("fgrdFinalResult", 9, 1), QStringLiteral("20905"));
    EXPECT_EQ(cell("fgrdFinalResult", 11, 1), QString());
    EXPECT_EQ(text("txtTotCargoOnboard"), QString());
    // Nothing known on board yet: all of the intended cargo is still to load.
    EXPECT_EQ(text("txtBalCargoToLoad"), QStringLiteral("1000"));
}

// An error during Calculate must not leave figures that look valid: the boxes and the grid are
// emptied, and a single message names the method that failed.
TEST_F(HullGaugeFiguresTest, AFailingCalculationEmptiesTheResults)
{
    open();
    chooseShip();
    calculateLevel(0, "7.5");
    selectTab(1);
    typeDraft(level("7.75"));
    // Set from code rather than typed, so the box does not go through the editing that a user's
    // entry does, and the text reaches the calculation.
    box("txtCargoIntendedToLoad")->setText(QStringLiteral("not a figure"));
    msgs.clear();
    pressCalculate();
    EXPECT_EQ(prompts(), QStringList({"frmHullGauge::Calculate"}));
    EXPECT_EQ(msgs.last().style, vbOKOnly);
    EXPECT_EQ(text("txtTrueMeanDraft"), QString());
    EXPECT_EQ(cell("fgrdFinalResult", 9, 1), QString());
}

// A window whose survey row and header flag the test sets as a fetch would.
class FetchedHullGauge : public frmHullGauge {
public:
    using SurveyWindow::m_IsDirty;
    using SurveyWindow::rsDraftParticulars;
};

using HullGaugeCargoTest = SurveyDisplayTest<FetchedHullGauge>;

// Calculate refreshes the cargo text from the stored survey only while the header is unchanged.
// Otherwise pressing it would lose what the user has typed but not saved.
TEST_F(HullGaugeCargoTest, TheStoredCargoTextReplacesOnlyAnUnchangedHeader)
{
    db.exec(QStringLiteral("INSERT INTO DraftParticulars (RecordID, ShipID, VoyageID, PortID, Cargo, Constant, IsLoading) "
                           "VALUES (1, ?, 'V1', ?, 'Coal', 0, 1)"),
            {shipId, portId});
    open();
    // Opens the row by hand in place of a fetch, so that Calculate has a stored cargo, Coal, to
    // take the text from.
    form->rsDraftParticulars.open(QStringLiteral("SELECT * FROM DraftParticulars"), gcnDatabase);
    chooseShip();
    fill("txtCargo", QStringLiteral("Grain"));
    typeDraft(level("7.5"));
    pressCalculate();
    EXPECT_EQ(text("txtCargo"), QStringLiteral("Grain"));  // typed, not yet saved

    form->m_IsDirty = false;  // as after a fetch
    pressCalculate();
    EXPECT_EQ(text("txtCargo"), QStringLiteral("Coal"));
}

}  // namespace
}  // namespace hg::test
