/*
 * Drives the deduction item window with simulated clicks and keys on a test database, then
 * compares the messages, list lines, toolbar masks and stored rows with what is expected. The
 * fixture opens the database first; a test then calls open(), which puts the window in the fake
 * frame and finds the item box and list that the helpers use. Answers to questions are queued in
 * msgs before the action that raises them. Two tests go beneath the window and use a DataControl
 * directly, to check the error numbers of a refused delete and a blocked write.
 */
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "DataControl.h"
#include "DataList.h"
#include "DbError.h"
#include "FakeMdiFrame.h"
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "XPCaption.h"
#include "frmDeductionMaster.h"
#include "mdlGlobalDeclarations.h"

using hg::test::FakeMdiFrame;

namespace {

// Ordinary questions and notices carry the plain title; a failure adds its number to it, as in
// "HullGaugeVex-10016".
const QString kTitle = QStringLiteral("HullGaugeVex");
// Which of the two save questions appears shows whether the window is adding or updating, and the
// tests read its mode from that.
const QString kAdd = QStringLiteral("Are you sure you want to add a new record ?");
const QString kUpdate = QStringLiteral("Are you sure to update the current record ?");
const QString kDeleteQuestion = QStringLiteral("Are you sure to delete the current record ?");
const QString kNothingPicked = QStringLiteral("Please select the item to delete in the list.");
// Compared with the whole list, so a missing, extra or moved line fails. Until the first deletion
// a new item is expected after these eight.
const QStringList kStoredOrder{"Fuel Oil", "Diesel Oil", "Lube Oil", "Fresh Water", "Ballast", "Provisions", "Misc-1", "Misc-2"};

// Each test gets a fresh fixture, and so its own database, message script and frame.
class DeductionMasterTest : public ::testing::Test {
protected:
    // Must run before a window or DataControl is made: the tests take the connection string from
    // gcnDatabase without opening anything themselves.
    void SetUp() override { db.openShared(); }

    // Finds the widgets anew on each call, so a test that opens the window again works on the new
    // window's box and list and not on the previous ones.
    frmDeductionMaster* open()
    {
        form = frame.open<frmDeductionMaster>();
        item = form->findChild<QLineEdit*>(QStringLiteral("txtItemName"));
        list = form->findChild<hg::DataList*>(QStringLiteral("dlstItemMaster"));
        return form;
    }
    // Types a name into the item box as the user does, then presses Enter.
    void enterItem(const QString& text)
    {
        // Backspace clears the selected text because the Delete key has a second meaning in this
        // box: with an item picked, it asks to delete the record. Enter starts the save, so an
        // answer must be queued before this helper is called.
        QTest::mouseClick(item, Qt::LeftButton);
        item->selectAll();
        QTest::keyClick(item, Qt::Key_Backspace);
        QTest::keyClicks(item, text);
        QTest::keyClick(item, Qt::Key_Return);
    }
    int items(const QString& name)
    {
        return db.scalar(QStringLiteral("SELECT count(*) FROM DeductionMaster WHERE ItemName = ?"), {name}).toInt();
    }

