/*
 * Drives the port editing window inside a fake main frame and checks three results: the messages
 * it raises, what its boxes and list show, and the rows left in the database. A test adds its
 * ports, calls open() to create the window and look up its widgets, then clicks, types or sends a
 * command by name. A message box's answer has to be scripted before the action that raises it,
 * because the question is put and answered inside that call. The messages then pile up until
 * cleared, so the expected counts and indexes run across several commands.
 */
#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

#include "DataList.h"
#include "DbError.h"
#include "FakeMdiFrame.h"
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "XPCaption.h"
#include "frmPortMaster.h"
#include "mdlGlobalDeclarations.h"

using hg::test::FakeMdiFrame;

namespace {

// Title of ordinary messages. A failed save or delete adds an error number to it, as in
// HullGaugeVex-10016.
const QString kTitle = QStringLiteral("HullGaugeVex");
// This question and the next one also serve as a probe: the one Save asks tells whether the window
// would insert a new row or write over the picked port.
const QString kAdd = QStringLiteral("Are you sure you want to add a new record ?");
const QString kUpdate = QStringLiteral("Are you sure to update the current record ?");
const QString kDeleteQuestion = QStringLiteral(
    "Deletion of this port will also delete all the ships and drafts corresponding to it.\n\n"
    "Are you sure to delete the selected port ?");

// Members are destroyed in reverse order, so db, declared first, outlives the frame and its
// windows. The widget pointers own nothing; they belong to the window opened last and are replaced
// by the next open().
class PortMasterTest : public ::testing::Test {
protected:
    void SetUp() override { db.openShared(); }

    // Ports are added before this is called, so that the list has them when the window comes up.
    // findChild gives null for an object name it does not find, so renaming a widget in the window
    // breaks the tests at its first use here.
    frmPortMaster* open()
    {
        form = frame.open<frmPortMaster>();
        name = form->findChild<QLineEdit*>(QStringLiteral("txtPortName"));
        city = form->findChild<QLineEdit*>(QStringLiteral("txtCity"));
        country = form->findChild<QLineEdit*>(QStringLiteral("txtCountry"));
        list = form->findChild<hg::DataList*>(QStringLiteral("dlstPortMaster"));
        return form;
    }
    // Replaces the whole text of a box. Key events are sent instead of calling setText because
    // they run the box's key handling and emit textEdited, as a user's typing does; setText does
    // neither. The focus is not moved to the box.
    void type(QLineEdit* box, const QString& text)
    {
        box->clear();
        QTest::keyClicks(box, text);
    }
    int ports() { return db.scalar(QStringLiteral("SELECT count(*) FROM Port")).toInt(); }
    // The table name is joined into the statement because SQL does not accept a bound value in
    // place of a table name.
    int count(const QString& table) { return db.scalar(QStringLiteral("SELECT count(*) FROM ") + table).toInt(); }

