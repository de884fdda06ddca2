/*
 * Follows a hydrostatic row from the keyboard to the database: the editor fills the entry cells,
 * Enter on KB puts the row into the in-memory table, and a save writes the table for the ship
 * shown. Most tests start from an example ship with stored rows at TMD 7, 7.5, 8 and 8.5. The
 * answer to a question is given to msgs before the action that asks it, and msgs is cleared where
 * a later count must start at zero. Other tests change the database behind the open window, or
 * make it refuse writes, and check which state survives. RSave and RDelete return 0 when nothing
 * was saved or deleted.
 */
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QSqlQuery>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "DataGrid.h"
#include "FlexGrid.h"
#include "FakeMdiFrame.h"
#include "HdtColumn.h"
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "WriteRefusal.h"
#include "frmHDT.h"
#include "frmHDTFixture.h"
#include "mdlGlobalDeclarations.h"


using namespace hg;
using hg::test::HdtWindowTest;
using hg::test::kNewRow;
using hg::test::ScriptedMessages;
using hg::test::TestDatabase;

namespace {

const QString kBlankDisplacement = QStringLiteral("Value of Displacement can't be left blank.");

TEST_F(HdtWindowTest, OpeningShowsTheFirstShipsTableWithoutAQuestion)
{
    // Two ships with the same rows, so that the id and the name show which one the window picked.
    const int first = db.addWorkedExampleShip(QStringLiteral("MV First"));
    db.addWorkedExampleShip(QStringLiteral("MV Second"));
    open();
    EXPECT_EQ(msgs.count(), 0);
    EXPECT_EQ(window->currentShipID(), first);
    EXPECT_EQ(ships()->currentText(), "MV First");
    EXPECT_EQ(window->rowCount(), 4);
    // The table ends in an empty line that rowCount() of the window leaves out: four rows counted,
    // five lines held.
    EXPECT_EQ(tmds(), QStringList({"7", "7.5", "8", "8.5", ""}));
    EXPECT_EQ(window->hdtArray().row(2), QStringList({"8", "21210", "24.4", "313", "0", "0.5", "0", "0"}));
    EXPECT_EQ(window->findChild<QLineEdit*>("txtCallSign")->text(), "CALL");
    EXPECT_EQ(window->findChild<QLineEdit*>("txtPortOfRegistry")->text(), "Registry Port");
    EXPECT_EQ(window->findChild<QLineEdit*>("txtIMONo")->text(), "9876543210");
    // The seventh character is 1 while the table has rows. With only the empty line left the mask
    // is 110000001.
    EXPECT_EQ(window->toolbarMask(), "110000101");
    EXPECT_EQ(frame.masks.last(), "110000101");
    EXPECT_EQ(frame.statusPanelText(1), "");
    EXPECT_EQ(hint(), "You can view Hydrostatic Data for a particular ship from here");
    EXPECT_FALSE(window->isDirty());
    // Only the editor's place is checked here; the test does not require it to have the focus
    // right after opening.
    expectEditorOverCell(0, false);
}

TEST_F(HdtWindowTest, NothingEnteredGivesNoDataToSave)
{
    open();  // no ship at all
    EXPECT_EQ(window->rowCount(), 0);
    EXPECT_EQ(window->hdtArray().rowCount(), 1);
    EXPECT_EQ(window->toolbarMask(), "110000001");
    EXPECT_EQ(window->RSave(), 0);
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.last().prompt, "No data to save.");
    EXPECT_EQ(msgs.last().style, vbOKOnly + vbExclamation);
    EXPECT_EQ(msgs.last().title, "HullGaugeVex");

    // A ship without stored rows: only the empty line, and the same notice.
    db.exec(QStringLiteral("INSERT INTO Ship (ShipName) VALUES ('MV Empty')"));
    // Deleting the subwindow takes the window inside it along without going through a close, so no
    // question can come up.
    delete sub;
    open();
    EXPECT_EQ(window->rowCount(), 0);
    EXPECT_EQ(tmds(), QStringList({""}));
    msgs.clear();
    // The result says only that the method was found by name and called. What RSave did shows in
    // the message.
    EXPECT_EQ(QMetaObject::invokeMethod(window, "RSave"), true);
    EXPECT_EQ(msgs.last().prompt, "No data to save.");
}

TEST_F(HdtWindowTest, EnterThroughEveryColumnAddsTheRowInOrderAndSaveWritesExactlyTheDataRows)
{
    const int ship = db.addWorkedExampleShip();
    open();
    // On the first seven columns Enter stores the value and moves one cell to the right. Only on
    // the eighth, KB, does it add the row.
    for (int c = 0; c < 7; ++c) {
        type(kNewRow.at(c));
        EXPECT_EQ(entryGrid()->col(), c + 1);
        EXPECT_EQ(entry(c), kNewRow.at(c));
    }
    EXPECT_EQ(hint(), "Enter corresponding KB.");
    type(kNewRow.at(7));
    EXPECT_EQ(msgs.count(), 0);
    EXPECT_EQ(window->rowCount(), 5);
    EXPECT_EQ(tmds(), QStringList({"7", "7.25", "7.5", "8", "8.5", ""}));
    // 7.25 belongs between 7 and 7.5, so the new row lands at index 1 and not at the end.
    EXPECT_EQ(window->hdtArray().row(1), kNewRow);
    EXPECT_TRUE(window->isDirty());
    EXPECT_FALSE(window->isRowPending());
    for (int c = 0; c < 8; ++c) EXPECT_EQ(entry(c), "");
    EXPECT_EQ(hint(), "Enter Hydrostatic draft in metres.");
    expectEditorOverCell(0);

    // The toolbar's Save: all rows in TMD order, the empty line never.
    ASSERT_TRUE(QMetaObject::invokeMethod(window, "RSave"));
    EXPECT_EQ(msgs.last().prompt, "Hydrostatic Data Table for current ship has been updated successfully.");
    EXPECT_EQ(msgs.last().style, vbInformation);
    // The rows are read back in the order they were written. Inserting just the new row would have
    // put 7.25 last, so this order shows that the save writes the whole table again.
    const QStringList expected = {"7/20000/24/300/0/1/0/0", "7.25/20300/24.1/303/1.5/0.9/9.8/3.9",
                                  "7.5/20600/24.2/306/0/0.8/0/0", "8/21210/24.4/313/0/0.5/0/0",
                                  "8.5/21830/24.6/321/0/0.1/0/0"};
    EXPECT_EQ(stored(ship), expected);
    // The first character drops to 0 after a save. It is 1 right after opening, when isDirty() is
    // false too, so the mask cannot stand in for isDirty().
    EXPECT_EQ(frame.masks.last(), "010000101");
    EXPECT_FALSE(window->isDirty());

    // Saving again without a change writes nothing.
    msgs.clear();
    EXPECT_EQ(window->RSave(), 0);
    EXPECT_EQ(msgs.last().prompt, "No data to save.");
    EXPECT_EQ(stored(ship), expected);
}