    // Members are destroyed in reverse order, so the frame goes before the messages and the
    // database that its windows use.
    hg::test::TestDatabase db;
    hg::test::ScriptedMessages msgs;
    FakeMdiFrame frame;
    frmDeductionMaster* form = nullptr;
    QLineEdit* item = nullptr;
    hg::DataList* list = nullptr;
};

TEST_F(DeductionMasterTest, OpensInStoredOrderWithItsMasks)
{
    open();
    EXPECT_EQ(form->objectName(), QStringLiteral("frmDeductionMaster"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Deductables Master"));
    const auto* caption = form->findChild<hg::XPCaption*>(QStringLiteral("VXP_DeductionMaster"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->caption(), QStringLiteral("Deductables Master"));
    EXPECT_EQ(FakeMdiFrame::texts(list), kStoredOrder);
    // The first and seventh places, New and Delete, are 0 while no item is picked. The pick below
    // turns both to 1.
    EXPECT_EQ(frame.masks.last(), QStringLiteral("011111011"));
    // The opening hint gives way to the activation's empty panel.
    EXPECT_EQ(frame.statusPanelText(1), QString());
    EXPECT_EQ(msgs.count(), 0);
    // No print member: Print and Print Preview reach nothing.
    EXPECT_FALSE(frame.command("RPrint"));

    ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("Ballast")));
    EXPECT_EQ(item->text(), QStringLiteral("Ballast"));
    EXPECT_EQ(frame.masks.last(), QStringLiteral("111111111"));
}

TEST_F(DeductionMasterTest, EnterInTheItemBoxAddsTheItem)
{
    open();
    msgs.answer(hg::vbYes);
    // The spaces around the name must be trimmed before it is stored, since the row is looked up
    // as "Slops".
    enterItem(QStringLiteral("  Slops "));
    // The question comes first and the confirmation second; only the question needs a queued
    // answer.
    ASSERT_EQ(msgs.count(), 2);
    EXPECT_EQ(msgs.messages().at(0).prompt, kAdd);
    EXPECT_EQ(msgs.messages().at(0).style, hg::vbYesNoCancel + hg::vbQuestion);
    EXPECT_EQ(msgs.messages().at(0).title, kTitle);
    EXPECT_EQ(msgs.messages().at(1).prompt, QStringLiteral("One record has been added successfully."));
    EXPECT_EQ(msgs.messages().at(1).style, hg::vbExclamation + hg::vbOKOnly);
    EXPECT_EQ(items(QStringLiteral("Slops")), 1);
    EXPECT_TRUE(item->text().isEmpty());
    EXPECT_EQ(FakeMdiFrame::texts(list), kStoredOrder + QStringList{"Slops"});
    // Focus is back in the emptied box, so the next name can be typed straight away.
    EXPECT_EQ(QApplication::focusWidget(), item);
}

TEST_F(DeductionMasterTest, SaveQuestionsAndTheModeTheyLeave)
{
    open();
    // A name of spaces alone counts as empty, and is turned down before the add question is asked.
    enterItem(QStringLiteral("   "));
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("Please enter item name"));
    EXPECT_EQ(msgs.last().style, hg::vbExclamation + hg::vbOKOnly);

    // No keeps the picked item; Cancel leaves it, so the next Save adds.
    ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("Ballast")));
    // The same name is entered three times to show the mode each answer leaves. After No the
    // second try still asks to update; after Cancel the third asks to add.
    msgs.answer(hg::vbNo);
    enterItem(QStringLiteral("Water Ballast"));
    EXPECT_EQ(msgs.last().prompt, kUpdate);
    msgs.answer(hg::vbCancel);
    enterItem(QStringLiteral("Water Ballast"));
    EXPECT_EQ(msgs.last().prompt, kUpdate);
    msgs.answer(hg::vbYes);
    enterItem(QStringLiteral("Water Ballast"));
    // The last message is now the confirmation, so the question is the one before it.
    EXPECT_EQ(msgs.messages().at(msgs.count() - 2).prompt, kAdd);
    // Ballast is still there beside Water Ballast: neither No nor Cancel stored the new name, and
    // the final Yes added a row of its own.
    EXPECT_EQ(items(QStringLiteral("Ballast")), 1);
    EXPECT_EQ(items(QStringLiteral("Water Ballast")), 1);

    // An update keeps the item's key.
    ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("Misc-1")));
    msgs.answer(hg::vbYes);
    enterItem(QStringLiteral("Dunnage"));
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("One record has been updated successfully."));
    // Row 28 was Misc-1. Finding the new name under that key shows that the row was changed in
    // place, not deleted and added again.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT ItemName FROM DeductionMaster WHERE ItemID = 28")).toString(), QStringLiteral("Dunnage"));
    // A finished update also leaves the picked item, so the next name typed is taken as a new one.
    msgs.answer(hg::vbNo);
    enterItem(QStringLiteral("Something"));
    EXPECT_EQ(msgs.last().prompt, kAdd);
}

