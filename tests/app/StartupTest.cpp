/*
 * Runs Main against temporary database folders and checks what each way of starting or ending the
 * program leaves behind: the messages shown, the main window and the shared connection
 * gcnDatabase. The window and the connection are global, so every test begins and ends by
 * resetting them. Main does not return while a modal start screen is up, so a test that expects
 * one queues its answer first and only then calls Main.
 */
#include <QFile>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "Connection.h"
#include "MsgBox.h"
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "mdlMain.h"

using namespace hg;
using namespace hg::test;

namespace {

class Startup : public ::testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }
    void TearDown() override
    {
        // The window goes while its connection is still open, because closing the main window can
        // roll back a transaction on it.
        UnloadMainWindow();
        gcnDatabase.close();
        ResetProgramState();
    }

    // Queues a click on Continue for the next modal window. Call it before the step that opens the
    // start screen, once for each opening, whether that step is Main or the Help About item.
    void PressContinue()
    {
        WhenModalShows([](QWidget* modal) {
            // A failed ASSERT leaves only this lambda, not the test, but that is enough to keep
            // the null pointer from being used below.
            ASSERT_NE(modal, nullptr);
            EXPECT_EQ(modal->objectName(), QStringLiteral("frmAbout"));
            modal->findChild<QPushButton*>(QStringLiteral("cmdContinue"))->click();
        });
    }

    // As a fixture member it outlives TearDown, so it is still there while the window and
    // connection are shut down.
    ScriptedMessages messages;
};

TEST_F(Startup, MissingDatabaseShowsItsMessageOpensNoWindowAndCreatesNoFile)
{
    QTemporaryDir empty;
    bool modalShown = false;
    // Queued before Main so that it fires inside the event loop of any modal window that appears.
    // Closing that window lets Main return, and the test then fails on modalShown instead of
    // hanging.
    QTimer::singleShot(0, qApp, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modalShown = true;
            modal->close();
        }
    });
    EXPECT_FALSE(Main(empty.path()));
    // When Main runs no event loop the timer is still pending. It has to fire here, while
    // modalShown, which it holds by reference, is in scope.
    QCoreApplication::processEvents();

    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().prompt, QStringLiteral("Unable to find database...!"));
    EXPECT_EQ(messages.last().title, QStringLiteral("HullGaugeVex"));
    EXPECT_EQ(messages.last().style, vbCritical + vbOKOnly);
    EXPECT_FALSE(modalShown);
    EXPECT_EQ(frmMDI::instance(), nullptr);
    EXPECT_FALSE(gcnDatabase.isOpen());
    // An open that creates a missing file would leave an HG.dat behind.
    EXPECT_FALSE(QFile::exists(empty.filePath(QStringLiteral("HG.dat"))));
}

// HG.dat is there but cannot be used: the message says why, so the user can act.
TEST_F(Startup, ADatabaseThatIsThereButUnusableSaysWhy)
{
    struct Case {
        const char* name;
        bool locked;
        QByteArray contents;  // written over HG.dat when not locked
        QString cause;
    };
    const Case cases[] = {
        {"locked by another program", true, {},
         QStringLiteral("The database is busy in another program: close it there, or wait, and try again.")},
        {"another kind of file", false, QByteArray("Not a database at all.\n").repeated(100),
         QStringLiteral("The file is not a HullGaugeVex database.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder is shared by both cases; without this the second would count two messages.
        messages.clear();
        TestDatabase db;
        // Declared outside the branch so that its lock lasts until Main has returned. It is
        // destroyed before db, whose file it holds open.
        Connection other;
        if (c.locked) {
            other.open(db.connectionString());
            other.execute(QStringLiteral("BEGIN EXCLUSIVE"));
        } else {
            QFile file(db.path());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.contents);
        }
        EXPECT_FALSE(Main(db.folder()));
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().prompt, QStringLiteral("Unable to find database...!\n\n") + c.cause);
        EXPECT_EQ(messages.last().title, QStringLiteral("HullGaugeVex"));
        EXPECT_EQ(messages.last().style, vbCritical + vbOKOnly);
        EXPECT_EQ(frmMDI::instance(), nullptr);
        EXPECT_FALSE(gcnDatabase.isOpen());
    }
}

TEST_F(Startup, AnyOtherFailureShowsTheInternalErrorMessage)
{
    TestDatabase db;
    db.openShared();  // a second open is refused with an error that is not the general failure
    EXPECT_FALSE(Main(db.folder()));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().prompt, QStringLiteral("An internal error has occured.\n\nPlease contact us with the error no. mentioned on the titlebar of this dialog box"));
    // The number after the program name is the error number that the prompt asks the user to
    // quote.
    EXPECT_EQ(messages.last().title, QStringLiteral("HullGaugeVex-10200"));
    EXPECT_EQ(messages.last().style, vbCritical + vbOKOnly);
    EXPECT_EQ(frmMDI::instance(), nullptr);
}