TEST_F(HdtWindowTest, TheEditorRoundsToEightDecimalsAndTheCellToFour)
{
    db.addWorkedExampleShip();
    open();
    // Validation runs when the editor loses the focus, so the editor must really have it first.
    QTest::mouseClick(editor(), Qt::LeftButton);
    ASSERT_TRUE(editor()->hasFocus());
    QTest::keyClicks(editor(), "5.123456789");
    table()->setFocus(Qt::TabFocusReason);  // leaving the editor validates it
    // Nine decimals become eight: 5.123456789 turns into 5.12345679.
    EXPECT_EQ(editor()->text(), "5.12345679");
    // The value counts as a pending row before Enter has been pressed on it.
    EXPECT_TRUE(window->isRowPending());
    editor()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(editor(), Qt::Key_Return);
    // The second rounding works on the editor's text: in 5.12345679 the part after the fourth
    // decimal is more than half, so the cell gets 5.1235.
    EXPECT_EQ(entry(0), "5.1235");
    EXPECT_EQ(entryGrid()->col(), 1);
    // The editor has moved on to Displacement, whose cell is still empty.
    EXPECT_EQ(editor()->text(), "");
    EXPECT_EQ(msgs.count(), 0);
}

// The editor over each entry cell shows the widest value its column accepts whole, as the
// validation writes it back: the sign, the integer digits below the bound, every decimal kept.
TEST_F(HdtWindowTest, EachEntryCellShowsTheWidestValueItsColumnAcceptsWhole)
{
    db.addWorkedExampleShip();
    open();
    // For the draft, 99.99994999 is the highest eight-decimal value that the cell still rounds to
    // 99.9999. The next one, 99.99995000, is a tie that goes to the even digit and gives 100,
    // which is out of range. LCB and LCF use negative values because the sign takes room as well.
    const char* widest[HdtColumn::kCount] = {"99.99994999", "999999.999", "9999.999", "99999.999",
                                             "-999.999",    "-9999.999",  "999.999",  "999.999"};
    for (int col = 0; col < HdtColumn::kCount; ++col) {
        SCOPED_TRACE(col);
        clickEntryCell(col);
        ASSERT_EQ(entryGrid()->col(), col);
        QTest::keyClicks(editor(), widest[col]);
        table()->setFocus(Qt::TabFocusReason);  // leaving the editor validates it
        ASSERT_EQ(editor()->text(), widest[col]);
        editor()->repaint();  // where the text lies is worked out as it is drawn
        const int middle = editor()->height() / 2;
        // A line edit scrolls a text that is too wide, so one end would be hidden. Position 0 at
        // the left edge and the text's length at the right edge together prove that both ends are
        // visible.
        EXPECT_EQ(editor()->cursorPositionAt(QPoint(1, middle)), 0) << editor()->width() << " px";
        EXPECT_EQ(editor()->cursorPositionAt(QPoint(editor()->width() - 2, middle)), editor()->text().size());
        // The entry row and the table below it must keep equal column widths, or the typed values
        // would not stand over their columns.
        EXPECT_EQ(table()->columnWidth(col), entryGrid()->columnWidth(col));
    }
    EXPECT_EQ(msgs.count(), 0);
}

// One input for one column and its expected outcome. The namespace hg::test has a Refusal of its
// own, so that one has to be written with its full name in this namespace.
struct Refusal {
    int col;
    const char* input;
    const char* message;  // nullptr: accepted, then `kept` is the editor's text
    // Compared with the entry cell after Enter, so it holds the value as the cell rounds it, for
    // example 0.0002 for 0.00015. It is not read when a message is expected.
    const char* kept;
    const char* title = "Hydrostatic Data Table";
};