    hg::test::TestDatabase db;
    hg::test::ScriptedMessages msgs;
    FakeMdiFrame frame;
    frmPortMaster* form = nullptr;
    QLineEdit* name = nullptr;
    QLineEdit* city = nullptr;
    QLineEdit* country = nullptr;
    hg::DataList* list = nullptr;
};

TEST_F(PortMasterTest, OpensWithEveryPortInNameOrderInNewMode)
{
    // Added out of order and in mixed case on purpose. The list must ignore case: by character
    // code "antwerp" would come last, since 'a' (97) is greater than 'D' (68) and 'S' (83).
    db.addPort(QStringLiteral("Santos"));
    db.addPort(QStringLiteral("antwerp"));
    db.addPort(QStringLiteral("Durban"));
    open();
    EXPECT_EQ(form->objectName(), QStringLiteral("frmPortMaster"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Port Master"));
    const auto* caption = form->findChild<hg::XPCaption*>(QStringLiteral("VXP_PortMaster"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->caption(), QStringLiteral("Port Master"));
    EXPECT_EQ(FakeMdiFrame::texts(list), (QStringList{"antwerp", "Durban", "Santos"}));
    ASSERT_FALSE(frame.masks.isEmpty());
    // The mask for a window with nothing picked. The tests below compare against it to see that a
    // pick has been made or given up.
    EXPECT_EQ(frame.masks.last(), QStringLiteral("011001011"));
    // Activation comes last and empties the hint panel.
    EXPECT_EQ(QApplication::focusWidget(), name);
    EXPECT_EQ(frame.statusPanelText(1), QString());
    EXPECT_EQ(msgs.count(), 0);
    EXPECT_EQ(name->maxLength(), 50);
    EXPECT_EQ(city->maxLength(), 15);
    EXPECT_EQ(country->maxLength(), 15);
}

TEST_F(PortMasterTest, PickingShowsThePortAndAllowsDelete)
{
    db.addPort(QStringLiteral("Durban"), QStringLiteral("Durban"), QStringLiteral("South Africa"));
    // Names PortName alone, so City and Country get whatever the table gives a column left out of
    // an insert.
    db.exec(QStringLiteral("INSERT INTO Port (PortName) VALUES ('Lone Rock')"));
    open();
    ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("Durban")));
    EXPECT_EQ(name->text(), QStringLiteral("Durban"));
    EXPECT_EQ(country->text(), QStringLiteral("South Africa"));
    // Against the mask at opening, 011001011, the first and seventh digits have turned to 1.
    EXPECT_EQ(frame.masks.last(), QStringLiteral("111001111"));
    // A port stored without city or country shows empty boxes.
    ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("Lone Rock")));
    EXPECT_EQ(name->text(), QStringLiteral("Lone Rock"));
    EXPECT_EQ(city->text(), QString());
    EXPECT_EQ(country->text(), QString());
}

TEST_F(PortMasterTest, BlankPortNameIsRefusedAndKeepsTheBoxes)
{
    open();
    // Three spaces must count as no name. The single message expected below is the refusal, so the
    // name is checked before the add question is asked, and no answer has to be scripted.
    type(name, QStringLiteral("   "));
    type(city, QStringLiteral("Nowhere"));
    ASSERT_TRUE(frame.command("RSave"));
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("Please enter port name"));
    EXPECT_EQ(msgs.last().style, hg::vbExclamation + hg::vbOKOnly);
    EXPECT_EQ(msgs.last().title, kTitle);
    EXPECT_EQ(ports(), 0);
    EXPECT_EQ(city->text(), QStringLiteral("Nowhere"));
    EXPECT_EQ(QApplication::focusWidget(), name);
}

// No keeps the boxes and the mode; Cancel keeps the boxes but turns the next Save into an add.
TEST_F(PortMasterTest, NoAndCancelAtTheSaveQuestion)
{
    db.addPort(QStringLiteral("Durban"), QStringLiteral("Durban"), QStringLiteral("RSA"));
    // One round for each answer; nextQuestion is what a second Save must ask, which shows the mode
    // the first answer left behind.
    struct Case {
        int answer;
        QString nextQuestion;
    };
    for (const Case& c : {Case{hg::vbNo, kUpdate}, Case{hg::vbCancel, kAdd}}) {
        SCOPED_TRACE(c.answer);
        open();
        ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("Durban")));
        type(name, QStringLiteral("Port Natal"));
        // Drops the messages of the opening and of the round before, so that the count of 1 below
        // covers this Save alone.
        msgs.clear();
        msgs.answer(c.answer);
        frame.command("RSave");
        ASSERT_EQ(msgs.count(), 1);
        EXPECT_EQ(msgs.last().prompt, kUpdate);
        EXPECT_EQ(msgs.last().style, hg::vbYesNoCancel + hg::vbQuestion);
        EXPECT_EQ(name->text(), QStringLiteral("Port Natal"));
        EXPECT_EQ(city->text(), QStringLiteral("Durban"));
        // No WHERE is needed: there is one port, and neither answer may add another or rename this
        // one.
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT PortName FROM Port")).toString(), QStringLiteral("Durban"));

        // This Save is there for its question. Answering No stores nothing, so the next round
        // starts from the same row.
        msgs.answer(hg::vbNo);
        frame.command("RSave");
        EXPECT_EQ(msgs.last().prompt, c.nextQuestion);
        msgs.answer(hg::vbNo);  // closing drops the typing
        frame.closeActive();
    }
}

