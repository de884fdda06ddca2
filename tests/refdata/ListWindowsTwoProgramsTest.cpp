// Two copies of the program on one file: the port and deduction-item windows save or delete a row
// only while it holds what they read. Another copy's change or deletion is not written over, and
// the user is told so; after picking the row again the same save goes through.
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "DataList.h"
#include "FakeMdiFrame.h"
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "frmDeductionMaster.h"
#include "frmPortMaster.h"
#include "mdlGlobalDeclarations.h"

using namespace hg;
using namespace hg::test;

namespace {

// The middle of both failure prompts, after the window's own sentence and before the reason.
// Prompts are compared whole, so every blank line and full stop here counts.
const QString kContactUs = QStringLiteral("\n\nPlease contact us with the error no. on the titlebar of this dialog box.\n\n");

// Holds what differs between the two windows, so one test body can drive both. The table, key and
// column names are pasted into the SQL text, because a bound parameter can stand for a value but
// not for an identifier.
struct ListWindow {
    const char* name;
    std::function<DataListWindow*(FakeMdiFrame&)> open;
    const char* box;
    QString table, key, column;
    // thisRow is written as it stands inside a sentence. The test capitalises it where it opens
    // one, so "this port" becomes "This port".
    QString thisRow, pickAgain;
    // The window asks before a pick drops what was typed.
    bool asksBeforePick;
};

enum class OtherCopy { Changes, Deletes };
enum class Command { Save, Delete };

// Runs two windows, two kinds of outside change and two commands, eight cases in all. In each the
// window reads a row, the row changes behind its back, the command is refused, and then the way
// out that the message offers is tried. The outside change must come after the pick, or the window
// would simply read the new state.
TEST(ListWindowsTwoPrograms, ARowChangedOrDeletedByAnotherCopyIsNotWrittenOverAndSavesAfterPickingItAgain)
{
    const ListWindow windows[] = {
        {"ports", [](FakeMdiFrame& f) { return static_cast<DataListWindow*>(f.open<frmPortMaster>()); }, "txtPortName",
         QStringLiteral("Port"), QStringLiteral("PortID"), QStringLiteral("PortName"), QStringLiteral("this port"),
         QStringLiteral("Please pick the port in the list again."), true},
        {"deduction items", [](FakeMdiFrame& f) { return static_cast<DataListWindow*>(f.open<frmDeductionMaster>()); },
         "txtItemName", QStringLiteral("DeductionMaster"), QStringLiteral("ItemID"), QStringLiteral("ItemName"),
         QStringLiteral("this item"), QStringLiteral("Please pick the item in the list again."), false},
    };
    for (const ListWindow& w : windows) {
        for (const OtherCopy other : {OtherCopy::Changes, OtherCopy::Deletes}) {
            for (const Command command : {Command::Save, Command::Delete}) {
                // The same checks run for eight cases, so a failure needs the case's name beside
                // it, such as "ports, changed, save". A failed ASSERT leaves the whole function,
                // and the cases after it do not run.
                SCOPED_TRACE(std::string(w.name) + (other == OtherCopy::Changes ? ", changed" : ", deleted") +
                             (command == Command::Save ? ", save" : ", delete"));
                // These are built anew for each case and destroyed in reverse order: the frame
                // goes first, while the scripted messages and the database still exist.
                TestDatabase db;
                db.openShared();
                ScriptedMessages msgs;
                FakeMdiFrame frame;
                db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES ('Alpha')").arg(w.table, w.column));
                // Reads back the key of the row just added, taking it to be the highest in the
                // table. The key stays valid for lookups when the name changes.
                const int id = db.scalar(QStringLiteral("SELECT max(%1) FROM %2").arg(w.key, w.table)).toInt();
                // Looks the row up by key, so it finds the row under whatever name it now has. An
                // invalid value means that the row is gone.
                const auto stored = [&] {
                    return db.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(w.column, w.table, w.key), {id});
                };
                // Counts by exact spelling: the binary collation keeps "ALPHA" from matching
                // "Alpha", whatever collation the column has.
                const auto named = [&](const QString& name) {
                    return db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ? COLLATE BINARY").arg(w.table, w.column),
                                     {name}).toInt();
                };

                DataListWindow* window = w.open(frame);
                auto* box = window->findChild<QLineEdit*>(QString::fromLatin1(w.box));
                auto* list = window->findChild<DataList*>();
                ASSERT_TRUE(box && list);
                // The pick makes the window read "Alpha", which is the state its later save or
                // delete is held against.
                ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("Alpha")));