// Adds the parameter to the window fixture, so that each case runs on its own database and window.
class HdtValidationTest : public HdtWindowTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(HdtValidationTest, EachColumnChecksItsOwnBounds)
{
    const Refusal& c = GetParam();
    db.addWorkedExampleShip();  // rows are entered for a ship
    open();
    // The Right key passes over empty cells without a message, since blanks are reported only when
    // the row is to be added. That lets a case reach its column without filling the ones before
    // it.
    for (int i = 0; i < c.col; ++i) QTest::keyClick(editor(), Qt::Key_Right);
    ASSERT_EQ(entryGrid()->col(), c.col);
    QTest::keyClicks(editor(), c.input);
    QTest::keyClick(editor(), Qt::Key_Return);
    if (c.message) {
        ASSERT_EQ(msgs.count(), 1);
        EXPECT_EQ(msgs.last().prompt, c.message);
        EXPECT_EQ(msgs.last().title, c.title);
        EXPECT_EQ(msgs.last().style, vbOKOnly + vbExclamation);
        // A refused value is wiped from the editor and the column stays, so the user can type
        // again at once.
        EXPECT_EQ(editor()->text(), "");
        EXPECT_EQ(entryGrid()->col(), c.col);
    } else {
        EXPECT_EQ(msgs.count(), 0);
        EXPECT_EQ(entry(c.col), c.kept);
        // Holds for columns 0 to 6 only. On KB, Enter tries to add the row instead of moving on,
        // so an accepted case must not use column 7.
        EXPECT_EQ(entryGrid()->col(), c.col + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Columns, HdtValidationTest,
    ::testing::Values(
        Refusal{0, "abc", "Invalid value. Only numbers are allowed.", nullptr},
        Refusal{0, "0", "Value of Hyd. Draft can only be a positive number greater than 0 and less than 100.", nullptr},
        Refusal{0, "100", "Value of Hyd. Draft can only be a positive number greater than 0 and less than 100.", nullptr},
        Refusal{0, "99.999999999", "Value of Hyd. Draft can only be a positive number greater than 0 and less than 100.", nullptr},
        // The cell keeps 4 decimals, halves to the even digit: a draft that would be kept as 0 or
        // 100 is out of range.
        Refusal{0, "0.00005", "Value of Hyd. Draft can only be a positive number greater than 0 and less than 100.", nullptr},
        Refusal{0, "99.99999999", "Value of Hyd. Draft can only be a positive number greater than 0 and less than 100.", nullptr},
        Refusal{0, "0.00015", nullptr, "0.0002"},
        Refusal{1, "1000000", "Value of Displacement can only be a positive number greater than 0 and less than 1000000.", nullptr},
        Refusal{1, "20000.0005", nullptr, "20000"},
        Refusal{2, "-1", "Value of TPC can only be a positive number  greater than 0 and less than 10000.", nullptr},
        Refusal{3, "1e3", "Invalid value. Only numbers are allowed.", nullptr},
        // Beyond the decimal type: the value cannot be compared with the bounds.
        Refusal{3, "1000000000000000000000000000000",
                "A serious error has occured while saving the current record.\n\n"
                "Please contact us with the error no. on the titlebar of this dialog box.",
                nullptr, "HullGaugeVex-10008"},
        Refusal{4, "-1000", "Value of LCB can only be a positive number  greater than -1000 and less than 1000.", nullptr},
        Refusal{4, "-999.9994", nullptr, "-999.999"},
        Refusal{5, "10000", "Value of LCF can only be a positive number  greater than -10000 and less than 10000.", nullptr},
        Refusal{5, "-12.0015", nullptr, "-12.002"},
        Refusal{6, "999.9996", "Value of KM can only be a positive number greater than 0 and less than 1000.", nullptr},
        Refusal{7, "0", "Value of KB can only be a positive number  greater than 0 and less than 1000.", nullptr}));

TEST_F(HdtWindowTest, ABlankColumnIsReportedAndTheEditorMovesOverIt)
{
    db.addWorkedExampleShip();
    open();
    // The empty second value is just Enter on Displacement. The blank is let through there and
    // reported only when Enter on KB tries to add the row.
    typeRow({"7.25", "", "24.1", "303", "1.5", "0.9", "9.8", "3.9"});
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.last().prompt, kBlankDisplacement);
    EXPECT_EQ(msgs.last().title, "Hydrostatic Data Table");
    EXPECT_EQ(window->rowCount(), 4);
    // The report keeps what was typed, KB included, so only the blank column has to be filled.
    EXPECT_EQ(entry(7), "3.9");
    expectEditorOverCell(1);
    EXPECT_EQ(hint(), "Enter corresponding displacement in Metric Tonnes.");

    // Filling it and going on to KB adds the row.
    type("20300");
    // After 20300 the editor is on column 2. Five Enters pass over the values already in the cells
    // up to KB, and the sixth adds the row.
    for (int c = 2; c < 8; ++c) QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(window->rowCount(), 5);

    // Emptying the editor on KB empties the cell, then reports it blank.
    msgs.clear();
    typeRow({"7.3", "20350", "24.1", "303", "1.5", "0.9", "9.8", "3.9"});
    EXPECT_EQ(window->rowCount(), 6);
    // Seven values only, which leaves the editor on an empty KB cell.
    typeRow({"7.4", "20400", "24.1", "303", "1.5", "0.9", "9.8"});
    QTest::keyClicks(editor(), "3.9");
    // Going left and back again stores 3.9 in the cell. Without this the cell would be empty
    // anyway, and the test could not tell whether clearing the editor reaches it.
    QTest::keyClick(editor(), Qt::Key_Left);
    QTest::keyClick(editor(), Qt::Key_Right);
    EXPECT_EQ(editor()->text(), "3.9");
    editor()->clear();
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(entry(7), "");
    EXPECT_EQ(msgs.last().prompt, "Value of KB can't be left blank.");
    expectEditorOverCell(7);
}

// The expected state after one answer to the replace question.
struct ReplaceCase {
    int answer;
    QStringList rowAt8;  // the table's row 2 afterwards
    QString entryTmd;    // entry cell 0 afterwards
};

class HdtReplaceTest : public HdtWindowTest, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(HdtReplaceTest, ADuplicateTmdAsksWhetherToReplace)
{
    db.addWorkedExampleShip();
    open();
    msgs.answer(GetParam().answer);
    // The entry cell keeps the typed 8.0 as 8, and so it meets the stored row with TMD 8.
    typeRow({"8.0", "21300", "24.5", "314", "1", "0.4", "9.7", "4.1"});
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.last().prompt, "The values corresponding to this TMD already exists in the Hydrostatic Data Table.\n\n"
                                  "Would you like to like to replace the existing one ?");
    EXPECT_EQ(msgs.last().style, vbYesNoCancel + vbQuestion + vbDefaultButton2);
    EXPECT_EQ(msgs.last().title, "HullGaugeVex");
    EXPECT_EQ(window->rowCount(), 4);
    EXPECT_EQ(tmds(), QStringList({"7", "7.5", "8", "8.5", ""}));
    EXPECT_EQ(window->hdtArray().row(2), GetParam().rowAt8);
    // Yes and Cancel both empty the entry row. No keeps it, so that the TMD can be changed and the
    // row entered again.
    EXPECT_EQ(entry(0), GetParam().entryTmd);
    // Only Yes changes the table, so only Yes may leave something to save.
    EXPECT_EQ(window->isDirty(), GetParam().answer == vbYes);
    expectEditorOverCell(0);
}

