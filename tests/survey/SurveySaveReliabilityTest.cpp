// A save is all or nothing: a refused draft, a process killed inside it, a database locked by
// another program.
#include <QProcess>
#include <QSqlQuery>

#include "OtherProgram.h"
#include "SurveySaveFixture.h"

namespace hg::test {
namespace {

// Adds one prepared state to the common save fixture: a save that begins well and fails partway.
// The survey row and the Daily draft can be written, and the Final draft then clashes with the
// Daily one.
template <class Kind>
class SurveySaveReliability : public SurveySaveTest<Kind> {
protected:
    // The survey saved, its cargo changed, and new Daily and Final drafts of the same date and
    // time calculated; the Final tab is on show.
    void prepareDuplicateDrafts()
    {
        this->prepare();
        this->save();
        this->type(this->box("txtCargo"), QStringLiteral("Maize"));
        this->tab();
        // Typing and Calculate act on the draft whose tab is on show, so the tab has to be
        // selected before its readings are typed.
        this->selectTab(1);
        this->typeReadings();
        this->typeDateTime(QStringLiteral("05012005"), QStringLiteral("1000"));
        this->calculate();
        this->selectTab(2);
        this->typeReadings();
        this->typeDateTime(QStringLiteral("05012005"), QStringLiteral("1000"));
        this->calculate();
        // Drops the prompts of the preparation, so that the last prompt a test reads comes from
        // its own save.
        this->msgs.clear();
    }
};
TYPED_TEST_SUITE(SurveySaveReliability, SurveyKinds);

TYPED_TEST(SurveySaveReliability, ARefusedDraftRollsBackTheWholeSaveAndItCanBeSavedAgain)
{
    this->prepareDuplicateDrafts();
    this->save();
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("You are trying to update two or more drafts with same Date & Time.\n\n"
                                                 "Please correct it and try again."));
    // Maize had been typed before this save. Wheat still in the row shows that the survey's update
    // was undone together with the drafts.
    EXPECT_EQ(this->db.scalar(QStringLiteral("SELECT Cargo FROM DraftParticulars")).toString(), QStringLiteral("Wheat"));
    // The one row left is the Initial draft of the first save.
    EXPECT_EQ(this->count(QStringLiteral("DraftDetails")), 1);
    auto* f = this->form;
    EXPECT_TRUE(f->IsDirty());
    EXPECT_EQ(f->RecordID(), 1);
    EXPECT_EQ(f->HasParticulars(), 1);
    // The Daily draft was written before the Final one failed: it is still a new draft.
    for (clsDraft* d : {&f->oDailyDraft(), &f->oFinalDraft()}) {
        // After a save that goes through, a draft reads false, 1 and true here. Marks set too
        // early would let the window take a rolled back draft for a stored one.
        EXPECT_TRUE(d->ToSave());
        EXPECT_EQ(d->DraftMode(), 0);
        EXPECT_FALSE(d->HasRecord());
    }

    // Moves one of the two clashing drafts from 10:00 to 10:05, which is enough to tell them
    // apart.
    this->typeDateTime(QStringLiteral("05012005"), QStringLiteral("1005"));
    this->calculate();
    this->save();
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("Record/s updated successfully."));
    EXPECT_EQ(this->db.scalar(QStringLiteral("SELECT Cargo FROM DraftParticulars")).toString(), QStringLiteral("Maize"));
    // The Initial draft from the first save, plus the Daily and Final drafts from this one.
    EXPECT_EQ(this->count(QStringLiteral("DraftDetails")), 3);
    EXPECT_EQ(f->oDailyDraft().DraftMode(), 1);
    EXPECT_TRUE(f->oFinalDraft().HasRecord());
}

