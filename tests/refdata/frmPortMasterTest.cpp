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

const QString kTitle = QStringLiteral("HullGaugeVex");
const QString kAdd = QStringLiteral("Are you sure you want to add a new record ?");
const QString kUpdate = QStringLiteral("Are you sure to update the current record ?");
const QString kDeleteQuestion = QStringLiteral(
    "Deletion of this port will also delete all the ships and drafts corresponding to it.\n\n"
    "Are you sure to delete the selected port ?");

class PortMasterTest : public ::testing::Test {
protected:
    void SetUp() override { db.openShared(); }

    frmPortMaster* open()
    {
        form = frame.open<frmPortMaster>();
        name = form->findChild<QLineEdit*>(QStringLiteral("txtPortName"));
        city = form->findChild<QLineEdit*>(QStringLiteral("txtCity"));
        country = form->findChild<QLineEdit*>(QStringLiteral("txtCountry"));
        list = form->findChild<hg::DataList*>(QStringLiteral("dlstPortMaster"));
        return form;
    }
    void type(QLineEdit* box, const QString& text)
    {
        box->clear();
        QTest::keyClicks(box, text);
    }
    int ports() { return db.scalar(QStringLiteral("SELECT count(*) FROM Port")).toInt(); }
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
    db.exec(QStringLiteral("INSERT INTO Port (PortName) VALUES ('Lone Rock')"));
    open();
    ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("Durban")));
    EXPECT_EQ(name->text(), QStringLiteral("Durban"));
    EXPECT_EQ(country->text(), QStringLiteral("South Africa"));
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
    struct Case {
        int answer;
        QString nextQuestion;
    };
    for (const Case& c : {Case{hg::vbNo, kUpdate}, Case{hg::vbCancel, kAdd}}) {
        SCOPED_TRACE(c.answer);
        open();
        ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("Durban")));
        type(name, QStringLiteral("Port Natal"));
        msgs.clear();
        msgs.answer(c.answer);
        frame.command("RSave");
        ASSERT_EQ(msgs.count(), 1);
        EXPECT_EQ(msgs.last().prompt, kUpdate);
        EXPECT_EQ(msgs.last().style, hg::vbYesNoCancel + hg::vbQuestion);
        EXPECT_EQ(name->text(), QStringLiteral("Port Natal"));
        EXPECT_EQ(city->text(), QStringLiteral("Durban"));
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT PortName FROM Port")).toString(), QStringLiteral("Durban"));

        msgs.answer(hg::vbNo);
        frame.command("RSave");
        EXPECT_EQ(msgs.last().prompt, c.nextQuestion);
        frame.closeActive();
    }
}

TEST_F(PortMasterTest, CancelledUpdateIsAddedByTheNextSave)
{
    db.addPort(QStringLiteral("Durban"), QStringLiteral("Durban"), QStringLiteral("RSA"));
    open();
    ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("Durban")));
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
    db.exec(QStringLiteral("INSERT INTO DraftParticulars (RecordID, ShipID, VoyageID, PortID, Cargo, IsLoading) VALUES "
                           "(1, ?, 'V1', ?, 'Coal', 1), (2, ?, 'V2', ?, 'Ore', 0)"),
            {other, durban, other, santos});
    db.exec(QStringLiteral("INSERT INTO DraftDetails (DraftID, RecordID, DraftType, \"DateTime\") VALUES (1, 1, 0, 202401010800), (2, 2, 0, 202401010900)"));
    db.exec(QStringLiteral("INSERT INTO DeductionTrans (DraftID, ItemID, Quantity) VALUES (1, 2, 10), (2, 2, 20)"));
    open();
    ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("Durban")));

    msgs.answer(hg::vbNo);
    QTest::keyClick(list, Qt::Key_Delete);
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.last().prompt, kDeleteQuestion);
    EXPECT_EQ(msgs.last().style, hg::vbYesNo + hg::vbQuestion + hg::vbDefaultButton2);
    EXPECT_EQ(ports(), 3);

    msgs.answer(hg::vbYes);
    QTest::keyClick(list, Qt::Key_Delete);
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
    ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("Cork")));
    msgs.answer(hg::vbYes);
    frame.command("RDelete");
    EXPECT_EQ(FakeMdiFrame::texts(list), (QStringList{"antwerp", "Bremen", "Durban", "Santos"}));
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
    hg::gcnDatabase.execute(QStringLiteral("INSERT INTO TipOfDay (Tip) VALUES ('held')"));

    type(name, QStringLiteral("Santos"));
    msgs.answer(hg::vbYes);
    frame.command("RSave");
    ASSERT_EQ(msgs.count(), 2);
    EXPECT_EQ(msgs.last().title, QStringLiteral("HullGaugeVex-10016"));
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("A serious error has occured while saving the current record.\n\n"
                                                 "Please contact us with the error no. on the titlebar of this dialog box."));
    EXPECT_EQ(msgs.last().style, hg::vbExclamation + hg::vbOKOnly);
    EXPECT_EQ(FakeMdiFrame::texts(list), QStringList{"Durban"});
    EXPECT_EQ(name->text(), QStringLiteral("Santos"));

    ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("Durban")));
    msgs.answer(hg::vbYes);
    frame.command("RDelete");
    EXPECT_EQ(msgs.last().title, QStringLiteral("HullGaugeVex-10017"));
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("A serious error has occured while deleting the current record.\n\n"
                                                 "Please contact us with the error no. on the titlebar of this dialog box."));
    EXPECT_EQ(FakeMdiFrame::texts(list), QStringList{"Durban"});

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

TEST_F(PortMasterTest, ClosingTheLastChildTurnsEveryCommandOff)
{
    open();
    ASSERT_TRUE(frame.isToolbarBandVisible());
    frame.closeActive();
    EXPECT_EQ(hg::gintOpenChildren, 0);
    EXPECT_FALSE(frame.isToolbarBandVisible());
    EXPECT_EQ(frame.statusPanelText(1), QStringLiteral("Press Ctrl-O to open the Open file box"));
    for (int position : {1, 2, 4, 5, 7, 9}) EXPECT_FALSE(frame.enabled(position)) << position;
    EXPECT_EQ(msgs.count(), 0);
}

// Opened twice, closed once: the count stays up and the band with it, but the commands go off.
TEST_F(PortMasterTest, ClosingAfterOpeningTwiceKeepsTheBandButSendsAllOff)
{
    open();
    ++hg::gintOpenChildren;
    frame.setStatusPanelText(1, QStringLiteral("stale"));
    frame.closeActive();
    EXPECT_EQ(hg::gintOpenChildren, 1);
    EXPECT_TRUE(frame.isToolbarBandVisible());
    EXPECT_EQ(frame.masks.last(), QStringLiteral("001001010"));
    EXPECT_EQ(frame.statusPanelText(1), QStringLiteral("Press Ctrl-O to open the Open file box"));
}

}  // namespace