TEST_F(PortMasterTest, CancelledUpdateIsAddedByTheNextSave)
{
    db.addPort(QStringLiteral("Durban"), QStringLiteral("Durban"), QStringLiteral("RSA"));
    open();
    ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("Durban")));
    // The spaces around the name must be trimmed before storing: the list and the exact match in
    // the query below both expect "Richards Bay". The city is not typed; it is still in its box
    // from the picked port and goes into the new row.
    type(name, QStringLiteral("  Richards Bay "));
    msgs.answer(hg::vbCancel);
    frame.command("RSave");
    msgs.answer(hg::vbYes);
    frame.command("RSave");
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("One record has been added successfully."));
    EXPECT_EQ(FakeMdiFrame::texts(list), (QStringList{"Durban", "Richards Bay"}));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT City FROM Port WHERE PortName = 'Richards Bay'")).toString(), QStringLiteral("Durban"));
}

TEST_F(PortMasterTest, UpdateEmptiesTheBoxesAndWhatFollowsIsAdded)
{
    const int durban = db.addPort(QStringLiteral("Durban"), QStringLiteral("Durban"), QStringLiteral("RSA"));
    db.addPort(QStringLiteral("Santos"));
    open();
    ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("Durban")));
    type(city, QStringLiteral(" eThekwini "));
    msgs.answer(hg::vbYes);
    frame.command("RSave");
    // The question and the success message. They are not cleared, so the question of the next Save
    // is found at index 2.
    ASSERT_EQ(msgs.count(), 2);
    EXPECT_EQ(msgs.messages().at(0).prompt, kUpdate);
    EXPECT_EQ(msgs.messages().at(1).prompt, QStringLiteral("One record has been updated successfully."));
    EXPECT_EQ(msgs.messages().at(1).style, hg::vbExclamation + hg::vbOKOnly);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT City FROM Port WHERE PortID = ?"), {durban}).toString(), QStringLiteral("eThekwini"));
    EXPECT_TRUE(name->text().isEmpty() && city->text().isEmpty() && country->text().isEmpty());

    type(name, QStringLiteral("Maputo"));
    msgs.answer(hg::vbYes);
    frame.command("RSave");
    EXPECT_EQ(msgs.messages().at(2).prompt, kAdd);
    EXPECT_EQ(ports(), 3);
    // If the window still held the id of the updated port, the second Save would have renamed
    // Durban to Maputo and left 2 ports instead of 3.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT PortName FROM Port WHERE PortID = ?"), {durban}).toString(), QStringLiteral("Durban"));
    EXPECT_EQ(FakeMdiFrame::texts(list), (QStringList{"Durban", "Maputo", "Santos"}));
}

TEST_F(PortMasterTest, EnterMovesToTheNextBoxWithoutSaving)
{
    open();
    QTest::mouseClick(name, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), name);
    QTest::keyClicks(name, QStringLiteral("Durban"));
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), city);
    // The keypad's Enter has a key code of its own in Qt, apart from Key_Return, so the window has
    // to handle both.
    QTest::keyClick(city, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), country);
    EXPECT_EQ(msgs.count(), 0);
    EXPECT_EQ(ports(), 0);
    EXPECT_EQ(name->text(), QStringLiteral("Durban"));
}

TEST_F(PortMasterTest, HintsInTheMainStatusBar)
{
    db.addPort(QStringLiteral("Durban"));
    open();
    const QString typeHint = QStringLiteral("Type the new Port name and press Enter to save it");
    QTest::mouseClick(city, Qt::LeftButton);
    EXPECT_EQ(frame.statusPanelText(1), typeHint);
    // Emptied so that the next check proves that typing sets the hint; otherwise the text left by
    // the mouse click would pass it.
    frame.setStatusPanelText(1, QString());
    QTest::keyClick(city, Qt::Key_A);
    EXPECT_EQ(frame.statusPanelText(1), typeHint);
    list->setFocus();
    EXPECT_EQ(frame.statusPanelText(1), QStringLiteral("You can press the Delete key to delete this record"));
    country->setFocus();
    EXPECT_EQ(frame.statusPanelText(1), typeHint);
}