// The example ship's row at TMD 8 as it was loaded, expected unchanged after No and Cancel.
const QStringList kStored8 = {"8", "21210", "24.4", "313", "0", "0.5", "0", "0"};
INSTANTIATE_TEST_SUITE_P(Answers, HdtReplaceTest,
                         ::testing::Values(ReplaceCase{vbYes, {"8", "21300", "24.5", "314", "1", "0.4", "9.7", "4.1"}, ""},
                                           ReplaceCase{vbNo, kStored8, "8"}, ReplaceCase{vbCancel, kStored8, ""}));

TEST_F(HdtWindowTest, AClickedRowIsChangedInPlaceWithoutAFalseDuplicate)
{
    // The example rows hold 0 for KM and KB, which the entry row refuses because both must be
    // greater than 0.
    db.addWorkedExampleShip();
    // Every column within its bounds, so that Enter goes through the row unchanged.
    db.exec(QStringLiteral("UPDATE HydrostaticDataTable SET KM = 9.5, KB = 4"));
    open();
    clickTableRow(1);
    // Mode 1 means that the entry row holds a table row being changed; 0 means that it takes a new
    // row.
    EXPECT_EQ(window->editMode(), 1);
    EXPECT_EQ(entry(0), "7.5");
    EXPECT_EQ(entry(1), "20600");
    EXPECT_EQ(editor()->text(), "7.5");
    EXPECT_EQ(frame.masks.last(), "110000101");

    clickEntryCell(1);
    expectEditorOverCell(1);
    EXPECT_EQ(editor()->text(), "20600");
    type("20650");
    // Column 1 has been accepted by the Enter in type(), so six more reach KB and write the row
    // back.
    for (int c = 2; c < 8; ++c) QTest::keyClick(editor(), Qt::Key_Return);
    // The streamed text is evaluated only when the check fails, that is, when there is a message
    // to read.
    EXPECT_EQ(msgs.count(), 0) << msgs.last().prompt.toStdString();
    EXPECT_EQ(window->rowCount(), 4);
    // The TMD is still 7.5, so the check for duplicates has to leave out the row being changed, or
    // it would collide with itself.
    EXPECT_EQ(window->hdtArray().row(1), QStringList({"7.5", "20650", "24.2", "306", "0", "0.8", "9.5", "4"}));
    EXPECT_EQ(window->editMode(), 0);
    EXPECT_TRUE(window->isDirty());

    // Changing a row's TMD onto another row's is refused and keeps the entry row.
    clickTableRow(0);
    editor()->setFocus();
    QTest::keyClicks(editor(), "8.5");
    // Eight Enters this time, since 8.5 is still in the editor on column 0: seven moves and the
    // attempt to update.
    for (int c = 0; c < 8; ++c) QTest::keyClick(editor(), Qt::Key_Return);
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.last().prompt,
              "Updation error.\n\nHydrostatic data table already contains a record corresponding to the entered TMD");
    EXPECT_EQ(msgs.last().title, "HullGaugeVex");
    // Still changing the same row after the refusal, so a corrected TMD updates it instead of
    // adding a second one.
    EXPECT_EQ(window->editMode(), 1);
    EXPECT_EQ(entry(0), "8.5");
    EXPECT_EQ(entry(1), "20000");
    EXPECT_EQ(tmds(), QStringList({"7", "7.5", "8", "8.5", ""}));

    // A fresh TMD moves the row to its place.
    clickEntryCell(0);
    type("9");
    for (int c = 1; c < 8; ++c) QTest::keyClick(editor(), Qt::Key_Return);
    // The row that was 7 is now 9. It has left the top and stands last, just above the empty line.
    EXPECT_EQ(tmds(), QStringList({"7.5", "8", "8.5", "9", ""}));
}

TEST_F(HdtWindowTest, DeletingRowsThenAddingLeavesNoEmptyRowInside)
{
    const int ship = db.addWorkedExampleShip();
    open();
    // The click selects the last data row; Down then moves on to the empty line, where Delete must
    // ask nothing.
    clickTableRow(3);  // the empty line cannot be deleted
    QTest::keyClick(table(), Qt::Key_Down);
    QTest::keyClick(table(), Qt::Key_Delete);
    EXPECT_EQ(msgs.count(), 0);
    EXPECT_EQ(window->editMode(), 1);  // the click took row 3
    // The rows move up after each deletion, so clicking index 0 twice removes 7 and then 7.5.
    for (int i = 0; i < 2; ++i) {
        clickTableRow(0);
        msgs.answer(vbYes);
        QTest::keyClick(table(), Qt::Key_Delete);
        EXPECT_EQ(msgs.last().prompt, "Are you sure to delete the current row ?");
        EXPECT_EQ(msgs.last().style, vbYesNo + vbQuestion + vbDefaultButton2);
    }
    EXPECT_EQ(window->rowCount(), 2);
    // The deleted row was also the one in the entry row, so the window has to go back to adding.
    // Otherwise the next typed row would be taken as a change to a row that is gone.
    EXPECT_EQ(window->editMode(), 0);
    EXPECT_TRUE(editor()->hasFocus());
    typeRow(kNewRow);
    EXPECT_EQ(tmds(), QStringList({"7.25", "8", "8.5", ""}));
    EXPECT_EQ(stored(ship).size(), 4);  // nothing written until Save

    for (int i = 0; i < 3; ++i) {
        clickTableRow(0);
        msgs.answer(vbYes);
        QTest::keyClick(table(), Qt::Key_Delete);
    }
    EXPECT_EQ(tmds(), QStringList({""}));
    EXPECT_EQ(frame.masks.last(), "110000001");
    // A table emptied by hand is a change like any other: the save returns 1 and clears the stored
    // rows, unlike a table that was empty from the start. Passing false leaves out the success
    // notice.
    EXPECT_EQ(window->RSave(false), 1);
    EXPECT_TRUE(stored(ship).isEmpty());
}

