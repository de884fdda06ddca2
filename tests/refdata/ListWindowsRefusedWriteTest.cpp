// The port and deduction-item windows write through a data control of their own: a database that
// refuses the write says why, keeps the typing and stores nothing, and the same Save goes through
// once the cause is gone.
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "DataList.h"
#include "FakeMdiFrame.h"
#include "HeldAfterCommit.h"
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "WriteRefusal.h"
#include "frmDeductionMaster.h"
#include "frmPortMaster.h"
#include "mdlGlobalDeclarations.h"

using namespace hg;
using namespace hg::test;

namespace {

// Makes the window's dataControl public, so that a test can reach the very connection the window
// writes through.
template <class Window>
class Probe : public Window {
public:
    using Window::dataControl;
};

// One window under test with what differs between the windows. The table and column are put into
// the SQL text, since names cannot be bound as parameters; the values are bound.
struct ListWindow {
    const char* name;
    // Opens the window; gives it and the connection it writes through.
    std::function<DataListWindow*(FakeMdiFrame&, Connection*&)> open;
    // The object name of the line edit, by which findChild looks it up.
    const char* box;
    QString table, column;
};

// Hands back the connection through writer, a reference to the caller's pointer. It points to the
// connection of the window's data control, so it must not be used after that is gone.
template <class Window>
DataListWindow* openProbe(FakeMdiFrame& frame, Connection*& writer)
{
    auto* window = frame.open<Probe<Window>>();
    writer = &window->dataControl().connection();
    return window;
}

TEST(ListWindowsRefusedWrite, SaysWhyKeepsTheTypingAndSavesOnceTheCauseIsGone)
{
    const ListWindow windows[] = {
        {"ports", openProbe<frmPortMaster>, "txtPortName", QStringLiteral("Port"), QStringLiteral("PortName")},
        {"deduction items", openProbe<frmDeductionMaster>, "txtItemName", QStringLiteral("DeductionMaster"),
         QStringLiteral("ItemName")},
    };
    for (const ListWindow& w : windows) {
        // Each refusal starts with a new database, message script and frame, so nothing imposed or
        // stored in one case reaches the next.
        for (const RefusalCase& r : kRefusals) {
            SCOPED_TRACE(std::string(w.name) + ", " + r.name);
            TestDatabase db;
            db.openShared();
            ScriptedMessages msgs;
            FakeMdiFrame frame;
            // Asks the database and not the window, so it tells what was stored whatever the
            // window shows.
            const auto count = [&](const QString& value) {
                return db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(w.table, w.column), {value}).toInt();
            };
            // Longer than any filler row: it needs a page of its own when the table is full.
            const QString typed = QStringLiteral("Port Louis de la Bourdonnais");
            // The filler rows go in before the window opens, so they already belong to the list
            // that is compared later. The typed name has 28 characters, while the fillers are
            // short numbers.
            if (r.refusal == Refusal::DiskFull)
                ImposedRefusal::fillUp(gcnDatabase, w.table, typed.size(), [&](int i) {
                    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(w.table, w.column), {QString::number(i)});
                });
            Connection* writer = nullptr;
            DataListWindow* window = w.open(frame, writer);
            auto* box = window->findChild<QLineEdit*>(QString::fromLatin1(w.box));
            ASSERT_NE(box, nullptr);
            auto* list = window->findChild<DataList*>();
            ASSERT_NE(list, nullptr);
            // Taken before the Save, to show that a refused write leaves the list as it was.
            const QStringList listed = FakeMdiFrame::texts(list);
            QTest::keyClicks(box, typed);
            // Imposed only after the window has opened and the name is typed, so that the refusal
            // meets the write and not the loading of the list.
            ImposedRefusal refusal(r.refusal, *writer, db.path());
            // The answer has to be queued before the command, because the question comes up while
            // RSave is running.
            msgs.answer(vbYes);
            ASSERT_TRUE(frame.command("RSave"));
            ASSERT_GE(msgs.count(), 1);
            EXPECT_EQ(msgs.last().title, QStringLiteral("HullGaugeVex-10016"));
            EXPECT_EQ(msgs.last().prompt, QStringLiteral("A serious error has occured while saving the current record.\n\n"
                                                         "Please contact us with the error no. on the titlebar of this dialog box.\n\n") +
                                              r.words);
            EXPECT_EQ(box->text(), typed);
            EXPECT_EQ(FakeMdiFrame::texts(list), listed);
            // Lifted before the count, so that the count reads a database which no longer refuses
            // anything.
            refusal.lift();
            EXPECT_EQ(count(typed), 0);

            // Nothing is typed again: the second Save uses the text still in the box, and a count
            // of 1 shows that the refused attempt left no row behind.
            msgs.clear();
            msgs.answer(vbYes);
            ASSERT_TRUE(frame.command("RSave"));
            EXPECT_EQ(msgs.last().prompt, QStringLiteral("One record has been added successfully."));
            EXPECT_EQ(count(typed), 1);
        }
    }
}