// A port deleted takes its ships (with their tables) and every survey naming it.
TEST_F(PortMasterTest, DeleteKeyInTheListRemovesThePortItsShipsAndSurveys)
{
    const int durban = db.addPort(QStringLiteral("Durban"));
    const int santos = db.addPort(QStringLiteral("Santos"));
    db.addPort(QStringLiteral("Antwerp"));
    const int ship = db.addWorkedExampleShip(QStringLiteral("MV Durban"), durban);
    const int other = db.addWorkedExampleShip(QStringLiteral("MV Santos"), santos);
    // Both surveys are of the ship that stays. The first names the port to be deleted, so it must
    // go because of its PortID alone; the second names Santos and must remain.
    db.exec(QStringLiteral("INSERT INTO DraftParticulars (RecordID, ShipID, VoyageID, PortID, Cargo, IsLoading) VALUES "
                           "(1, ?, 'V1', ?, 'Coal', 1), (2, ?, 'V2', ?, 'Ore', 0)"),
            {other, durban, other, santos});
    // One row for each survey, and below one deduction for each of these rows. Deleting survey 1
    // must carry through both tables, which leaves a count of 1 in each.
    db.exec(QStringLiteral("INSERT INTO DraftDetails (DraftID, RecordID, DraftType, \"DateTime\") VALUES (1, 1, 0, 202401010800), (2, 2, 0, 202401010900)"));
    db.exec(QStringLiteral("INSERT INTO DeductionTrans (DraftID, ItemID, Quantity) VALUES (1, 2, 10), (2, 2, 20)"));
    open();
    ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("Durban")));

    msgs.answer(hg::vbNo);
    QTest::keyClick(list, Qt::Key_Delete);
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.last().prompt, kDeleteQuestion);
    // vbDefaultButton2 makes No the default button, so pressing Enter at the question does not
    // delete.
    EXPECT_EQ(msgs.last().style, hg::vbYesNo + hg::vbQuestion + hg::vbDefaultButton2);
    EXPECT_EQ(ports(), 3);

    msgs.answer(hg::vbYes);
    QTest::keyClick(list, Qt::Key_Delete);
    // The first question, answered No, then the second question and the success message.
    ASSERT_EQ(msgs.count(), 3);
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("One record has been deleted successfully."));
    EXPECT_EQ(FakeMdiFrame::texts(list), (QStringList{"Antwerp", "Santos"}));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Port WHERE PortID = ?"), {durban}).toInt(), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Ship WHERE ShipID = ?"), {ship}).toInt(), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM HydrostaticDataTable WHERE ShipID = ?"), {ship}).toInt(), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM DraftParticulars WHERE PortID = ?"), {durban}).toInt(), 0);
    EXPECT_EQ(count(QStringLiteral("DraftDetails")), 1);
    EXPECT_EQ(count(QStringLiteral("DeductionTrans")), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Ship WHERE ShipID = ?"), {other}).toInt(), 1);
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_EQ(frame.masks.last(), QStringLiteral("011001011"));
}

TEST_F(PortMasterTest, DeletedPortLeavesTheListInNameOrder)
{
    for (const char* p : {"Santos", "Durban", "antwerp", "Bremen", "Cork"}) db.addPort(QString::fromLatin1(p));
    open();
    // Cork stands third of the five in name order, so its removal must close a gap inside the list
    // and leave the others as they were.
    ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("Cork")));
    msgs.answer(hg::vbYes);
    frame.command("RDelete");
    EXPECT_EQ(FakeMdiFrame::texts(list), (QStringList{"antwerp", "Bremen", "Durban", "Santos"}));
    // Added after a delete to show that the order still holds. Ignoring case it goes second, as
    // "an" sorts before "as"; by character code 'A' (65) would put it ahead of "antwerp".
    type(name, QStringLiteral("Ashdod"));
    msgs.answer(hg::vbYes);
    frame.command("RSave");
    EXPECT_EQ(FakeMdiFrame::texts(list), (QStringList{"antwerp", "Ashdod", "Bremen", "Durban", "Santos"}));
}