TEST_F(HdtWindowTest, ChangingShipOffersToSaveTheTableOfTheShipBefore)
{
    const int first = db.addWorkedExampleShip(QStringLiteral("MV First"));
    const int second = db.addWorkedExampleShip(QStringLiteral("MV Second"));
    open();
    typeRow(kNewRow);
    msgs.answer(vbYes);
    // The selection has already moved when the question comes, so the save must use the ship whose
    // rows are shown and not the one just chosen.
    ships()->setCurrentIndex(1);
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.last().prompt, "Save changes to the Hydrostatic data ?");
    EXPECT_EQ(msgs.last().style, vbYesNo + vbQuestion);
    // The added row went to the first ship, 4 + 1 = 5, and the second ship's four rows are
    // untouched.
    EXPECT_EQ(stored(first).size(), 5);
    EXPECT_EQ(stored(second).size(), 4);
    EXPECT_EQ(window->currentShipID(), second);
    EXPECT_EQ(tmds(), QStringList({"7", "7.5", "8", "8.5", ""}));
    EXPECT_FALSE(window->isDirty());

    // No discards the change.
    clickTableRow(0);
    msgs.answer(vbYes);
    QTest::keyClick(table(), Qt::Key_Delete);
    // Drops the delete question from the count, so that the one message counted below is the save
    // question.
    msgs.clear();
    msgs.answer(vbNo);
    ships()->setCurrentIndex(0);
    EXPECT_EQ(msgs.count(), 1);
    EXPECT_EQ(stored(second).size(), 4);
    // Five rows, because the first ship is loaded again from the database with the row saved
    // earlier.
    EXPECT_EQ(window->rowCount(), 5);

    // Switching again without a change asks nothing.
    msgs.clear();
    ships()->setCurrentIndex(1);
    EXPECT_EQ(msgs.count(), 0);
    EXPECT_EQ(window->rowCount(), 4);
}