// The file is taken by another program the moment an add, a change or a delete has committed, so
// that the list cannot be read back: the write is reported done, saying that the list is read
// again at the next command; a second Save stores nothing twice; the next command shows the list.
TEST(ListWindowsRefusedWrite, AWriteHeldRightAfterItsCommitIsReportedDoneAndStoredOnce)
{
    const ListWindow windows[] = {
        {"ports", openProbe<frmPortMaster>, "txtPortName", QStringLiteral("Port"), QStringLiteral("PortName")},
        {"deduction items", openProbe<frmDeductionMaster>, "txtItemName", QStringLiteral("DeductionMaster"),
         QStringLiteral("ItemName")},
    };
    // The trace shows these as numbers: 0 for Add, 1 for Change, 2 for Delete.
    enum class Write { Add, Change, Delete };
    for (const ListWindow& w : windows) {
        for (const Write write : {Write::Add, Write::Change, Write::Delete}) {
            SCOPED_TRACE(std::string(w.name) + ", " + std::to_string(static_cast<int>(write)));
            TestDatabase db;
            db.openShared();
            ScriptedMessages msgs;
            FakeMdiFrame frame;
            // Stored before the window opens, so that Alpha is in the list to be clicked for a
            // change or a delete.
            db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES ('Alpha')").arg(w.table, w.column));
            const auto count = [&](const QString& value) {
                return db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(w.table, w.column), {value}).toInt();
            };
            Connection* writer = nullptr;
            DataListWindow* window = w.open(frame, writer);
            auto* box = window->findChild<QLineEdit*>(QString::fromLatin1(w.box));
            auto* list = window->findChild<DataList*>();
            ASSERT_TRUE(box && list);
            // Choosing a row makes the next Save an update of it; without a choice the Save adds a
            // row.
            if (write != Write::Add) {
                ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("Alpha")));
            }
            if (write != Write::Delete) {
                // The new name must replace what is in the box; typed after a loaded Alpha it
                // would give a joined name.
                box->selectAll();
                QTest::keyClicks(box, QStringLiteral("Bravo"));
            }
            // Set up after the row is chosen and the name typed, so that the first commit on this
            // connection is the one under test.
            HeldAfterCommit held(*writer, db.path());
            msgs.clear();
            msgs.answer(vbYes);
            ASSERT_TRUE(frame.command(write == Write::Delete ? "RDelete" : "RSave"));
            // Shows that the file really was taken after the commit; otherwise the checks below
            // would not be about a held file.
            EXPECT_TRUE(held.held());
            // Released before the counts, which have to read the same file.
            held.release();
            const QString done = write == Write::Add      ? QStringLiteral("One record has been added successfully.")
                                 : write == Write::Change ? QStringLiteral("One record has been updated successfully.")
                                                          : QStringLiteral("One record has been deleted successfully.");
            EXPECT_EQ(msgs.last().prompt, done + kListNotReadAgain);
            EXPECT_EQ(msgs.last().title, QStringLiteral("HullGaugeVex"));
            // An add leaves Bravo and Alpha, a change leaves Bravo alone, and a delete leaves
            // neither.
            EXPECT_EQ(count(QStringLiteral("Bravo")), write == Write::Delete ? 0 : 1);
            EXPECT_EQ(count(QStringLiteral("Alpha")), write == Write::Add ? 1 : 0);
            // The box is emptied although the list could not be read back, so the second Save
            // finds no typed name to store.
            EXPECT_EQ(box->text(), QString());

            // Saving again stores nothing twice; the next command shows the list as stored.
            msgs.clear();
            msgs.answer(vbYes);
            ASSERT_TRUE(frame.command("RSave"));
            EXPECT_EQ(count(QStringLiteral("Bravo")), write == Write::Delete ? 0 : 1);
            // RNew is the next command, the point at which the list has to be read again.
            ASSERT_TRUE(frame.command("RNew"));
            // Built in alphabetical order, Alpha before Bravo, to match the sorted list it is
            // compared with.
            QStringList expected;
            if (write == Write::Add) expected << QStringLiteral("Alpha");
            if (write != Write::Delete) expected << QStringLiteral("Bravo");
            QStringList listed = FakeMdiFrame::texts(list);
            // Keeps only the two names this test writes, so any other row in the list has no
            // bearing on the result.
            listed.removeIf([&](const QString& t) { return t != QStringLiteral("Alpha") && t != QStringLiteral("Bravo"); });
            listed.sort();
            EXPECT_EQ(listed, expected);
        }
    }
}

}  // namespace