// Delete acts only on the port picked and shown: not before a pick, not after a save.
TEST_F(PortMasterTest, DeleteWithoutAPickedPortDeletesNothing)
{
    db.addPort(QStringLiteral("Antwerp"));
    db.addPort(QStringLiteral("Durban"));
    open();
    // The command and the Delete key must give the same refusal, one message each.
    frame.command("RDelete");
    QTest::keyClick(list, Qt::Key_Delete);
    ASSERT_EQ(msgs.count(), 2);
    for (const auto& m : msgs.messages()) {
        EXPECT_EQ(m.prompt, QStringLiteral("Please select the port to delete in the list."));
        EXPECT_EQ(m.style, hg::vbExclamation + hg::vbOKOnly);
    }
    EXPECT_EQ(ports(), 2);

    ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("Durban")));
    type(city, QStringLiteral("Durban"));
    msgs.answer(hg::vbYes);
    frame.command("RSave");
    msgs.clear();
    // Yes is scripted although no question is expected: if the window did ask about the port just
    // saved, the delete would go ahead and the count of ports would show it.
    msgs.answer(hg::vbYes);
    frame.command("RDelete");
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("Please select the port to delete in the list."));
    EXPECT_EQ(ports(), 2);
}

// The shared connection holds a write transaction: the window's own connection times out.
TEST_F(PortMasterTest, BusyDatabaseGivesTheFailureMessagesAndLosesNothing)
{
    const int durban = db.addPort(QStringLiteral("Durban"));
    open();
    hg::gcnDatabase.beginTrans();
    // SQLite allows one writer at a time, and a plain BEGIN takes no write lock until the first
    // write. This insert makes sure the lock is held, in a table that the port checks do not read.
    hg::gcnDatabase.execute(QStringLiteral("INSERT INTO TipOfDay (Tip) VALUES ('held')"));

    type(name, QStringLiteral("Santos"));
    msgs.answer(hg::vbYes);
    frame.command("RSave");
    ASSERT_EQ(msgs.count(), 2);
    EXPECT_EQ(msgs.last().title, QStringLiteral("HullGaugeVex-10016"));
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("A serious error has occured while saving the current record.\n\n"
                                                 "Please contact us with the error no. on the titlebar of this dialog box.\n\n"
                                                 "The database is busy in another program: close it there, or wait, and try again."));
    EXPECT_EQ(msgs.last().style, hg::vbExclamation + hg::vbOKOnly);
    EXPECT_EQ(FakeMdiFrame::texts(list), QStringList{"Durban"});
    // The failed add must leave the typing in its box, and the list above must not show a port
    // that was not stored.
    EXPECT_EQ(name->text(), QStringLiteral("Santos"));

    msgs.answer(hg::vbNo);  // the pick drops the typing
    ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("Durban")));
    msgs.answer(hg::vbYes);
    frame.command("RDelete");
    EXPECT_EQ(msgs.last().title, QStringLiteral("HullGaugeVex-10017"));
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("A serious error has occured while deleting the current record.\n\n"
                                                 "Please contact us with the error no. on the titlebar of this dialog box.\n\n"
                                                 "The database is busy in another program: close it there, or wait, and try again."));
    EXPECT_EQ(FakeMdiFrame::texts(list), QStringList{"Durban"});

    // Frees the write lock and drops the row inserted to hold it.
    hg::gcnDatabase.rollbackTrans();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Port WHERE PortID = ?"), {durban}).toInt(), 1);
    EXPECT_EQ(ports(), 1);

    // Once the database is free the same typing is saved, exactly once.
    frame.command("RNew");
    type(name, QStringLiteral("Santos"));
    msgs.answer(hg::vbYes);
    frame.command("RSave");
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("One record has been added successfully."));
    EXPECT_EQ(FakeMdiFrame::texts(list), (QStringList{"Durban", "Santos"}));
    EXPECT_EQ(ports(), 2);
}