                // The other copy, on a connection of its own; its case-only change counts too.
                if (other == OtherCopy::Changes)
                    db.exec(QStringLiteral("UPDATE %1 SET %2 = 'ALPHA' WHERE %3 = ?").arg(w.table, w.column, w.key), {id});
                else
                    db.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(w.table, w.key), {id});

                const QString notDone =
                    command == Command::Save ? QStringLiteral("Nothing of this save was stored; what you typed is still in the window.")
                                             : QStringLiteral("Nothing was deleted.");
                const QString thisRow = w.thisRow.left(1).toUpper() + w.thisRow.mid(1);
                // There are three wordings for four combinations, since a changed row differs only
                // in the notDone part. For ports, changed and saved, the text is "This port has
                // been changed since it was shown here. Nothing of this save was stored; what you
                // typed is still in the window.", followed by the request to pick again.
                const QString words =
                    other == OtherCopy::Changes
                        ? QStringLiteral("%1 has been changed since it was shown here. %2\n\n%3").arg(thisRow, notDone, w.pickAgain)
                    : command == Command::Save
                        ? QStringLiteral("%1 has been deleted since it was shown here. %2\n\nSave adds it as a new record.")
                              .arg(thisRow, notDone)
                        : QStringLiteral("%1 has been deleted since it was shown here.\n\nIt is no longer in the list.").arg(thisRow);
                msgs.clear();
                if (command == Command::Save) {
                    // End drops any selection and puts the cursor last, so the typing is appended:
                    // "Alpha" becomes "Alpha Bay".
                    QTest::keyClick(box, Qt::Key_End);
                    QTest::keyClicks(box, QStringLiteral(" Bay"));
                    msgs.answer(vbYes);
                    ASSERT_TRUE(frame.command("RSave"));
                    // The number in the title tells the failures apart: 10016 for a save, 10017
                    // for a delete.
                    EXPECT_EQ(msgs.last().title, QStringLiteral("HullGaugeVex-10016"));
                    EXPECT_EQ(msgs.last().prompt,
                              QStringLiteral("A serious error has occured while saving the current record.") + kContactUs + words);
                    EXPECT_EQ(box->text(), QStringLiteral("Alpha Bay"));
                } else {
                    msgs.answer(vbYes);
                    ASSERT_TRUE(frame.command("RDelete"));
                    EXPECT_EQ(msgs.last().title, QStringLiteral("HullGaugeVex-10017"));
                    EXPECT_EQ(msgs.last().prompt,
                              QStringLiteral("A serious error has occured while deleting the current record.") + kContactUs + words);
                }
                // The same mode is expected after each refusal. It matters most for a deleted row,
                // where the next Save must ask to add and not to update.
                EXPECT_EQ(window->EditMode(), 0);
                // The other copy's row is as it left it; the list shows the rows as stored.
                if (other == OtherCopy::Changes) {
                    EXPECT_EQ(stored().toString(), QStringLiteral("ALPHA"));
                    // The list must have been read again after the refusal, as the window was
                    // opened while the row was still "Alpha".
                    EXPECT_TRUE(FakeMdiFrame::texts(list).contains(QStringLiteral("ALPHA")));
                    EXPECT_FALSE(FakeMdiFrame::texts(list).contains(QStringLiteral("Alpha")));
                } else {
                    EXPECT_FALSE(stored().isValid());
                    EXPECT_FALSE(FakeMdiFrame::texts(list).contains(QStringLiteral("Alpha"), Qt::CaseInsensitive));
                    // Nothing is left to pick: the typed name is added as a new row.
                    if (command == Command::Save) {
                        // Clearing first makes the front message the question of this second save,
                        // not one left from the refused save.
                        msgs.clear();
                        msgs.answer(vbYes);
                        ASSERT_TRUE(frame.command("RSave"));
                        EXPECT_EQ(msgs.messages().front().prompt, QStringLiteral("Are you sure you want to add a new record ?"));
                        EXPECT_EQ(msgs.last().prompt, QStringLiteral("One record has been added successfully."));
                        EXPECT_EQ(named(QStringLiteral("Alpha Bay")), 1);
                    }
                    continue;
                }

                // Picked again, the row shows as stored and the same command goes through.
                msgs.clear();
                // Only a refused save leaves typed text in the box. No drops "Alpha Bay", so that
                // the pick can show the row as stored.
                if (command == Command::Save && w.asksBeforePick) msgs.answer(vbNo);
                ASSERT_TRUE(FakeMdiFrame::click(list, QStringLiteral("ALPHA")));
                EXPECT_EQ(box->text(), QStringLiteral("ALPHA"));
                msgs.clear();
                msgs.answer(vbYes);
                if (command == Command::Save) {
                    QTest::keyClick(box, Qt::Key_End);
                    QTest::keyClicks(box, QStringLiteral(" Bay"));
                    ASSERT_TRUE(frame.command("RSave"));
                    EXPECT_EQ(msgs.last().prompt, QStringLiteral("One record has been updated successfully."));
                    // The row is read by its old key, so this also shows that the save updated
                    // that row and did not add another: "ALPHA" plus " Bay".
                    EXPECT_EQ(stored().toString(), QStringLiteral("ALPHA Bay"));
                } else {
                    ASSERT_TRUE(frame.command("RDelete"));
                    EXPECT_EQ(msgs.last().prompt, QStringLiteral("One record has been deleted successfully."));
                    EXPECT_FALSE(stored().isValid());
                }
            }
        }
    }
}

}  // namespace
