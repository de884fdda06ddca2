// The planned total cargo of the loading window and the balance still to load.
#include <QTabBar>

#include "../survey/SurveyKinds.h"

namespace hg::test {
namespace {

class HullGaugeInputsTest : public SurveyKindTest<LoadingSurvey> {
protected:
    // The Daily tab's boxes, reachable as the user reaches them.
    void openDaily()
    {
        // The tab is enabled directly, so these tests need no calculated initial draft. Messages
        // raised on the way are cleared, and each test counts only its own.
        openWithShip();
        auto* tabs = child<QTabBar>("sstHullGauge");
        tabs->setTabEnabled(SurveyWindow::kDailyTab, true);
        tabs->setCurrentIndex(SurveyWindow::kDailyTab);
        QApplication::processEvents();
        msgs.clear();
    }
    // Both refusals begin with this line; what follows tells a figure out of range from text that
    // is not a number.
    const QString kFirstLine = QStringLiteral("Invalid value for Cargo intended to load.\n\n");
};

// Each case gives the typed text, what the box then holds and the notice, if there is one. Figures
// are rounded to three decimals, so 12000.12345 becomes 12000.123. Zero and blanks pass, and a
// refused entry empties the box.
TEST_F(HullGaugeInputsTest, APlannedCargoIsRoundedOrRefused)
{
    openDaily();
    expectTypedCases(box("txtCargoIntendedToLoad"), {
        {QStringLiteral("0"), QStringLiteral("0"), {}},
        {QStringLiteral("12000.12345"), QStringLiteral("12000.123"), {}},
        {QStringLiteral("   "), QStringLiteral("   "), {}},
        {QStringLiteral("1000000"), QString(), kFirstLine + QStringLiteral("Please enter value  greater than 0 and less than 1000000.")},
        {QStringLiteral("-5"), QString(), kFirstLine + QStringLiteral("Please enter value  greater than 0 and less than 1000000.")},
        {QStringLiteral("lots"), QString(), kFirstLine + QStringLiteral("Please enter numeric value.")},
    });
}

TEST_F(HullGaugeInputsTest, TheBalanceToLoadTurnsRedWithANoticeWhenThePlanIsExceeded)
{
    openDaily();
    // Put in directly, as no draft is calculated here. The balance is the plan less this figure:
    // 5000 - 5200 = -200, then 6000 - 5200 = 800.
    box("txtTotCargoOnboard")->setText(QStringLiteral("5200"));
    QLineEdit* balance = box("txtBalCargoToLoad");

    enter("txtCargoIntendedToLoad", QStringLiteral("5000"));
    EXPECT_EQ(balance->text(), QStringLiteral("-200"));
    EXPECT_EQ(SurveyWindow::foreColor(balance), QColor(255, 0, 0));
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("You have exceeded the quantity of cargo intended to load on ship."));
    EXPECT_EQ(msgs.last().style, vbExclamation);

    // Raising the plan must also undo the red, not merely change the figure.
    msgs.clear();
    enter("txtCargoIntendedToLoad", QStringLiteral("6000"));
    EXPECT_EQ(balance->text(), QStringLiteral("800"));
    EXPECT_EQ(SurveyWindow::foreColor(balance), QColor(Qt::black));
    EXPECT_EQ(msgs.count(), 0);

    // A refused figure leaves the balance as it was.
    enter("txtCargoIntendedToLoad", QStringLiteral("abc"));
    EXPECT_EQ(balance->text(), QStringLiteral("800"));
}

// An empty cargo on board counts as nothing loaded. The plan of 4500.0004 is rounded to three
// decimals and shown without trailing zeros, as 4500.
TEST_F(HullGaugeInputsTest, WithNothingOnBoardTheBalanceIsThePlanRounded)
{
    openDaily();
    enter("txtCargoIntendedToLoad", QStringLiteral("4500.0004"));
    EXPECT_EQ(box("txtBalCargoToLoad")->text(), QStringLiteral("4500"));
    EXPECT_EQ(msgs.count(), 0);
}

}  // namespace
}  // namespace hg::test