// Typing over a picked port and picking another asks first: Yes saves as Save does, No drops the
// typing, Cancel keeps it with the port it belongs to.
TEST_F(PortMasterTest, PickingAnotherPortAsksBeforeTheTypingIsDropped)
{
    const int durban = db.addPort(QStringLiteral("Durban"), QStringLiteral("Durban"), QStringLiteral("RSA"));
    db.addPort(QStringLiteral("Santos"), QStringLiteral("Santos"), QStringLiteral("Brazil"));
    // The shown values are what the boxes hold after the click on Santos; storedCity is Durban's
    // city in the database. With Cancel they differ: the box still has eThekwini while the row has
    // Durban.
    struct Case {
        int answer;
        QString shownName, shownCity, storedCity;
    };
    const Case cases[] = {
        {hg::vbYes, "Santos", "Santos", "eThekwini"},
        {hg::vbNo, "Santos", "Santos", "Durban"},
        {hg::vbCancel, "Durban", "eThekwini", "Durban"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // The Yes round stores eThekwini, so each round sets the city back before the window reads
        // it.
        db.exec(QStringLiteral("UPDATE Port SET City = 'Durban' WHERE PortID = ?"), {durban});
        open();
        ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("Durban")));
        type(city, QStringLiteral("eThekwini"));
        msgs.clear();
        msgs.answer(c.answer);
        // True for all three answers, even when Cancel puts the selection back on Durban. Where
        // the list ended up is checked through currentItem() below.
        ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("Santos")));
        ASSERT_GE(msgs.count(), 1);
        EXPECT_EQ(msgs.messages().at(0).prompt, QStringLiteral("Save changes to the current port ?"));
        EXPECT_EQ(msgs.messages().at(0).style, hg::vbYesNoCancel + hg::vbQuestion);
        EXPECT_EQ(msgs.messages().at(0).title, kTitle);
        // Yes brings a second message for the save. With No or Cancel the question is the last
        // one.
        EXPECT_EQ(msgs.last().prompt, c.answer == hg::vbYes ? QStringLiteral("One record has been updated successfully.")
                                                            : msgs.messages().at(0).prompt);
        EXPECT_EQ(name->text(), c.shownName);
        EXPECT_EQ(city->text(), c.shownCity);
        EXPECT_EQ(list->currentItem()->text(), c.shownName);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT City FROM Port WHERE PortID = ?"), {durban}).toString(), c.storedCity);
        EXPECT_EQ(FakeMdiFrame::texts(list), (QStringList{"Durban", "Santos"}));

        // The port shown is the one picked: Save updates it.
        msgs.clear();
        msgs.answer(hg::vbNo);
        frame.command("RSave");
        EXPECT_EQ(msgs.last().prompt, kUpdate);
        msgs.answer(hg::vbNo);
        frame.closeActive();
        EXPECT_EQ(ports(), 2);
    }
}