TEST_F(HdtWindowTest, DeleteRemovesTheWholeStoredTableAtOnce)
{
    const int ship = db.addWorkedExampleShip(QStringLiteral("MV First"));
    const int other = db.addWorkedExampleShip(QStringLiteral("MV Second"));
    open();
    // No has to leave everything in place, so the stored rows are counted before the real
    // deletion.
    msgs.answer(vbNo);
    EXPECT_EQ(window->RDelete(), 0);
    EXPECT_EQ(stored(ship).size(), 4);
    EXPECT_EQ(msgs.last().prompt, "This action will permanently remove the Hydrostatic data table for the current ship.\n\n"
                                  "Are you sure to continue ?");
    EXPECT_EQ(msgs.last().style, vbYesNo + vbQuestion + vbDefaultButton2);

    // A text typed over the ship's name names no ship: the table shown is still the one deleted.
    ships()->lineEdit()->setFocus();
    QTest::keyClick(ships()->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(window->currentShipID(), ship);
    msgs.answer(vbYes);
    ASSERT_TRUE(QMetaObject::invokeMethod(window, "RDelete"));
    EXPECT_TRUE(stored(ship).isEmpty());
    // Only the rows of the ship shown may go.
    EXPECT_EQ(stored(other).size(), 4);
    EXPECT_EQ(tmds(), QStringList({""}));
    EXPECT_EQ(frame.masks.last(), "110000001");
    // This deletion is written at once, so nothing waits for a save, unlike single rows deleted
    // from the table.
    EXPECT_FALSE(window->isDirty());
}

TEST_F(HdtWindowTest, ARefusedSaveLeavesTheStoredRowsAndTheWindowAsTheyWere)
{
    const int ship = db.addWorkedExampleShip();
    db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON HydrostaticDataTable WHEN NEW.TMD = 7.25 "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    open();
    // Rows are written in TMD order, so 7 goes in before the trigger stops 7.25. The stored rows
    // can match this copy afterwards only if the whole save is undone, including the removal of
    // the old rows.
    const QStringList before = stored(ship);
    typeRow(kNewRow);
    const QStringList masks = frame.masks;
    EXPECT_EQ(window->RSave(), 0);
    ASSERT_EQ(msgs.count(), 1);
    // What the database said comes under the window's own words, never alone.
    EXPECT_EQ(msgs.last().prompt, "A serious error has occured while saving the current record.\n\nrefused");
    EXPECT_EQ(msgs.last().style, vbOKOnly + vbExclamation);
    EXPECT_EQ(msgs.last().title, "HullGaugeVex");
    EXPECT_EQ(stored(ship), before);
    // A transaction left open would hold up the writes that follow on the same connection.
    EXPECT_FALSE(gcnDatabase.inTransaction());
    EXPECT_TRUE(window->isDirty());
    EXPECT_EQ(window->rowCount(), 5);
    // No new mask may be sent: the toolbar must go on offering what it offered before the attempt.
    EXPECT_EQ(frame.masks, masks);
}

TEST_F(HdtWindowTest, AFailedSaveOnShipChangeOrClosingKeepsTheChanges)
{
    const int first = db.addWorkedExampleShip(QStringLiteral("MV First"));
    db.addWorkedExampleShip(QStringLiteral("MV Second"));
    db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON HydrostaticDataTable WHEN NEW.TMD = 7.25 "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    open();
    typeRow(kNewRow);
    msgs.answer(vbYes);
    ships()->setCurrentIndex(1);
    EXPECT_EQ(msgs.count(), 2);  // the question, then the refusal
    EXPECT_EQ(window->currentShipID(), first);
    // The combo box has to go back to the first ship, or it would name one ship over the rows of
    // another.
    EXPECT_EQ(ships()->currentText(), "MV First");
    EXPECT_EQ(window->rowCount(), 5);
    EXPECT_TRUE(window->isDirty());
    EXPECT_EQ(stored(first).size(), 4);

    msgs.answer(vbYes);
    sub->close();
    QApplication::processEvents();
    // With the save refused the close is turned down as well, so the subwindow stays and is still
    // counted as open.
    EXPECT_EQ(frame.mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(gintOpenChildren, 1);
    EXPECT_EQ(window->rowCount(), 5);

    // No at the question closes and discards, as before.
    msgs.answer(vbNo);
    sub->close();
    QApplication::processEvents();
    EXPECT_TRUE(frame.mdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(gintOpenChildren, 0);
}

// A value typed into the entry row, then the row emptied by deleting a table row: nothing is
// pending, and Save, closing with Yes or a ship change with Yes save the table.
TEST_F(HdtWindowTest, AnEmptiedEntryRowIsNoPendingRow)
{
    enum class Way { Save, Close, ShipChange };
    for (const Way way : {Way::Save, Way::Close, Way::ShipChange}) {
        SCOPED_TRACE(static_cast<int>(way));
        // The database is shared by the three rounds, so each one starts from the same two new
        // ships.
        db.exec(QStringLiteral("DELETE FROM Ship"));
        const int ship = db.addWorkedExampleShip(QStringLiteral("MV First"));
        db.addWorkedExampleShip(QStringLiteral("MV Second"));
        msgs.clear();
        open();
        // Enter puts 2.7 into the first cell and leaves the other seven blank. If this still
        // counted as a pending row, the save below would stop at the blank Displacement.
        type("2.7");
        EXPECT_EQ(entry(0), "2.7");
        // The click replaces 2.7 with the values of row 3, TMD 8.5, and deleting that row then
        // empties the entry cells.
        clickTableRow(3);
        msgs.answer(vbYes);
        QTest::keyClick(table(), Qt::Key_Delete);
        EXPECT_EQ(entry(0), "");
        msgs.answer(vbYes);
        if (way == Way::Save) {
            EXPECT_EQ(window->RSave(), 1);
            EXPECT_EQ(msgs.last().prompt, "Hydrostatic Data Table for current ship has been updated successfully.");
        } else if (way == Way::Close) {
            sub->close();
            QApplication::processEvents();
            EXPECT_TRUE(frame.mdiArea()->subWindowList().isEmpty());
        } else {
            ships()->setCurrentIndex(1);
            EXPECT_EQ(ships()->currentText(), "MV Second");
        }
        EXPECT_EQ(msgs.count(), 2);  // the delete question, then the save's question or notice
        EXPECT_EQ(stored(ship), QStringList({"7/20000/24/300/0/1/0/0", "7.5/20600/24.2/306/0/0.8/0/0",
                                             "8/21210/24.4/313/0/0.5/0/0"}));
        // A closed subwindow is deleted by its delete-on-close attribute, so deleting it here too
        // would free it twice.
        if (way != Way::Close) delete sub;
    }
}

// With no ship there is nothing to enter rows for.
TEST_F(HdtWindowTest, WithoutAShipNoRowCanBeEntered)
{
    open();
    EXPECT_FALSE(editor()->isEnabled());
    EXPECT_FALSE(entryGrid()->isEnabled());
    clickEntryCell(0);
    // The keys are sent straight to the editor, so this checks that the disabled state holds even
    // without a focus change.
    typeRow(kNewRow);
    EXPECT_EQ(entry(0), "");
    EXPECT_EQ(window->rowCount(), 0);
    EXPECT_EQ(window->RSave(), 0);
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.last().prompt, "No data to save.");
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM HydrostaticDataTable")).toInt(), 0);
}

// The ship shown was deleted in the ship window meanwhile: a save says so by its name, and the
// window drops the ship from its list, whichever way the save was asked for.
TEST_F(HdtWindowTest, AShipDeletedMeanwhileIsNamedAndDropped)
{
    const QString kGone = QStringLiteral(
        "The ship \"MV First\" no longer exists in the database, so its Hydrostatic data cannot be saved.\n\n"
        "It has been removed from the ship list.");
    // LastShip saves as Save does, but with no second ship to fall back on.
    enum class Way { Save, Close, ShipChange, LastShip };
    for (const Way way : {Way::Save, Way::Close, Way::ShipChange, Way::LastShip}) {
        SCOPED_TRACE(static_cast<int>(way));
        db.exec(QStringLiteral("DELETE FROM Ship"));
        const int first = db.addWorkedExampleShip(QStringLiteral("MV First"));
        const int second = way == Way::LastShip ? 0 : db.addWorkedExampleShip(QStringLiteral("MV Second"));
        msgs.clear();
        open();
        typeRow(kNewRow);
        // Removed directly in the database, so the open window does not know of it until it tries
        // to save.
        db.exec(QStringLiteral("DELETE FROM Ship WHERE ShipID = ?"), {first});
        msgs.answer(vbYes);
        if (way == Way::Close) {
            sub->close();
            QApplication::processEvents();
        } else if (way == Way::ShipChange) {
            ships()->setCurrentIndex(1);
            QApplication::processEvents();
        } else {
            EXPECT_EQ(window->RSave(), 0);
        }
        // Stops here if nothing was reported, since the checks below read the last message.
        ASSERT_FALSE(msgs.messages().isEmpty());
        EXPECT_EQ(msgs.last().prompt, kGone);
        EXPECT_EQ(msgs.last().style, vbOKOnly + vbExclamation);
        EXPECT_EQ(msgs.last().title, "HullGaugeVex");
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM HydrostaticDataTable WHERE ShipID = ?"), {first}).toInt(), 0);
        // Closing goes through although nothing was saved. A refused save keeps the window open
        // because a later try may work, but here there is no ship left to save for.
        if (way == Way::Close) {
            EXPECT_TRUE(frame.mdiArea()->subWindowList().isEmpty());
            continue;
        }
        // The typed row went with the ship, so the window must not offer to save it again.
        EXPECT_FALSE(window->isDirty());
        QStringList listed;
        for (int i = 0; i < ships()->count(); ++i) listed << ships()->itemText(i);
        if (way == Way::LastShip) {
            EXPECT_TRUE(listed.isEmpty());
            EXPECT_EQ(ships()->currentText(), "");
            EXPECT_EQ(window->findChild<QLineEdit*>("txtCallSign")->text(), "");
            EXPECT_EQ(tmds(), QStringList({""}));
            EXPECT_FALSE(editor()->isEnabled());
        } else {
            EXPECT_EQ(listed, QStringList({"MV Second"}));
            EXPECT_EQ(ships()->currentText(), "MV Second");
            EXPECT_EQ(window->currentShipID(), second);
            EXPECT_EQ(tmds(), QStringList({"7", "7.5", "8", "8.5", ""}));
            EXPECT_EQ(stored(second).size(), 4);
        }
        // A second save must find nothing to do and must not report the missing ship again.
        msgs.clear();
        EXPECT_EQ(window->RSave(), 0);
        EXPECT_EQ(msgs.last().prompt, "No data to save.");
        delete sub;
    }
}

// Delete of the table of a ship deleted meanwhile (its rows went with it): the window says so
// and shows the deleted rows no more.
TEST_F(HdtWindowTest, DeletingTheTableOfAShipDeletedMeanwhileSaysSoAndDropsItsRows)
{
    // The first round leaves a ship to switch to; the second leaves none.
    for (const bool lastShip : {false, true}) {
        SCOPED_TRACE(lastShip);
        db.exec(QStringLiteral("DELETE FROM Ship"));
        const int first = db.addWorkedExampleShip(QStringLiteral("MV First"));
        const int second = lastShip ? 0 : db.addWorkedExampleShip(QStringLiteral("MV Second"));
        msgs.clear();
        open();
        ASSERT_EQ(tmds(), QStringList({"7", "7.5", "8", "8.5", ""}));
        db.exec(QStringLiteral("DELETE FROM Ship WHERE ShipID = ?"), {first});
        // The window still asks for confirmation and finds the ship missing only afterwards.
        msgs.answer(vbYes);
        EXPECT_EQ(window->RDelete(), 0);
        EXPECT_EQ(msgs.last().prompt, "The ship \"MV First\" no longer exists in the database, so it has no Hydrostatic data "
                                      "left to delete.\n\nIt has been removed from the ship list.");
        EXPECT_EQ(msgs.last().title, "HullGaugeVex");
        if (lastShip) {
            EXPECT_EQ(ships()->count(), 0);
            // With no ship left only the empty line remains, and none of the four rows loaded
            // earlier.
            EXPECT_EQ(tmds(), QStringList({""}));
        } else {
            EXPECT_EQ(ships()->currentText(), "MV Second");
            EXPECT_EQ(window->currentShipID(), second);
            EXPECT_EQ(stored(second).size(), 4);
        }
        delete sub;
    }
}

TEST_F(HdtWindowTest, ASaveFromTheToolbarAddsThePendingEntryRow)
{
    const int ship = db.addWorkedExampleShip();
    open();
    // Seven values leave the editor on KB. TMD 9 sorts after 8.5, so the added row must be the
    // last one written.
    typeRow({"9", "22000", "24.8", "330", "0.5", "-0.2", "9.9"});
    QTest::keyClicks(editor(), "4.2");  // KB typed, Enter not pressed
    // The save has to take 4.2 from the editor and add the row before it writes, as no Enter has
    // put the row into the table.
    EXPECT_EQ(window->RSave(false), 1);
    EXPECT_EQ(msgs.count(), 0);
    EXPECT_EQ(stored(ship).last(), "9/22000/24.8/330/0.5/-0.2/9.9/4.2");
    EXPECT_FALSE(window->isRowPending());
}

TEST_F(HdtWindowTest, ClosingOffersToSaveAndEndsTheOpenChildrenProtocol)
{
    const int ship = db.addWorkedExampleShip();
    open();
    typeRow(kNewRow);
    msgs.answer(vbYes);
    sub->close();
    QApplication::processEvents();
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.last().prompt, "Save changes to the Hydrostatic data ?");
    EXPECT_EQ(stored(ship).size(), 5);
    // The count is back at 0, so the closing window also hides the toolbar band and restores the
    // mask and the status text for a frame without children.
    EXPECT_EQ(gintOpenChildren, 0);
    EXPECT_FALSE(frame.isToolbarBandVisible());
    EXPECT_EQ(frame.masks.last(), "001001010");
    EXPECT_EQ(frame.statusPanelText(1), "Press Ctrl-O to open the Open file box");
}

// A complete entry row typed but not added yet, its last value still in the editor or Enter
// not pressed on it, is not dropped by closing without the question: Yes adds and saves it as
// Save does, No drops it, Cancel keeps it. A row typed only in part is no row to save.
TEST_F(HdtWindowTest, ClosingAsksBeforeACompleteEntryRowNotAddedIsDropped)
{
    const int ship = db.addWorkedExampleShip();
    const QString question = QStringLiteral("Save changes to the Hydrostatic data ?");
    // Columns 0 to 6, which leaves the editor on KB.
    const QStringList firstSeven = kNewRow.mid(0, 7);
    // Each entry step works through editor(), which looks in the current window, so the same cases
    // work on every newly opened one. The expected stored count is the four example rows, plus one
    // where the typed row is saved.
    const struct {
        const char* name;
        std::function<void()> typeIt;
        int answer;
        bool asked;
        bool closes;
        int storedAfter;
    } cases[] = {
        {"KB in the editor, Yes", [&] { typeRow(firstSeven); QTest::keyClicks(editor(), kNewRow.last()); }, vbYes, true,
         true, 5},
        {"KB in the editor, No", [&] { typeRow(firstSeven); QTest::keyClicks(editor(), kNewRow.last()); }, vbNo, true,
         true, 4},
        {"KB in the editor, Cancel", [&] { typeRow(firstSeven); QTest::keyClicks(editor(), kNewRow.last()); }, vbCancel,
         true, false, 4},
        {"every value accepted, back on Hyd. Draft, Yes",
         [&] {
             typeRow(firstSeven);
             QTest::keyClicks(editor(), kNewRow.last());
             // Seven steps left, from KB to Hyd. Draft. The first one stores KB in its cell, so
             // the row is complete although the editor no longer holds its last value.
             for (int c = 7; c > 0; --c) QTest::keyClick(editor(), Qt::Key_Left);
         },
         vbYes, true, true, 5},
        {"KB blank", [&] { typeRow(firstSeven); }, vbYes, false, true, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the row that an earlier Yes case saved. Otherwise the count would start at 5,
        // and typing 7.25 would meet a duplicate.
        db.exec(QStringLiteral("DELETE FROM HydrostaticDataTable WHERE ShipID = ? AND TMD = 7.25"), {ship});
        open();
        c.typeIt();
        msgs.clear();
        msgs.answer(c.answer);
        sub->close();
        QApplication::processEvents();
        EXPECT_EQ(msgs.count(), c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_EQ(msgs.last().prompt, question);
            EXPECT_EQ(msgs.last().style, vbYesNoCancel + vbQuestion);
        }
        EXPECT_EQ(stored(ship).size(), c.storedAfter);
        // An ASSERT, because the steps below use the window if it stayed open.
        ASSERT_EQ(frame.mdiArea()->subWindowList().isEmpty(), c.closes);
        if (!c.closes) {
            EXPECT_EQ(editor()->text(), kNewRow.last());
            // After Cancel the window is still there with its pending row. No closes it, so that
            // the next case starts without an open window.
            msgs.answer(vbNo);
            sub->close();
            QApplication::processEvents();
            EXPECT_TRUE(frame.mdiArea()->subWindowList().isEmpty());
        }
    }
}

TEST_F(HdtWindowTest, CtrlF4InTheShipComboClosesTheWindow)
{
    db.addWorkedExampleShip();
    open();
    ++gintOpenChildren;  // opened twice: the band stays
    // A combo box uses F4 itself to open its list, so the window has to act on Ctrl+F4 even when
    // the key goes to the combo.
    QTest::keyClick(ships(), Qt::Key_F4, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(frame.mdiArea()->subWindowList().isEmpty());
    // Two were counted and one has closed. The band may be hidden only when the count reaches 0.
    EXPECT_EQ(gintOpenChildren, 1);
    EXPECT_TRUE(frame.isToolbarBandVisible());
    EXPECT_EQ(msgs.count(), 0);
}

// A database that refuses the write: the save and the delete say why and change nothing, and the
// same commands go through once the cause is gone.
TEST_F(HdtWindowTest, ARefusedSaveOrDeleteSaysWhyAndGoesThroughOnceTheCauseIsGone)
{
    using namespace hg::test;
    const int ship = db.addWorkedExampleShip();
    open();
    const QStringList before = stored(ship);
    // Typed once, before the loop: the same unsaved row has to survive every refused save and
    // delete.
    typeRow(kNewRow);
    for (const RefusalCase& r : kRefusals) {
        SCOPED_TRACE(r.name);
        // The save writes the ship's rows again into the room it frees: a full disk refuses it only
        // when the table grows by a page, which the save tests of the other windows cover.
        if (r.refusal == hg::test::Refusal::DiskFull) continue;
        // The refusal stays in force until lift(), so both the save and the delete below run into
        // it.
        ImposedRefusal refusal(r.refusal, gcnDatabase, db.path());
        msgs.clear();
        EXPECT_EQ(window->RSave(), 0);
        ASSERT_EQ(msgs.count(), 1);
        EXPECT_EQ(msgs.last().prompt, "A serious error has occured while saving the current record.\n\n" + r.words);
        // The deletion asks for confirmation first; without a Yes it would never reach the
        // database.
        msgs.answer(vbYes);
        EXPECT_EQ(window->RDelete(), 0);
        // A refused delete carries its error number in the title, while the save above is checked
        // by its full text.
        EXPECT_EQ(msgs.last().title, "HullGaugeVex-10019");
        EXPECT_TRUE(msgs.last().prompt.endsWith("\n\n" + r.words)) << msgs.last().prompt.toStdString();
        // Lifted before the stored rows are read and before the next case imposes its own refusal.
        refusal.lift();
        EXPECT_EQ(stored(ship), before);
        EXPECT_TRUE(window->isDirty());
        // The refused delete must not empty the window either: the four loaded rows and the added
        // one are still there.
        EXPECT_EQ(window->rowCount(), 5);
    }
    // The same change is saved at last without being typed again, which shows that no refusal left
    // the window or the connection stuck.
    EXPECT_EQ(window->RSave(), 1);
    EXPECT_EQ(stored(ship).size(), 5);
}

}  // namespace