TEST_F(DeductionMasterTest, DeleteKeyInTheItemBoxAsks)
{
    open();
    ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("Provisions")));
    QTest::mouseClick(item, Qt::LeftButton);
    // Delete erases the character to the right of the cursor, so the cursor has to stand before
    // the text for the key's ordinary effect to show.
    item->setCursorPosition(0);
    msgs.answer(hg::vbNo);
    QTest::keyClick(item, Qt::Key_Delete);
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.last().prompt, kDeleteQuestion);
    EXPECT_EQ(msgs.last().style, hg::vbYesNo + hg::vbQuestion + hg::vbDefaultButton1);
    EXPECT_EQ(items(QStringLiteral("Provisions")), 1);
    // The key still erases its character.
    EXPECT_EQ(item->text(), QStringLiteral("rovisions"));

    // The box now reads "rovisions", yet Yes removes Provisions: the deletion goes by the picked
    // item, not by the text in the box.
    msgs.answer(hg::vbYes);
    QTest::keyClick(item, Qt::Key_Delete);
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("One record has been deleted successfully."));
    EXPECT_EQ(items(QStringLiteral("Provisions")), 0);
    EXPECT_TRUE(item->text().isEmpty());
    // With the item gone nothing is picked, so the mask is the one the window opened with.
    EXPECT_EQ(frame.masks.last(), QStringLiteral("011111011"));

    // Typing a new name: Delete edits the text and asks nothing.
    const int before = msgs.count();
    // No item is picked now, so the same key only edits: "Sludge" becomes "ludge" and the message
    // count stands still.
    QTest::keyClicks(item, QStringLiteral("Sludge"));
    item->setCursorPosition(0);
    QTest::keyClick(item, Qt::Key_Delete);
    EXPECT_EQ(msgs.count(), before);
    EXPECT_EQ(item->text(), QStringLiteral("ludge"));
}

TEST_F(DeductionMasterTest, FirstDeletionSortsTheListByName)
{
    open();
    msgs.answer(hg::vbYes);
    enterItem(QStringLiteral("Ammonia"));
    // Ammonia would come first by name; its place at the end shows that the list is not sorted
    // yet.
    EXPECT_EQ(FakeMdiFrame::texts(list), kStoredOrder + QStringList{"Ammonia"});

    ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("Misc-2")));
    msgs.answer(hg::vbYes);
    // The key is pressed in the list this time, which must lead to the same question and deletion
    // as in the item box.
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("One record has been deleted successfully."));
    const QStringList byName{"Ammonia", "Ballast", "Diesel Oil", "Fresh Water", "Fuel Oil", "Lube Oil", "Misc-1", "Provisions"};
    EXPECT_EQ(FakeMdiFrame::texts(list), byName);

    // Name order holds from then on.
    msgs.answer(hg::vbYes);
    enterItem(QStringLiteral("Cement"));
    QStringList withCement = byName;
    // By name Cement follows Ammonia at 0 and Ballast at 1, so it goes in at index 2 and no longer
    // at the end.
    withCement.insert(2, QStringLiteral("Cement"));
    EXPECT_EQ(FakeMdiFrame::texts(list), withCement);
}

// Delete acts only on the item picked and shown: not before a pick, not after a save.
TEST_F(DeductionMasterTest, DeleteWithoutAPickedItemDeletesNothing)
{
    open();
    QTest::mouseClick(item, Qt::LeftButton);
    QTest::keyClick(item, Qt::Key_Delete);  // only edits the new name
    EXPECT_EQ(msgs.count(), 0);
    // Focus is set without a click, because a click on a line would pick it.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Delete);
    frame.command("RDelete");
    // The key in the list and the command each give one notice; the key in the box above gave
    // none.
    ASSERT_EQ(msgs.count(), 2);
    for (const auto& m : msgs.messages()) EXPECT_EQ(m.prompt, kNothingPicked);

    ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("Ballast")));
    msgs.answer(hg::vbYes);
    enterItem(QStringLiteral("Ballast Water"));
    msgs.clear();
    // Yes is queued although no question is expected: if the window did ask, the deletion would go
    // through and the count below would be 7 instead of 8.
    msgs.answer(hg::vbYes);
    frame.command("RDelete");
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.last().prompt, kNothingPicked);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM DeductionMaster")).toInt(), 8);
}