TEST_F(Startup, ContinueOpensTheTipOrTheMainWindowAloneBySetting)
{
    // A null stored value means the setting is never written, and the tip is then expected just as
    // for "1".
    struct Case { const char* stored; bool tip; };
    const Case cases[] = {{nullptr, true}, {"1", true}, {"0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "no setting");
        // SetUp runs once for the whole loop, so each case resets the state itself.
        ResetProgramState();
        if (c.stored)
            SaveSetting(AppName(), QStringLiteral("Options"), QStringLiteral("Show Tips at Startup"), QLatin1String(c.stored));
        TestDatabase db;
        PressContinue();
        ASSERT_TRUE(Main(db.folder()));

        frmMDI* frame = frmMDI::instance();
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->isVisible());
        EXPECT_EQ(frame->windowTitle(), QStringLiteral("HullGaugeVex"));
        EXPECT_TRUE(gcnDatabase.isOpen());
        EXPECT_EQ(OpenTip(frame) != nullptr, c.tip);
        // The tip counts as a child window of the frame, though not in gintOpenChildren.
        EXPECT_EQ(frame->ChildCount(), c.tip ? 1 : 0);
        // The tip takes no part in the protocol.
        EXPECT_EQ(gintOpenChildren, 0);
        EXPECT_FALSE(frame->isToolbarBandVisible());
        EXPECT_EQ(messages.count(), 0);
        // Ends the case as TearDown would: the next Main must find no window, and the connection
        // must be closed before this case's db is destroyed.
        UnloadMainWindow();
        gcnDatabase.close();
    }
}

TEST_F(Startup, StartScreenClosedWithoutContinueEndsTheProgram)
{
    TestDatabase db;
    // Closes the start screen without clicking Continue, so Main must return false and leave
    // neither window nor connection.
    WhenModalShows([](QWidget* modal) { modal->close(); });
    EXPECT_FALSE(Main(db.folder()));
    EXPECT_EQ(frmMDI::instance(), nullptr);
    EXPECT_FALSE(gcnDatabase.isOpen());
}

TEST_F(Startup, HelpAboutContinueReopensTheTipOverTheSameMainWindow)
{
    SaveSetting(AppName(), QStringLiteral("Options"), QStringLiteral("Show Tips at Startup"), QStringLiteral("0"));
    TestDatabase db;
    PressContinue();
    ASSERT_TRUE(Main(db.folder()));
    frmMDI* frame = frmMDI::instance();
    ASSERT_EQ(OpenTip(frame), nullptr);

    // With the setting off, About changes nothing.
    PressContinue();
    frame->findChild<QAction*>(QStringLiteral("mnuHelp(20)"))->trigger();
    EXPECT_EQ(frmMDI::instance(), frame);
    EXPECT_EQ(OpenTip(frame), nullptr);

    // Changed while the program runs, so the tip appears only if About reads the setting afresh
    // and not as it was at startup.
    SaveSetting(AppName(), QStringLiteral("Options"), QStringLiteral("Show Tips at Startup"), QStringLiteral("1"));
    PressContinue();
    frame->findChild<QAction*>(QStringLiteral("mnuHelp(20)"))->trigger();
    EXPECT_EQ(frmMDI::instance(), frame);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_NE(OpenTip(frame), nullptr);
    EXPECT_EQ(frame->ChildCount(), 1);
}

TEST_F(Startup, ClosingTheMainWindowRollsBackAndClosesTheConnection)
{
    SaveSetting(AppName(), QStringLiteral("Options"), QStringLiteral("Show Tips at Startup"), QStringLiteral("1"));
    TestDatabase db;
    PressContinue();
    ASSERT_TRUE(Main(db.folder()));
    // The transaction is left open on purpose, so that the inserted row is still uncommitted when
    // the Exit item closes the window.
    gcnDatabase.beginTrans();
    gcnDatabase.execute(QStringLiteral("INSERT INTO Port (PortName, City, Country) VALUES (?, ?, ?)"),
                        {QStringLiteral("Unsaved"), QStringLiteral("C"), QStringLiteral("K")});

    frmMDI::instance()->findChild<QAction*>(QStringLiteral("mnuFile(18)"))->trigger();
    FlushDeletes();
    EXPECT_EQ(frmMDI::instance(), nullptr);
    EXPECT_FALSE(gcnDatabase.isOpen());
    // gcnDatabase is closed by now, so the count is read through the test database's own access to
    // the file; 0 shows that the row was rolled back.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Port WHERE PortName = ?"), {QStringLiteral("Unsaved")}).toInt(), 0);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(Startup, ClosingWithNoTransactionOpenFailsSilently)
{
    SaveSetting(AppName(), QStringLiteral("Options"), QStringLiteral("Show Tips at Startup"), QStringLiteral("0"));
    TestDatabase db;
    PressContinue();
    ASSERT_TRUE(Main(db.folder()));
    // No transaction was begun, so there is nothing to roll back; the close must still be
    // accepted, close the connection and show no message.
    EXPECT_TRUE(frmMDI::instance()->close());
    FlushDeletes();
    EXPECT_FALSE(gcnDatabase.isOpen());
    EXPECT_EQ(messages.count(), 0);
}

}  // namespace