TYPED_TEST(SurveySaveReliability, ALockedDatabaseFailsTheSaveInPlainWordsAndLosesNothing)
{
    this->prepare();
    OtherProgram other(this->db.path());
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without changing a row, and holds it
    // until the transaction ends. An empty string from exec means the statement worked.
    ASSERT_EQ(other.exec(QStringLiteral("BEGIN IMMEDIATE")), QString());
    this->save();
    EXPECT_EQ(this->msgs.last().title, QStringLiteral("HullGaugeVex10004"));
    // The comparison covers the beginning of the prompt; the text after it is left open.
    EXPECT_TRUE(this->lastPrompt().startsWith(QStringLiteral("An internal error has occured while updating draft/s\n"
                                                             "The database is busy in another program: close it there, or wait, and try again.")));
    auto* f = this->form;
    // The window must still look like one that was never saved: no survey row, -1 for the record
    // number, and the draft still marked for saving.
    EXPECT_EQ(f->HasParticulars(), 0);
    EXPECT_EQ(f->RecordID(), -1);
    EXPECT_TRUE(f->IsDirty());
    EXPECT_TRUE(f->oInitDraft().ToSave());

    // Closing offers the save, which fails the same way: the window stays open.
    this->msgs.answer(vbYes);
    this->frame.closeActive();
    EXPECT_EQ(this->msgs.last().title, TypeParam::closeFailureTitle());
    EXPECT_EQ(this->frame.ChildCount(), 1);

    // Closing the connection ends its open transaction and frees the lock. Nothing is typed or
    // calculated again before the next save, so the data saved is what the window kept through
    // both failures.
    other.close();
    this->save();
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("Record/s updated successfully."));
    EXPECT_EQ(this->count(QStringLiteral("DraftDetails")), 1);
    // The failed attempts used up no number: the first survey stored is still record 1.
    EXPECT_EQ(f->RecordID(), 1);
}

using SurveyCrashTest = SurveySaveTest<LoadingSurvey>;

TEST_F(SurveyCrashTest, AProcessKilledInsideASaveLeavesNothingOfItAndTheRestIntact)
{
    prepare();
    save();
    // Read from the file before the child runs, as the figure the stored draft must still have
    // after each crash.
    const QVariant net = db.scalar(QStringLiteral("SELECT NetDisplacement FROM DraftDetails WHERE RecordID = 1"));
    for (const char* point : {"after-header", "after-draft"}) {
        SCOPED_TRACE(point);
        QProcess child;
        child.start(QStringLiteral(HG_SAVE_AND_DIE), {db.path(), QString::fromLatin1(point), QString::number(shipId)});
        ASSERT_TRUE(child.waitForFinished(30000));
        // Proves that the child died. Had it ended normally, the checks below would say nothing
        // about an interrupted save.
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

        Connection reopened;
        reopened.open(db.connectionString());
        {
            // The query lives in a block of its own, so that it is gone before its connection is
            // closed.
            QSqlQuery q(reopened.database());
            ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
            EXPECT_EQ(q.value(0).toString(), QStringLiteral("ok"));
            ASSERT_TRUE(q.exec(QStringLiteral("SELECT count(*), min(RecordID), max(RecordID) FROM DraftParticulars")) && q.next());
            // One row with 1 as its highest number: the survey saved above is there and the
            // child's is not.
            EXPECT_EQ(q.value(0).toInt(), 1);
            EXPECT_EQ(q.value(2).toInt(), 1);
            ASSERT_TRUE(q.exec(QStringLiteral("SELECT count(*), max(NetDisplacement) FROM DraftDetails")) && q.next());
            EXPECT_EQ(q.value(0).toInt(), 1);
            // With a single row, max() is that row's own value, so this compares the stored draft
            // itself.
            EXPECT_EQ(q.value(1), net);
        }
        reopened.close();
    }
    // The program goes on saving on the same file.
    type(box("txtCargo"), QStringLiteral("Maize"));
    tab();
    save();
    EXPECT_EQ(lastPrompt(), QStringLiteral("Record/s updated successfully."));
}

}  // namespace
}  // namespace hg::test