// Drafts hold quantities of the item: it is kept, the window says why, nothing is lost.
TEST_F(DeductionMasterTest, ItemUsedByADraftIsNotDeleted)
{
    const int ship = db.addWorkedExampleShip();
    // The draft borrows the ship's own port of registry, so that it names a port that exists. The
    // rows go in from the draft down to its quantities, each after the one it refers to.
    const int port = db.scalar(QStringLiteral("SELECT PortOfRegistry FROM Ship WHERE ShipID = ?"), {ship}).toInt();
    db.exec(QStringLiteral("INSERT INTO DraftParticulars (RecordID, ShipID, VoyageID, PortID, Cargo, IsLoading) VALUES (1, ?, 'V1', ?, 'Coal', 1)"),
            {ship, port});
    db.exec(QStringLiteral("INSERT INTO DraftDetails (DraftID, RecordID, DraftType, \"DateTime\") VALUES (1, 1, 0, 202401010800)"));
    // Item 26 is Ballast, the one to be refused. The second quantity belongs to another item and
    // serves the final count.
    db.exec(QStringLiteral("INSERT INTO DeductionTrans (DraftID, ItemID, Quantity) VALUES (1, 26, 1234.567), (1, 2, 88.5)"));
    open();
    ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("Ballast")));
    msgs.answer(hg::vbYes);
    frame.command("RDelete");
    ASSERT_EQ(msgs.count(), 2);
    // The title has no number: an item in use is an ordinary refusal, not a failure to report.
    EXPECT_EQ(msgs.last().title, QStringLiteral("HullGaugeVex"));
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("This item, \"Ballast\", is used by stored surveys, so it is kept."));
    EXPECT_EQ(msgs.last().style, hg::vbExclamation + hg::vbOKOnly);
    EXPECT_EQ(FakeMdiFrame::texts(list), kStoredOrder);
    EXPECT_EQ(items(QStringLiteral("Ballast")), 1);
    // The quantity must survive as well as the item, so the delete may not have cascaded into the
    // draft's rows.
    EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT Quantity FROM DeductionTrans WHERE ItemID = 26")).toDouble(), 1234.567);

    // The recordset is still sound: an unused item goes.
    ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("Misc-2")));
    msgs.answer(hg::vbYes);
    frame.command("RDelete");
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("One record has been deleted successfully."));
    EXPECT_EQ(items(QStringLiteral("Misc-2")), 0);
    // Both quantities remain, so neither the refused delete nor the one that succeeded touched
    // them.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM DeductionTrans")).toInt(), 2);
}

// The refusal comes back as the relation's number, not as a general failure.
TEST_F(DeductionMasterTest, DataControlReportsTheRefusedDeleteAsAnIntegrityViolation)
{
    const int ship = db.addWorkedExampleShip();
    db.exec(QStringLiteral("INSERT INTO DraftParticulars (RecordID, ShipID, VoyageID, PortID, IsLoading) VALUES (1, ?, 'V1', 1, 1)"), {ship});
    db.exec(QStringLiteral("INSERT INTO DraftDetails (DraftID, RecordID, DraftType, \"DateTime\") VALUES (1, 1, 0, 202401010800)"));
    db.exec(QStringLiteral("INSERT INTO DeductionTrans (DraftID, ItemID, Quantity) VALUES (1, 3, 5)"));
    hg::DataControl control;
    control.setConnectionString(hg::gcnDatabase.connectionString());
    control.setRecordSource(QStringLiteral("DeductionMaster"));
    control.refresh();
    // Deleting acts on the current record, so the control must first stand on item 3, the one that
    // the draft uses.
    ASSERT_TRUE(control.recordset().find(QStringLiteral("ItemID"), hg::FindOp::Equal, 3, hg::FindStart::First));
    try {
        control.recordset().deleteCurrent();
        // Reached only if no error was thrown. FAIL leaves the test at once, so a missing refusal
        // cannot pass unnoticed.
        FAIL() << "the delete was not refused";
    } catch (const hg::DbError& e) {
        EXPECT_EQ(e.number(), hg::dberr::kIntegrityViolation);
    }
    // After the refusal the control still stands on the same record and can read it.
    EXPECT_EQ(control.recordset().text(QStringLiteral("ItemName")), QStringLiteral("Diesel Oil"));
}

// The shared connection holds a write transaction while the window saves.
TEST_F(DeductionMasterTest, BusyDatabaseGivesTheSaveFailureAndKeepsTheTyping)
{
    open();
    hg::gcnDatabase.beginTrans();
    // The row goes into an unrelated table: the open transaction blocks writes to the whole
    // database, not just to the items.
    hg::gcnDatabase.execute(QStringLiteral("INSERT INTO TipOfDay (Tip) VALUES ('held')"));
    msgs.answer(hg::vbYes);
    enterItem(QStringLiteral("Slops"));
    // The question is still asked and answered; the block shows only when the row is written.
    ASSERT_EQ(msgs.count(), 2);
    EXPECT_EQ(msgs.last().title, QStringLiteral("HullGaugeVex-10016"));
    // The window's own text, then why: the user can close the other program and try again.
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("A serious error has occured while saving the current record.\n\n"
                                                 "Please contact us with the error no. on the titlebar of this dialog box.\n\n"
                                                 "The database is busy in another program: close it there, or wait, and try again."));
    EXPECT_EQ(FakeMdiFrame::texts(list), kStoredOrder);
    // The typed name has to stay in the box, as the retry below presses Enter without typing it
    // again.
    EXPECT_EQ(item->text(), QStringLiteral("Slops"));
    hg::gcnDatabase.rollbackTrans();
    // Checked after the rollback and before the retry, so a row left behind by the failed save
    // would show up here.
    EXPECT_EQ(items(QStringLiteral("Slops")), 0);

    msgs.answer(hg::vbYes);
    QTest::keyClick(item, Qt::Key_Return);
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("One record has been added successfully."));
    EXPECT_EQ(items(QStringLiteral("Slops")), 1);
    EXPECT_EQ(FakeMdiFrame::texts(list), kStoredOrder + QStringList{"Slops"});
}