// Closing with typing asks the same question; a save that cannot be made keeps the window.
TEST_F(PortMasterTest, ClosingAsksBeforeTheTypingIsDropped)
{
    const int durban = db.addPort(QStringLiteral("Durban"), QStringLiteral("Durban"), QStringLiteral("RSA"));
    // lastMessage is what follows the closing question, empty when nothing does. portsAfter is 2
    // in the one round that adds Maputo.
    struct Case {
        const char* name;
        bool picked;  // typed over Durban, or a new port typed
        QString portName;
        int answer;
        bool busy;
        bool closes;
        QString lastMessage;
        int portsAfter;
        QString durbanCity;
    };
    const QString kBusyFailure = QStringLiteral(
        "A serious error has occured while saving the current record.\n\n"
        "Please contact us with the error no. on the titlebar of this dialog box.\n\n"
        "The database is busy in another program: close it there, or wait, and try again.");
    const Case cases[] = {
        {"Yes saves the picked port", true, "Durban", hg::vbYes, false, true, "One record has been updated successfully.", 1, "Pinetown"},
        {"No drops the typing", true, "Durban", hg::vbNo, false, true, "", 1, "Durban"},
        {"Cancel keeps the window", true, "Durban", hg::vbCancel, false, false, "", 1, "Durban"},
        {"Yes adds a new port", false, "Maputo", hg::vbYes, false, true, "One record has been added successfully.", 2, "Durban"},
        {"Yes without a name", false, "  ", hg::vbYes, false, false, "Please enter port name", 1, "Durban"},
        {"Yes while busy", true, "Durban", hg::vbYes, true, false, kBusyFailure, 1, "Durban"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        if (c.picked) {
            ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("Durban")));
        }
        // In the picked rounds this types the same name again, so the city is what differs from
        // the stored row.
        type(name, c.portName);
        type(city, QStringLiteral("Pinetown"));
        if (c.busy) {
            hg::gcnDatabase.beginTrans();
            hg::gcnDatabase.execute(QStringLiteral("INSERT INTO TipOfDay (Tip) VALUES ('held')"));
        }
        msgs.clear();
        msgs.answer(c.answer);
        frame.closeActive();
        // Comes before the ASSERT below, which leaves the test at once when it fails and would
        // leave the transaction open. It also frees the file for the reset at the end of the
        // round.
        if (c.busy) hg::gcnDatabase.rollbackTrans();
        ASSERT_GE(msgs.count(), 1);
        EXPECT_EQ(msgs.messages().at(0).prompt, QStringLiteral("Save changes to the current port ?"));
        EXPECT_EQ(msgs.count() > 1 ? msgs.last().prompt : QString(), c.lastMessage);
        EXPECT_EQ(frame.mdiArea()->subWindowList().isEmpty(), c.closes);
        EXPECT_EQ(ports(), c.portsAfter);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT City FROM Port WHERE PortID = ?"), {durban}).toString(), c.durbanCity);
        // The refused close must keep the typing. Closing once more with No gets rid of the
        // window, so the next round opens on an empty frame.
        if (!c.closes) {
            EXPECT_EQ(city->text(), QStringLiteral("Pinetown"));
            msgs.answer(hg::vbNo);
            frame.closeActive();
            EXPECT_TRUE(frame.mdiArea()->subWindowList().isEmpty());
        }
        // Removes Maputo and undoes Pinetown, so every round starts with Durban alone and its
        // first city.
        db.exec(QStringLiteral("DELETE FROM Port WHERE PortID <> ?"), {durban});
        db.exec(QStringLiteral("UPDATE Port SET City = 'Durban' WHERE PortID = ?"), {durban});
    }
}

TEST_F(PortMasterTest, ClosingTheLastChildTurnsEveryCommandOff)
{
    open();
    ASSERT_TRUE(frame.isToolbarBandVisible());
    frame.closeActive();
    EXPECT_EQ(hg::gintOpenChildren, 0);
    EXPECT_FALSE(frame.isToolbarBandVisible());
    EXPECT_EQ(frame.statusPanelText(1), QStringLiteral("Press Ctrl-O to open the Open file box"));
    // These are the positions that hold 0 in the mask 001001010, which the next test expects after
    // a close.
    for (int position : {1, 2, 4, 5, 7, 9}) EXPECT_FALSE(frame.enabled(position)) << position;
    EXPECT_EQ(msgs.count(), 0);
}

// Opened twice, closed once: the count stays up and the band with it, but the commands go off.
TEST_F(PortMasterTest, ClosingAfterOpeningTwiceKeepsTheBandButSendsAllOff)
{
    open();
    // Counts a second opening without making a second window: the count goes from 1 to 2, and the
    // close brings it back to 1.
    ++hg::gintOpenChildren;
    // Text that must be gone afterwards, which proves that the close writes the panel even though
    // the count has not reached 0.
    frame.setStatusPanelText(1, QStringLiteral("stale"));
    frame.closeActive();
    EXPECT_EQ(hg::gintOpenChildren, 1);
    EXPECT_TRUE(frame.isToolbarBandVisible());
    // Against the mask at opening, the second and ninth digits have dropped to 0.
    EXPECT_EQ(frame.masks.last(), QStringLiteral("001001010"));
    EXPECT_EQ(frame.statusPanelText(1), QStringLiteral("Press Ctrl-O to open the Open file box"));
}

}  // namespace
