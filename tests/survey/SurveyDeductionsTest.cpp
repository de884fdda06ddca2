// The deductions grid of both kinds of survey window: the overlay editor, its validation and
// moves, and the copy of the form into a draft.
#include <QDir>
#include <QImage>
#include <QPlainTextEdit>

#include "FlexGrid.h"
#include "SurveyKinds.h"
#include "mdlGlobalDeclarations.h"

namespace hg::test {
namespace {

// Quantities go in through the overlay editor with real key presses, and cell() reads back what
// reached column 1 of the grid. The helpers look their widgets up by name in the open window, so a
// test opens the window before it calls them.
template <class Kind>
class SurveyDeductionsTest : public SurveyKindTest<Kind> {
protected:
    FlexGrid* grid() const { return this->template child<FlexGrid>("fgrdDeduction"); }
    QLineEdit* editor() const { return this->box("txtGridTextbox"); }
    QPlainTextEdit* comments() const { return this->template child<QPlainTextEdit>("txtComments"); }
    // Rows count from 0. The tests take the end of the grid from here, so they hold for any number
    // of deduction items.
    int lastRow() const { return grid()->rows() - 1; }

    // Enter in the aft starboard box brings the user into the first deduction row.
    void enterGrid()
    {
        // The editor is reached through the window's own Enter handling, not by setting the focus
        // on it, so the row and the editor are set up as they are for a user.
        QLineEdit* aft = this->box("txtAftStbd");
        aft->setFocus();
        QTest::keyClick(aft, Qt::Key_Return);
        QApplication::processEvents();
        // A failed ASSERT in a helper ends the helper alone; the calling test runs on, and its
        // later failures may follow from this one.
        ASSERT_EQ(this->focused(), editor());
        ASSERT_EQ(grid()->row(), 0);
    }
    // Replaces the editor's text as the user does, then presses `key`.
    void typeAndPress(const QString& text, Qt::Key key = Qt::Key_Return)
    {
        editor()->selectAll();
        // Typing an empty string sends no key at all and would leave the old quantity in place, so
        // the selected text is removed with Delete instead.
        if (text.isEmpty()) QTest::keyClick(editor(), Qt::Key_Delete);
        else QTest::keyClicks(editor(), text);
        QTest::keyClick(editor(), key);
        QApplication::processEvents();
    }
    // The current cell, inside its grid lines, in the coordinates of the editor's parent.
    QRect cellOnEditorParent() const
    {
        // visualItemRect answers in the coordinates of the grid's viewport, while a widget's
        // geometry is relative to its parent. Only the corner needs mapping, as the size is the
        // same in both.
        const QRect cell = grid()->visualItemRect(grid()->item(grid()->row(), 1));
        return QRect(grid()->viewport()->mapTo(editor()->parentWidget(), cell.topLeft()), cell.size());
    }
    void expectEditorOverCurrentCell() const
    {
        EXPECT_TRUE(editor()->isVisible());
        EXPECT_EQ(editor()->geometry(), cellOnEditorParent());
    }
    QString cell(int row) const { return grid()->textMatrix(row, 1); }
};
TYPED_TEST_SUITE(SurveyDeductionsTest, SurveyKinds);

// The position is checked at three moments: when the window opens, after moving from row 0 to row
// 2, and after the window has changed its size.
TYPED_TEST(SurveyDeductionsTest, TheEditorLiesExactlyOverTheCurrentCell)
{
    this->openWithShip();
    this->expectEditorOverCurrentCell();
    this->enterGrid();
    this->typeAndPress(QStringLiteral("5"), Qt::Key_Down);
    this->typeAndPress(QStringLiteral("6"), Qt::Key_Down);
    EXPECT_EQ(this->grid()->row(), 2);
    this->expectEditorOverCurrentCell();
    for (const QSize size : {QSize(1100, 800), QSize(1400, 900)}) {
        this->sub->resize(size);
        // The layout, the grid and then its columns follow one after the other.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        this->expectEditorOverCurrentCell();
    }
}

// All cases run in one window on row 0. Before each, the cell, the draft's mark and the messages
// are reset, so the checks see the effect of that one entry.
TYPED_TEST(SurveyDeductionsTest, AQuantityIsRoundedToTheKindsDecimalsOrRefused)
{
    const QString invalidValue = QStringLiteral("Invalid value.\n\n") + TypeParam::deductionRange();
    const QString invalidQuantity = QStringLiteral("Invalid quantity.\n\nPlease enter numeric value only.");
    const struct {
        QString typed;
        QString shown;  // editor and cell; empty when refused
        // Empty when the value is accepted. For 99999.9999 it follows from the kind's expected
        // text: where that is empty the kind refuses the value, and the range message is due.
        QString message;
    } cases[] = {
        {QStringLiteral("12.34567"), TypeParam::rounded12_34567(), {}},
        {QStringLiteral("0"), QStringLiteral("0"), {}},
        {QStringLiteral("100000"), QString(), invalidValue},
        {QStringLiteral("99999.9999"), TypeParam::shown99999_9999(),
         TypeParam::shown99999_9999().isEmpty() ? invalidValue : QString()},
        {QStringLiteral("-1"), QString(), invalidValue},
        {QStringLiteral("ballast"), QString(), invalidQuantity},
        {QStringLiteral("1..2"), QString(), invalidQuantity},
    };
    this->openWithShip();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        this->enterGrid();
        // Set straight in the grid, past the editor. Whatever the editor still shows is replaced
        // by typeAndPress, and a refused case can then expect the cell to be empty.
        this->grid()->setTextMatrix(0, 1, QString());
        // Reset after entering the grid, so a mark found later comes from the quantity typed
        // below.
        this->form->oInitDraft().setToSave(false);
        this->msgs.clear();
        this->typeAndPress(c.typed);
        if (c.message.isEmpty()) {
            EXPECT_EQ(this->msgs.count(), 0);
            EXPECT_EQ(this->cell(0), c.shown);
            EXPECT_EQ(this->grid()->row(), 1);
            // This holds for "0" as well: a cell that goes from empty to 0 has changed, although
            // both end up as zero in the draft.
            EXPECT_TRUE(this->form->oInitDraft().ToSave());
            continue;
        }
        ASSERT_EQ(this->msgs.count(), 1);
        EXPECT_EQ(this->msgs.last().prompt, c.message);
        EXPECT_EQ(this->msgs.last().style, vbExclamation);
        EXPECT_EQ(this->msgs.last().title, QStringLiteral("HullGaugeVex"));
        // A refusal empties the editor but keeps it focused on the same row, and neither the cell
        // nor the draft takes anything over.
        EXPECT_EQ(this->editor()->text(), QString());
        EXPECT_EQ(this->cell(0), QString());
        EXPECT_EQ(this->grid()->row(), 0);
        EXPECT_EQ(this->focused(), this->editor());
        EXPECT_FALSE(this->form->oInitDraft().ToSave());
    }
}

TYPED_TEST(SurveyDeductionsTest, ADecimalCommaIsTheUsersSeparatorInTheEditor)
{
    // Set before the window opens, so the comma is in force from its first use.
    DefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
    this->openWithShip();
    this->enterGrid();
    this->typeAndPress(QStringLiteral("12,34567"));
    // The kind's expected text is written with a point, so it is turned to the comma the grid
    // shows.
    EXPECT_EQ(this->cell(0), QString(TypeParam::rounded12_34567()).replace(QLatin1Char('.'), QLatin1Char(',')));
    this->form->UpdateDeductionsFromGrid(SurveyWindow::kInitial);
    Recordset& list = this->form->oInitDraft().Deductions();
    list.moveFirst();
    // The cell's text carries a comma and goes through parse; figures written in the tests carry a
    // point and go through fromString. Equality here shows that the comma survived the copy as a
    // decimal separator.
    EXPECT_EQ(list.decimal(QStringLiteral("Quantity")), Decimal::parse(this->cell(0)));
}

TYPED_TEST(SurveyDeductionsTest, AnEleventhCharacterCannotBeTyped)
{
    this->openWithShip();
    this->enterGrid();
    // Twelve characters are sent and ten stay. The point counts as one of them, which leaves nine
    // digits. No key leaves the cell, so this is the typing limit and not the rounding.
    QTest::keyClicks(this->editor(), QStringLiteral("12345.678901"));
    EXPECT_EQ(this->editor()->text(), QStringLiteral("12345.6789"));
}

TYPED_TEST(SurveyDeductionsTest, EnterMovesDownAndFromTheLastRowOnToTheComments)
{
    this->openWithShip();
    this->enterGrid();
    // Writes 1, 2, 3 and so on into every row but the last; each Enter moves one row down, so the
    // loop ends with the editor on the last row.
    for (int row = 0; row < this->lastRow(); ++row) this->typeAndPress(QString::number(row + 1));
    EXPECT_EQ(this->grid()->row(), this->lastRow());
    this->expectEditorOverCurrentCell();
    this->typeAndPress(QStringLiteral("42"));
    EXPECT_EQ(this->focused(), this->comments());
    EXPECT_EQ(this->cell(this->lastRow()), QStringLiteral("42"));
    // Coming back and leaving again keeps the quantity.
    this->editor()->setFocus(Qt::BacktabFocusReason);
    EXPECT_EQ(this->editor()->text(), QStringLiteral("42"));
    this->tab();
    EXPECT_EQ(this->cell(this->lastRow()), QStringLiteral("42"));
    // The way out to the comments and back must not have written the editor's text into another
    // row.
    for (int row = 0; row < this->lastRow(); ++row) EXPECT_EQ(this->cell(row), QString::number(row + 1));
    EXPECT_EQ(this->msgs.count(), 0);
}

TYPED_TEST(SurveyDeductionsTest, UpAndDownMoveOneRowOnceTheValueIsAccepted)
{
    this->openWithShip();
    this->enterGrid();
    // There is no row above the first, yet the value is still taken over: the cell gets 3 while
    // the row stays 0.
    this->typeAndPress(QStringLiteral("3"), Qt::Key_Up);
    EXPECT_EQ(this->grid()->row(), 0);
    EXPECT_EQ(this->cell(0), QStringLiteral("3"));
    this->typeAndPress(QStringLiteral("4"), Qt::Key_Down);
    EXPECT_EQ(this->grid()->row(), 1);
    EXPECT_EQ(this->cell(0), QStringLiteral("4"));
    // The messages are not cleared in this test, so the count of 1 also shows that the moves
    // before this one were silent.
    this->typeAndPress(QStringLiteral("x"), Qt::Key_Up);
    EXPECT_EQ(this->grid()->row(), 1);
    EXPECT_EQ(this->msgs.count(), 1);
    // An empty editor is an accepted value, so the move that "x" had blocked now goes through.
    this->typeAndPress(QString(), Qt::Key_Up);
    EXPECT_EQ(this->grid()->row(), 0);
    // The editor shows the quantity of the cell it moved to.
    EXPECT_EQ(this->editor()->text(), QStringLiteral("4"));
    // The quantity arrives selected, so the next digit typed replaces it instead of being added to
    // it.
    EXPECT_EQ(this->editor()->selectedText(), QStringLiteral("4"));
    while (this->grid()->row() < this->lastRow()) QTest::keyClick(this->editor(), Qt::Key_Down);
    // Down stops at the last row and keeps the focus in the editor, whereas Enter there goes on to
    // the comments.
    QTest::keyClick(this->editor(), Qt::Key_Down);
    EXPECT_EQ(this->grid()->row(), this->lastRow());
    EXPECT_EQ(this->focused(), this->editor());
}

// A correction refused by its rule leaves the quantity the cell had, to the next move and after.
TYPED_TEST(SurveyDeductionsTest, ARefusedCorrectionKeepsTheQuantityThatWasThere)
{
    this->openWithShip();
    this->enterGrid();
    this->typeAndPress(QStringLiteral("250"), Qt::Key_Down);
    QTest::keyClick(this->editor(), Qt::Key_Up);
    // One value is out of range and the other is no number, so both kinds of refusal are covered.
    for (const char* wrong : {"100000", "abc"}) {
        SCOPED_TRACE(wrong);
        ASSERT_EQ(this->grid()->row(), 0);
        this->msgs.clear();
        this->typeAndPress(QString::fromLatin1(wrong), Qt::Key_Down);
        EXPECT_EQ(this->msgs.count(), 1);
        EXPECT_EQ(this->grid()->row(), 0);
        // Nothing is typed between the two Down keys. The second must move on without a further
        // message and must not write over the 250.
        QTest::keyClick(this->editor(), Qt::Key_Down);
        EXPECT_EQ(this->msgs.count(), 1);
        EXPECT_EQ(this->grid()->row(), 1);
        EXPECT_EQ(this->cell(0), QStringLiteral("250"));
        // Returns to row 0, the state in which the next round has to start.
        QTest::keyClick(this->editor(), Qt::Key_Up);
        EXPECT_EQ(this->editor()->text(), QStringLiteral("250"));
    }
}

TYPED_TEST(SurveyDeductionsTest, AClickOnAnotherRowMovesOnlyWhenTheValueIsAccepted)
{
    this->openWithShip();
    this->enterGrid();
    auto clickRow = [this](int row) {
        // The rectangle is in viewport coordinates, so the click goes to the viewport and not to
        // the grid widget around it.
        const QRect r = this->grid()->visualItemRect(this->grid()->item(row, 1));
        QTest::mouseClick(this->grid()->viewport(), Qt::LeftButton, {}, r.center());
        QApplication::processEvents();
    };
    QTest::keyClicks(this->editor(), QStringLiteral("abc"));
    clickRow(3);
    EXPECT_EQ(this->grid()->row(), 0);
    EXPECT_EQ(this->msgs.count(), 1);
    // Typed without selecting anything first: had the refused text stayed in the way, the editor
    // would hold "abc7.5" and the click would be refused again.
    QTest::keyClicks(this->editor(), QStringLiteral("7.5"));
    clickRow(3);
    EXPECT_EQ(this->grid()->row(), 3);
    EXPECT_EQ(this->cell(0), QStringLiteral("7.5"));
    EXPECT_EQ(this->focused(), this->editor());
    this->expectEditorOverCurrentCell();
    clickRow(0);
    EXPECT_EQ(this->editor()->text(), QStringLiteral("7.5"));
}

TYPED_TEST(SurveyDeductionsTest, RetypingTheSameQuantityMarksNothingAndClearingOneMarksTheDraft)
{
    this->openWithShip();
    this->enterGrid();
    this->typeAndPress(QStringLiteral("5"), Qt::Key_Down);
    QTest::keyClick(this->editor(), Qt::Key_Up);
    // The first 5 marked the draft, so the mark is taken off before the same value is typed again.
    this->form->oInitDraft().setToSave(false);
    this->typeAndPress(QStringLiteral("5"), Qt::Key_Down);
    EXPECT_FALSE(this->form->oInitDraft().ToSave());
    QTest::keyClick(this->editor(), Qt::Key_Up);
    // The mark is still off from the check above, so the one found afterwards is due to the
    // clearing alone.
    this->typeAndPress(QString(), Qt::Key_Down);
    EXPECT_EQ(this->cell(0), QString());
    EXPECT_TRUE(this->form->oInitDraft().ToSave());
    EXPECT_EQ(this->msgs.count(), 0);
}

TYPED_TEST(SurveyDeductionsTest, EveryItemGetsARowInTheDraftWithZeroForAnEmptyCell)
{
    this->openWithShip();
    this->enterGrid();
    this->typeAndPress(QString(), Qt::Key_Down);
    this->typeAndPress(QStringLiteral("150.5"), Qt::Key_Down);
    Recordset items;
    items.open(QStringLiteral("SELECT ItemID FROM DeductionMaster"), gcnDatabase);
    // At least three items are needed: row 0 is left empty, row 1 gets 150.5, and a further row is
    // not edited at all.
    ASSERT_GT(items.recordCount(), 2);
    QList<QVariant> ids;
    // The IDs are kept in the order read, and the position in this list is taken as the grid row
    // when the quantities are compared.
    for (; !items.eof(); items.moveNext()) ids.append(items.value(QStringLiteral("ItemID")));

    // Copied twice: the second copy changes the rows, it adds none.
    this->form->UpdateDeductionsFromGrid(SurveyWindow::kInitial);
    this->form->UpdateDeductionsFromGrid(SurveyWindow::kInitial);
    Recordset& list = this->form->oInitDraft().Deductions();
    ASSERT_EQ(list.recordCount(), ids.size());
    for (int i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(i);
        // Looked up by ID from the start, so the order of the rows in the draft does not matter.
        ASSERT_TRUE(list.find(QStringLiteral("ItemID"), FindOp::Equal, ids[i], FindStart::First));
        EXPECT_EQ(list.decimal(QStringLiteral("Quantity")), i == 1 ? Decimal::fromString("150.5") : Decimal(0));
    }
}

TYPED_TEST(SurveyDeductionsTest, AWrongQuantityLeftInTheEditorKeepsTheDeductionsButNotTheReadings)
{
    this->openWithShip();
    this->typeWorkedExample();
    this->enterGrid();
    // No key follows, so the text is still pending in the editor and is judged only when the form
    // is copied.
    QTest::keyClicks(this->editor(), QStringLiteral("oops"));
    this->msgs.clear();
    this->form->UpdateDraftFromForm(SurveyWindow::kInitial);
    ASSERT_EQ(this->msgs.count(), 1);
    EXPECT_EQ(this->msgs.last().prompt, QStringLiteral("Invalid quantity.\n\nPlease enter numeric value only."));
    // The readings are copied although the quantity is refused. The deductions get no rows at all,
    // not even for the items whose cells are fine.
    EXPECT_EQ(this->form->oInitDraft().FwdPort(), Decimal::fromString("7.1"));
    EXPECT_EQ(this->form->oInitDraft().Deductions().recordCount(), 0);
    EXPECT_EQ(this->form->oCurDraft(), &this->form->oInitDraft());
}

TYPED_TEST(SurveyDeductionsTest, CopyingTheFinalTabWithNothingTickedAndUnchangedReadingsMarksNothing)
{
    this->openWithShip();
    this->typeWorkedExample();
    clsDraft& final = this->form->oFinalDraft();
    // Set beforehand, so the copy has to take the tick off actively; a flag that was false already
    // would prove nothing.
    final.setListCorrected(true);
    this->form->UpdateDraftFromForm(SurveyWindow::kFinal);
    EXPECT_FALSE(final.ListCorrected());
    EXPECT_EQ(this->form->oCurDraft(), &final);
    EXPECT_EQ(final.AftStbd(), Decimal(8));
    // The first copy brought the readings into the draft. With the mark removed, the second copy
    // finds equal values and must leave it off.
    final.setToSave(false);
    this->form->UpdateDraftFromForm(SurveyWindow::kFinal);
    EXPECT_FALSE(final.ToSave());
}

// Writes a picture of the Initial tab with the deductions editor open when HG_SCREENSHOT_DIR
// names a folder.
TYPED_TEST(SurveyDeductionsTest, PictureOfTheDeductionsEditor)
{
    const QString dir = qEnvironmentVariable("HG_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "HG_SCREENSHOT_DIR not set";
    this->openWithShip();
    this->typeWorkedExample();
    this->enterGrid();
    this->typeAndPress(QStringLiteral("120.5"));
    this->typeAndPress(QStringLiteral("33.25"));
    // The first two quantities are accepted with Enter, while this one stays in the editor so that
    // the picture shows it open on row 2.
    QTest::keyClicks(this->editor(), QStringLiteral("12.5"));
    QApplication::processEvents();
    this->expectEditorOverCurrentCell();
    const QImage picture = this->sub->grab().toImage();
    ASSERT_FALSE(picture.isNull());
    // The folder must exist, as saving does not create it. The window's object name begins the
    // file name, which keeps windows with different names apart.
    EXPECT_TRUE(picture.save(QDir(dir).filePath(this->form->objectName() + QStringLiteral("-deductions.png"))));
}

}  // namespace
}  // namespace hg::test