TEST_F(DeductionMasterTest, DataControlWriteTimesOutAsBusy)
{
    // The control works on a connection of its own, made from the same string. That is why a
    // transaction on gcnDatabase can hold it up.
    hg::DataControl control;
    control.setConnectionString(hg::gcnDatabase.connectionString());
    control.setRecordSource(QStringLiteral("DeductionMaster"));
    control.refresh();
    hg::gcnDatabase.beginTrans();
    hg::gcnDatabase.execute(QStringLiteral("INSERT INTO TipOfDay (Tip) VALUES ('held')"));
    // Starting the record and setting its value stand outside the try block: only update() writes,
    // and only there is the busy error expected.
    control.recordset().addNew();
    control.recordset().setValue(QStringLiteral("ItemName"), QStringLiteral("Slops"));
    try {
        control.recordset().update();
        FAIL() << "the insert went through a held lock";
    } catch (const hg::DbError& e) {
        EXPECT_EQ(e.number(), hg::dberr::kBusy);
    }
    // Ends the held transaction, so the lock does not outlast the check.
    hg::gcnDatabase.rollbackTrans();
}

TEST_F(DeductionMasterTest, HintsInTheMainStatusBar)
{
    open();
    // The delete hint depends on focus alone: it shows in the list even though no item is picked
    // yet.
    list->setFocus();
    EXPECT_EQ(frame.statusPanelText(1), QStringLiteral("You can press the Delete key to delete this record"));
    QTest::mouseClick(item, Qt::LeftButton);
    EXPECT_EQ(frame.statusPanelText(1), QStringLiteral("Type the new Item name and press Enter to save it"));
    ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("Ballast")));
    // The click moved focus to the list, so coming back to the box brings a new hint. With an item
    // picked it speaks of updating, not of a new name.
    item->setFocus();
    EXPECT_EQ(frame.statusPanelText(1), QStringLiteral("You can update the Item name and press Enter to store it"));
}

