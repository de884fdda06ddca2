// The bill-of-lading quantity of the discharging window with its assumed constant, and its cargo box.
#include <QPlainTextEdit>

#include "FlexGrid.h"
#include "SurveyWindowFixture.h"
#include "SurveyWindowProbe.h"
#include "frmHGDispatch.h"

namespace hg::test {
namespace {

// Drives the window by typing and tabbing as a user would, and reads its boxes back.
class HGDispatchInputsTest : public SurveyWindowTest<SurveyWindowProbe<frmHGDispatch>> {
protected:
    void enterQuantity(const QString& text)
    {
        // Cleared first, so a later message count covers this one entry.
        msgs.clear();
        type(box("txtBLQty"), text);
        // Leaving the box is what gets the quantity checked and the assumed constant worked out.
        tab();
    }
    // Writes straight into the cell that the assumed constant is worked out from, which saves
    // calculating a whole draft.
    void showCargoAndConstant(const QString& text) { child<FlexGrid>("fgrdFinalResult")->setTextMatrix(11, 1, text); }
    const QString kRangeLine = QStringLiteral("Please enter value  greater than 0 and less than 1000000.");
};

TEST_F(HGDispatchInputsTest, AQuantityIsRoundedToFiveDecimalsOrRefusedWithItsOwnFirstLines)
{
    open();
    // Each row gives the typed text, the text left in the box and the message. The upper limit is
    // itself refused, and a refused entry empties the box, while zero and blanks stay as typed
    // without a message.
    expectTypedCases(box("txtBLQty"), {
        {QStringLiteral("12000.123456"), QStringLiteral("12000.12346"), {}},
        {QStringLiteral("0"), QStringLiteral("0"), {}},
        {QStringLiteral("  "), QStringLiteral("  "), {}},
        {QStringLiteral("1000000"), QString(),
         QStringLiteral("Invalid value for Invalid value for Bill of Lading quantity.\n\n") + kRangeLine},
        {QStringLiteral("-1"), QString(),
         QStringLiteral("Invalid value for Invalid value for Bill of Lading quantity.\n\n") + kRangeLine},
        {QStringLiteral("ten"), QString(),
         QStringLiteral("Invalid value for Bill of Lading quantity.\n\nPlease enter numeric value.")},
    });
}

TEST_F(HGDispatchInputsTest, TheAssumedConstantIsCargoAndConstantLessTheQuantityRedWhenBelowZero)
{
    open();
    QLineEdit* assumed = box("txtAssumedConstant");
    showCargoAndConstant(QStringLiteral("12500"));
    // 12500 - 12300 = 200, and with 12600 below it is -100.
    enterQuantity(QStringLiteral("12300"));
    EXPECT_EQ(assumed->text(), QStringLiteral("200"));
    EXPECT_EQ(SurveyWindow::foreColor(assumed), QColor(Qt::black));

    enterQuantity(QStringLiteral("12600"));
    EXPECT_EQ(assumed->text(), QStringLiteral("-100"));
    EXPECT_EQ(SurveyWindow::foreColor(assumed), QColor(255, 0, 0));
    // A negative assumed constant is coloured but raises no message.
    EXPECT_EQ(msgs.count(), 0);

    // Zero, a blank and a refused quantity leave it as it was.
    for (const QString& typed : {QStringLiteral("0"), QStringLiteral(" "), QStringLiteral("2000000")}) {
        // Had zero been used in the sum, the box would show 12500 instead.
        enterQuantity(typed);
        EXPECT_EQ(assumed->text(), QStringLiteral("-100"));
    }
}

TEST_F(HGDispatchInputsTest, BeforeTheInitialDraftIsCalculatedTheAssumedConstantIsMinusTheQuantity)
{
    open();
    // The grid has no cargo and constant yet, which counts as zero: 0 - 9000.5 = -9000.5.
    enterQuantity(QStringLiteral("9000.5"));
    EXPECT_EQ(box("txtAssumedConstant")->text(), QStringLiteral("-9000.5"));
    EXPECT_EQ(SurveyWindow::foreColor(box("txtAssumedConstant")), QColor(255, 0, 0));
}

// A new survey starts with the quantity and the assumed constant still shown.
// The B/L quantity is a working figure the surveyor keeps; the assumed constant was worked out
// for the survey shown before.
TEST_F(HGDispatchInputsTest, NewKeepsTheQuantityAndEmptiesTheOtherBoxes)
{
    open();
    enterQuantity(QStringLiteral("9000.5"));
    type(box("txtDensity"), QStringLiteral("1.02"));
    tab();
    msgs.answer(vbNo);
    ASSERT_TRUE(frame.command("RNew"));
    EXPECT_EQ(box("txtBLQty")->text(), QStringLiteral("9000.5"));
    EXPECT_EQ(box("txtAssumedConstant")->text(), QString());
    EXPECT_EQ(box("txtDensity")->text(), QString());
}

TEST_F(HGDispatchInputsTest, TabbingThroughTheCargoBoxMarksTheSurveyChanged)
{
    open();
    // Makes sure the change flag is raised by the steps below and not by opening the window.
    ASSERT_FALSE(form->IsDirty());
    box("txtCargo")->setFocus();
    // Nothing is typed: passing through the box is enough to mark the survey changed.
    tab();
    EXPECT_TRUE(form->IsDirty());
    EXPECT_EQ(msgs.count(), 0);
}

}  // namespace
}  // namespace hg::test