// A new item's name typed, or a picked item changed, is not dropped by closing or by picking
// another item without the question: Yes saves it as Save does, No drops it, Cancel keeps it.
TEST_F(DeductionMasterTest, ClosingOrPickingAnotherItemAsksBeforeTheTypingIsDropped)
{
    const QString kQuestion = QStringLiteral("Save changes to the current item ?");
    // One way of leaving typed text: what was typed over, how it is left, the answer given, and
    // the messages, window state and rows expected afterwards.
    struct Case {
        const char* name;
        bool picked;  // Ballast changed, or a new item typed
        bool closing;  // else Fuel Oil is picked next
        int answer;
        QString lastMessage;  // after the question; none when it is the only one
        bool leaves;         // the window closes, or Fuel Oil is shown
        QStringList stored;  // Ballast's row and a new one, as stored afterwards
    };
    const QString added = QStringLiteral("One record has been added successfully.");
    const QString updated = QStringLiteral("One record has been updated successfully.");
    const Case cases[] = {
        {"new, closing, Yes", false, true, hg::vbYes, added, true, {"Ballast", "Sludge"}},
        {"new, closing, No", false, true, hg::vbNo, {}, true, {"Ballast"}},
        {"new, closing, Cancel", false, true, hg::vbCancel, {}, false, {"Ballast"}},
        {"new, picking, Yes", false, false, hg::vbYes, added, true, {"Ballast", "Sludge"}},
        {"new, picking, No", false, false, hg::vbNo, {}, true, {"Ballast"}},
        {"changed, closing, Yes", true, true, hg::vbYes, updated, true, {"Sludge"}},
        {"changed, closing, No", true, true, hg::vbNo, {}, true, {"Ballast"}},
        {"changed, picking, Yes", true, false, hg::vbYes, updated, true, {"Sludge"}},
        {"changed, picking, Cancel", true, false, hg::vbCancel, {}, false, {"Ballast"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the previous case. Row 26 is left out of the delete because an update may have
        // renamed it to Sludge; it must keep its key and only get its name back. This comes before
        // open(), so that the new window reads the restored rows.
        db.exec(QStringLiteral("DELETE FROM DeductionMaster WHERE ItemName = 'Sludge' AND ItemID <> 26"));
        db.exec(QStringLiteral("UPDATE DeductionMaster SET ItemName = 'Ballast' WHERE ItemID = 26"));
        open();
        if (c.picked) {
            ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("Ballast")));
        }
        // Types as enterItem does but without Enter, which would save the name before the window
        // is closed or another item picked.
        QTest::mouseClick(item, Qt::LeftButton);
        item->selectAll();
        QTest::keyClick(item, Qt::Key_Backspace);
        QTest::keyClicks(item, QStringLiteral("Sludge"));
        msgs.clear();
        msgs.answer(c.answer);
        if (c.closing)
            frame.closeActive();
        else
            ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("Fuel Oil")));
        // Stops here if no message came, since the checks below read the first one.
        ASSERT_GE(msgs.count(), 1);
        EXPECT_EQ(msgs.messages().at(0).prompt, kQuestion);
        EXPECT_EQ(msgs.messages().at(0).style, hg::vbYesNoCancel + hg::vbQuestion);
        // With a single message, that one is the question itself, so an empty text stands for
        // nothing after it.
        EXPECT_EQ(msgs.count() > 1 ? msgs.last().prompt : QString(), c.lastMessage);
        QStringList stored;
        // A name is listed when exactly one row has it, and in this fixed order. After "changed,
        // closing, Yes" only Sludge is left; after "new, closing, Yes" both are there.
        for (const QString& name : {QStringLiteral("Ballast"), QStringLiteral("Sludge")})
            if (items(name) == 1) stored << name;
        EXPECT_EQ(stored, c.stored);
        if (c.closing) {
            EXPECT_EQ(frame.mdiArea()->subWindowList().isEmpty(), c.leaves);
        } else {
            EXPECT_EQ(item->text(), c.leaves ? QStringLiteral("Fuel Oil") : QStringLiteral("Sludge"));
            // Cancel must also put the list back on the item being edited, although Fuel Oil was
            // clicked. Ballast is the right expectation because the one picking case with Cancel
            // starts from a picked Ballast.
            EXPECT_EQ(list->currentItem() ? list->currentItem()->text() : QString(),
                      c.leaves ? QStringLiteral("Fuel Oil") : QStringLiteral("Ballast"));
        }
        // A window stays open after a pick or a cancelled close. It has to go before the next case
        // opens its own.
        if (!frame.mdiArea()->subWindowList().isEmpty()) {
            // What is shown now is unchanged, or is dropped on the way out.
            msgs.clear();
            msgs.answer(hg::vbNo);
            frame.closeActive();
            EXPECT_TRUE(frame.mdiArea()->subWindowList().isEmpty());
        }
    }
}

// An item picked and left as it was, or a box left empty, closes without a question.
TEST_F(DeductionMasterTest, ClosingWithNothingTypedAsksNothing)
{
    // The first window closes with an empty box, the second after moving between two unchanged
    // items. The single count at the end covers both.
    open();
    frame.closeActive();
    open();
    ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("Ballast")));
    ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("Fuel Oil")));
    frame.closeActive();
    EXPECT_EQ(msgs.count(), 0);
    EXPECT_TRUE(frame.mdiArea()->subWindowList().isEmpty());
}

TEST_F(DeductionMasterTest, ClosingTheLastChildTurnsEveryCommandOff)
{
    open();
    ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("Ballast")));
    frame.closeActive();
    // The count of open windows must be back at 0 once the only one has closed; the toolbar band
    // and the status text go by the last window too.
    EXPECT_EQ(hg::gintOpenChildren, 0);
    EXPECT_FALSE(frame.isToolbarBandVisible());
    EXPECT_EQ(frame.statusPanelText(1), QStringLiteral("Press Ctrl-O to open the Open file box"));
    // The position is added to the failure text, to tell which command was left on.
    for (int position : {1, 2, 4, 5, 7, 9}) EXPECT_FALSE(frame.enabled(position)) << position;
    EXPECT_EQ(msgs.count(), 0);
}

}  // namespace
