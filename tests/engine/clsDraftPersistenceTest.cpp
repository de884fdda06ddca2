/*
 * Saves, fetches and deletes clsDraft objects through gcnDatabase, then reads the tables with
 * plain SQL so that the stored rows are checked apart from the object's own state. A draft is
 * filled with worked-example readings, calculated, and saved under a survey's record number.
 * SaveDraft leaves it marked as new, because the surrounding transaction may still roll back;
 * markSaved then plays the caller's part after a commit. Later saves and deletes depend on that
 * mark, on the ToSave flag and on the row the draft last read or wrote. A return of 1 means
 * success, and other codes tell the failures apart.
 */
#include "EngineFixture.h"
#include "StatusCodes.h"
#include "mdlGlobalDeclarations.h"

using namespace hg;
using namespace hg::test;

class DraftPersistence : public EngineTest {
protected:
    // Gives each test a survey of its own, whose number the tests pass to SaveDraft and GetDraft.
    // The base SetUp runs first because addSurvey relies on the base fixture.
    void SetUp() override
    {
        EngineTest::SetUp();
        recordId = addSurvey();
    }

    // A calculated worked-example draft of the given type at the given date and time.
    std::unique_ptr<clsDraft> makeDraft(qint16 type, const char* date, const char* time)
    {
        auto d = std::make_unique<clsDraft>();
        d->setDraftType(type);
        setWorkedExample(*d);
        d->setHGDate(QString::fromLatin1(date));
        d->setHGTime(QString::fromLatin1(time));
        // One zero among three quantities: item 3 should be dropped on saving, so a stored draft
        // has two deduction rows, 500 + 200 = 700 in total.
        addDeduction(*d, 2, QVariant::fromValue(D("500")));
        addDeduction(*d, 3, QVariant::fromValue(D("0")));
        addDeduction(*d, 26, QVariant::fromValue(D("200")));
        // Needed before a save, since a draft without a net displacement is refused with 10003.
        // EXPECT is used because the ASSERT macros of GoogleTest only work in functions returning
        // void.
        EXPECT_EQ(d->Calculate(0), 0);
        return d;
    }

    // An empty draft of the given type for the survey's ship, as a survey window keeps one.
    std::unique_ptr<clsDraft> emptyDraft(qint16 type)
    {
        auto d = std::make_unique<clsDraft>();
        d->setDraftType(type);
        d->setShipID(shipId);
        return d;
    }

    // What the survey window does to a draft once its save is committed.
    static void markSaved(clsDraft& d)
    {
        // SaveDraft does none of this itself. Without these calls the draft stays in mode 0 and
        // its next save would be handled as that of a new draft.
        d.SaveCommitted();
        d.setDraftMode(1);
        d.setHasRecord(true);
        d.setToSave(false);
    }

    // The name is joined into the SQL because a table name cannot be bound as a parameter.
    int count(const QString& table) { return db.scalar(QStringLiteral("SELECT count(*) FROM ") + table).toInt(); }

    int recordId = 0;
};

TEST_F(DraftPersistence, NothingToSaveWritesNothing)
{
    auto d = makeDraft(0, "05-03-2004", "08:00");
    d->setToSave(false);
    // A deduction added after the flag is cleared does not bring the save back: SaveDraft still
    // answers 1 and both tables stay empty.
    addDeduction(*d, 24, QVariant::fromValue(D("12")));
    EXPECT_EQ(d->SaveDraft(recordId), 1);
    EXPECT_EQ(count(QStringLiteral("DraftDetails")), 0);
    EXPECT_EQ(count(QStringLiteral("DeductionTrans")), 0);
}

TEST_F(DraftPersistence, NewDraftIsStoredWithItsNonZeroDeductions)
{
    auto d = makeDraft(0, "05-03-2004", "08:05");
    ASSERT_EQ(d->SaveDraft(recordId), 1);
    EXPECT_EQ(d->DraftMode(), 0);  // the survey window marks it stored after its commit
    EXPECT_TRUE(d->ToSave());

    EXPECT_EQ(db.scalar(QStringLiteral("SELECT DraftID FROM DraftDetails")).toInt(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT RecordID FROM DraftDetails")).toInt(), recordId);
    // Date and time are stored as year, month, day, hour and minute run together, so 05-03-2004
    // 08:05 becomes 200403050805 and a later moment is a larger number.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT \"DateTime\" FROM DraftDetails")).toString(), QStringLiteral("200403050805"));
    EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT NetDisplacement FROM DraftDetails")).toDouble(), 19782.10853);
    EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT FwdPortDraft FROM DraftDetails")).toDouble(), 7.1);
    EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT SpecificGravity FROM DraftDetails")).toDouble(), 1.015);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT DraftType FROM DraftDetails")).toInt(), 0);
    // The inner SELECT puts the rows in item order before they are joined into one string. Item 3,
    // with quantity 0, must not appear.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(ItemID || ':' || Quantity) FROM "
                                       "(SELECT * FROM DeductionTrans WHERE DraftID = 1 ORDER BY ItemID)")).toString(),
              QStringLiteral("2:500.0,26:200.0"));
    // The zero row has left the list.
    EXPECT_EQ(d->Deductions().recordCount(), 2);

    // The next new draft takes the next number.
    auto daily = makeDraft(2, "06-03-2004", "09:00");
    ASSERT_EQ(daily->SaveDraft(recordId), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT max(DraftID) FROM DraftDetails")).toInt(), 2);
    EXPECT_EQ(count(QStringLiteral("DeductionTrans")), 4);
}

// A deduction item the draft holds a quantity of has been deleted meanwhile: the save is refused,
// and the draft blames no one (the window, which knows the item's name, says which is gone).
TEST_F(DraftPersistence, ADeductionItemDeletedMeanwhileRefusesTheSave)
{
    // The draft already holds 200 of item 26 when the item is deleted, so only the save can notice
    // that it is gone.
    auto d = makeDraft(0, "05-03-2004", "08:05");
    db.exec(QStringLiteral("DELETE FROM DeductionMaster WHERE ItemID = 26"));
    EXPECT_EQ(d->SaveDraft(recordId), 10003);
    EXPECT_EQ(d->lastFailureCause(), QString());
}

TEST_F(DraftPersistence, NumbersAreNeverReusedWhileAHigherOneExists)
{
    auto a = makeDraft(2, "06-03-2004", "09:00");
    auto b = makeDraft(2, "06-03-2004", "10:00");
    ASSERT_EQ(a->SaveDraft(recordId), 1);
    ASSERT_EQ(b->SaveDraft(recordId), 1);
    // Leaves number 2 as the only one in use. The next draft must get 3, the highest plus one, and
    // neither the free 1 nor a number taken from the row count.
    db.exec(QStringLiteral("DELETE FROM DraftDetails WHERE DraftID = 1"));
    auto c = makeDraft(2, "06-03-2004", "11:00");
    ASSERT_EQ(c->SaveDraft(recordId), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT DraftID FROM DraftDetails WHERE \"DateTime\" = 200403061100")).toInt(), 3);
}

TEST_F(DraftPersistence, StoredDraftIsUpdatedAndItsDeductionsRewritten)
{
    auto d = makeDraft(0, "05-03-2004", "08:00");
    ASSERT_EQ(d->SaveDraft(recordId), 1);
    // Moves the draft from new to stored, so that the second SaveDraft updates its row instead of
    // trying to add another Initial draft.
    markSaved(*d);

    d->setFwdPort(QStringLiteral("7.20"));
    d->setComments(QStringLiteral("Swell"));
    Recordset& list = d->Deductions();
    // setValue works on the current record, so the list must stand on item 26 before its quantity
    // is changed.
    ASSERT_TRUE(list.find(QStringLiteral("ItemID"), FindOp::Equal, 26, FindStart::First));
    list.setValue(QStringLiteral("Quantity"), QVariant::fromValue(D("250.5")));
    list.update();
    // The net displacement has to follow the new reading and quantity before it is saved; the
    // stored figure is compared with it below.
    ASSERT_EQ(d->Calculate(0), 0);
    ASSERT_EQ(d->SaveDraft(recordId + 7), 1);  // the survey of a stored draft never changes

    EXPECT_EQ(count(QStringLiteral("DraftDetails")), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT RecordID FROM DraftDetails")).toInt(), recordId);
    EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT FwdPortDraft FROM DraftDetails")).toDouble(), 7.2);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Comments FROM DraftDetails")).toString(), QStringLiteral("Swell"));
    EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT NetDisplacement FROM DraftDetails")).toDouble(),
                     d->NetDisplacement()->toDouble());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(ItemID || ':' || Quantity) FROM "
                                       "(SELECT * FROM DeductionTrans ORDER BY ItemID)")).toString(),
              QStringLiteral("2:500.0,26:250.5"));
}

// Another program writes to the same file: a draft writes over its row only while that row is
// still the one it read or saved, and a survey keeps one Initial and one Final draft.
TEST_F(DraftPersistence, ARowChangedOrDeletedElsewhereIsNotWrittenOver)
{
    // Covers a changed number, a changed text and a missing row. rowsAfter is 0 for the deletion,
    // which shows that the refused save does not insert the row again.
    const struct {
        const char* elsewhere;
        int rowsAfter;
    } cases[] = {
        {"UPDATE DraftDetails SET FwdPortDraft = 4.321", 1},
        {"UPDATE DraftDetails SET Comments = 'theirs'", 1},
        {"DELETE FROM DraftDetails", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elsewhere);
        // The first two cases leave their row behind, and a survey takes only one Initial draft,
        // so the next round's first save would be refused.
        db.exec(QStringLiteral("DELETE FROM DraftDetails"));
        auto d = makeDraft(0, "05-03-2004", "08:00");
        ASSERT_EQ(d->SaveDraft(recordId), 1);
        markSaved(*d);
        EXPECT_TRUE(d->StillOnFile(recordId));
        db.exec(QString::fromLatin1(c.elsewhere));
        const QVariant before = db.scalar(QStringLiteral("SELECT FwdPortDraft || Comments FROM DraftDetails"));
        d->setAftStbd(QStringLiteral("8.10"));
        ASSERT_EQ(d->Calculate(0), 0);
        EXPECT_FALSE(d->StillOnFile(recordId));
        EXPECT_EQ(d->SaveDraft(recordId), status::kChangedElsewhere);
        EXPECT_EQ(count(QStringLiteral("DraftDetails")), c.rowsAfter);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT FwdPortDraft || Comments FROM DraftDetails")), before);
        // The comparison above covers only FwdPortDraft and Comments. The draft's own unsaved edit
        // is in AftStbdDraft, so it is looked for separately.
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM DraftDetails WHERE AftStbdDraft = 8.1")).toInt(), 0);
    }

    // Fetched again, it is the row on file and saves.
    auto fetched = emptyDraft(0);
    // Allowed although the survey had an Initial draft before: the last case of the loop deleted
    // that row.
    auto initial = makeDraft(0, "05-03-2004", "08:00");
    ASSERT_EQ(initial->SaveDraft(recordId), 1);
    ASSERT_EQ(fetched->GetDraft(recordId), 1);
    db.exec(QStringLiteral("UPDATE DraftDetails SET Comments = 'theirs'"));
    // The first fetch is out of date once the comment changes. This second one makes the changed
    // row the one the draft compares with, so the save below goes through.
    ASSERT_EQ(fetched->GetDraft(recordId), 1);
    fetched->setComments(QStringLiteral("mine"));
    EXPECT_EQ(fetched->SaveDraft(recordId), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Comments FROM DraftDetails")).toString(), QStringLiteral("mine"));
}

TEST_F(DraftPersistence, ASecondInitialOrFinalDraftOfASurveyIsRefused)
{
    for (qint16 type : {0, 1}) {
        SCOPED_TRACE(type);
        auto first = makeDraft(type, "05-03-2004", type == 0 ? "08:00" : "12:00");
        // An hour later than the first, so the refusal comes from the draft type and not from the
        // rule against equal dates and times.
        auto second = makeDraft(type, "05-03-2004", type == 0 ? "09:00" : "13:00");
        ASSERT_EQ(first->SaveDraft(recordId), 1);
        EXPECT_EQ(second->SaveDraft(recordId), status::kDraftTypeOnFile);
        EXPECT_EQ(second->lastFailureCause(), type == 0 ? QStringLiteral("This survey already has an Initial draft on file.")
                                                        : QStringLiteral("This survey already has a Final draft on file."));
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM DraftDetails WHERE DraftType = ?"), {type}).toInt(), 1);
    }
    // Daily drafts are many.
    auto daily = makeDraft(2, "06-03-2004", "08:00");
    auto another = makeDraft(2, "06-03-2004", "09:00");
    EXPECT_EQ(daily->SaveDraft(recordId), 1);
    EXPECT_EQ(another->SaveDraft(recordId), 1);
}

TEST_F(DraftPersistence, SameDateAndTimeInOneSurveyIsRefused)
{
    auto first = makeDraft(2, "06-03-2004", "09:00");
    auto second = makeDraft(2, "06-03-2004", "09:00");
    ASSERT_EQ(first->SaveDraft(recordId), 1);
    EXPECT_EQ(second->SaveDraft(recordId), dberr::kGeneralFailure);
    // The same refusal again, this time against the number itself: 0x80004005 as a signed 32-bit
    // value is -2147467259. A failed save leaves the draft unsaved, so repeating it gives the same
    // answer.
    EXPECT_EQ(second->SaveDraft(recordId), static_cast<qint32>(0x80004005u));
    EXPECT_EQ(count(QStringLiteral("DraftDetails")), 1);
    // Another survey may have a draft at that time.
    EXPECT_EQ(second->SaveDraft(addSurvey(QStringLiteral("V2"))), 1);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(DraftPersistence, BlankValuesCannotBeStored)
{
    auto d = makeDraft(0, "05-03-2004", "08:00");
    // Blanks the readings. The setter after it is needed because with ToSave false SaveDraft would
    // return 1 before looking at any value.
    d->NewDraft();
    d->setFwdPort(QStringLiteral("7.1"));  // marks it changed; everything else blank
    EXPECT_EQ(d->SaveDraft(recordId), 10003);
    EXPECT_EQ(count(QStringLiteral("DraftDetails")), 0);

    auto uncalculated = std::make_unique<clsDraft>();
    setWorkedExample(*uncalculated);  // readings but no net displacement yet
    EXPECT_EQ(uncalculated->SaveDraft(recordId), 10003);
    EXPECT_EQ(count(QStringLiteral("DraftDetails")), 0);
}

TEST_F(DraftPersistence, SaveInsideTheWindowsTransactionRollsBack)
{
    auto d = makeDraft(0, "05-03-2004", "08:00");
    // SaveDraft's writes belong to the transaction opened here, so the rollback removes the draft
    // row and its deductions together.
    gcnDatabase.beginTrans();
    ASSERT_EQ(d->SaveDraft(recordId), 1);
    gcnDatabase.rollbackTrans();
    EXPECT_EQ(count(QStringLiteral("DraftDetails")), 0);
    EXPECT_EQ(count(QStringLiteral("DeductionTrans")), 0);
    // Still new: the next save draws a number again.
    ASSERT_EQ(d->SaveDraft(recordId), 1);
    // The number is 1 again because it is drawn from the rows on file, and the rolled-back row is
    // not among them.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT DraftID FROM DraftDetails")).toInt(), 1);
}

TEST_F(DraftPersistence, FetchesTheLatestDailyDraftOrOneByDateAndTime)
{
    // The earliest date has the latest time of day, so choosing by time alone would pick the wrong
    // draft. The comment set below repeats the time and identifies the row fetched.
    const char* stamps[][2] = {{"04-03-2004", "23:59"}, {"05-03-2004", "14:30"}, {"06-03-2004", "07:05"}};
    for (const auto& s : stamps) {
        auto d = makeDraft(2, s[0], s[1]);
        d->setComments(QString::fromLatin1(s[1]));
        ASSERT_EQ(d->SaveDraft(recordId), 1);
    }
    // Later than all the daily drafts, so fetching the latest without regard to type would return
    // this one.
    auto initial = makeDraft(0, "07-03-2004", "07:05");
    ASSERT_EQ(initial->SaveDraft(recordId), 1);

    auto fetched = emptyDraft(2);
    clsDraft& d = *fetched;
    d.setToSave(true);
    ASSERT_EQ(d.GetDraft(recordId), 1);
    EXPECT_EQ(d.HGDate(), QStringLiteral("06-03-2004"));
    EXPECT_EQ(d.HGTime(), QStringLiteral("07:05"));
    EXPECT_EQ(d.Comments(), QStringLiteral("07:05"));
    EXPECT_TRUE(d.ToSave());  // left as it was
    EXPECT_TRUE(d.HasRecord());
    EXPECT_EQ(d.DraftMode(), 1);

    ASSERT_EQ(d.GetDraft(recordId, QStringLiteral("05-03-2004"), QStringLiteral("14:30")), 1);
    EXPECT_EQ(d.HGDate(), QStringLiteral("05-03-2004"));
    EXPECT_EQ(d.HGTime(), QStringLiteral("14:30"));
    EXPECT_EQ(d.Comments(), QStringLiteral("14:30"));

    // One minute off is no match: the nearest draft is not taken, and the one fetched before is
    // cleared away.
    EXPECT_EQ(d.GetDraft(recordId, QStringLiteral("05-03-2004"), QStringLiteral("14:31")), 10001);
    EXPECT_FALSE(d.HasRecord());
    EXPECT_EQ(d.DraftMode(), 0);
    EXPECT_EQ(T(d.FwdPort()), "blank");
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(DraftPersistence, FetchedDraftIsCalculatedWithItsDeductions)
{
    auto stored = makeDraft(0, "05-03-2004", "08:00");
    // Adds the list correction, so the net displacement expected below is 19782.11708, which is
    // 0.00855 above the 19782.10853 the same readings give without it.
    stored->setListCorrected(true);
    ASSERT_EQ(stored->Calculate(0), 0);
    ASSERT_EQ(stored->SaveDraft(recordId), 1);
    db.exec(QStringLiteral("UPDATE DraftDetails SET NetDisplacement = 1"));  // not read back: recomputed

    auto fetched = emptyDraft(0);
    clsDraft& d = *fetched;
    ASSERT_EQ(d.GetDraft(recordId), 1);
    EXPECT_FALSE(d.ToSave());
    EXPECT_TRUE(d.ListCorrected());
    EXPECT_EQ(T(d.SpecificGravity()), "1.015");
    EXPECT_EQ(T(d.MidStbd()), "7.58");
    EXPECT_EQ(d.Deductions().recordCount(), 2);
    EXPECT_EQ(T(d.TotDeductibles()), "700");
    EXPECT_EQ(T(d.FinalResult()[4]), "0.00864");
    EXPECT_EQ(T(d.NetDisplacement()), "19782.11708");
    EXPECT_EQ(d.Comments(), QString());
}

TEST_F(DraftPersistence, SurveyWithoutTheDraftResetsIt)
{
    auto fetched = emptyDraft(2);
    clsDraft& d = *fetched;
    // Gives the reset something to clear. The readings and the ToSave flag go, but the draft type
    // stays.
    setWorkedExample(d);
    EXPECT_EQ(d.GetDraft(recordId), 10001);
    EXPECT_EQ(T(d.FwdPort()), "blank");
    EXPECT_FALSE(d.ToSave());
    EXPECT_EQ(d.DraftType(), 2);
}

TEST_F(DraftPersistence, FetchFailureIsReported)
{
    clsDraft d;
    // Closed only after the draft exists, because constructing a clsDraft loads its deductions
    // list and would itself report a failure. Code 10002 keeps a failed read apart from 10001,
    // where no draft was found.
    gcnDatabase.close();
    EXPECT_EQ(d.GetDraft(recordId), 10002);
    EXPECT_EQ(d.GetDraft(recordId, QStringLiteral("bad"), QStringLiteral("time")), 10002);
}

TEST_F(DraftPersistence, DeletingAnInitialDraftRemovesTheWholeSurvey)
{
    auto initial = makeDraft(0, "05-03-2004", "08:00");
    auto daily = makeDraft(2, "06-03-2004", "08:00");
    auto final = makeDraft(1, "07-03-2004", "08:00");
    for (clsDraft* d : {initial.get(), daily.get(), final.get()}) ASSERT_EQ(d->SaveDraft(recordId), 1);
    const int other = addSurvey(QStringLiteral("V2"));
    // Has the same type, date and time as the first survey's Initial draft, so a delete that
    // matched on those instead of the survey would remove it too.
    auto otherDraft = makeDraft(0, "05-03-2004", "08:00");
    ASSERT_EQ(otherDraft->SaveDraft(other), 1);

    auto fetched = emptyDraft(0);
    clsDraft& d = *fetched;
    ASSERT_EQ(d.GetDraft(recordId), 1);
    EXPECT_EQ(d.DeleteDraft(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM DraftParticulars WHERE RecordID = ?"), {recordId}).toInt(), 0);
    EXPECT_EQ(count(QStringLiteral("DraftDetails")), 1);
    EXPECT_EQ(count(QStringLiteral("DeductionTrans")), 2);  // the other survey's
    EXPECT_EQ(d.DraftMode(), 0);
    EXPECT_FALSE(d.HasRecord());
    EXPECT_EQ(T(d.FwdPort()), "blank");
}

TEST_F(DraftPersistence, InitialDraftJustSavedDeletesItsSurvey)
{
    // Saved and marked stored by the window, never fetched: it must still know its survey.
    auto d = makeDraft(0, "05-03-2004", "08:00");
    // The record number passed here is the only thing that tells this draft its survey, and
    // DeleteDraft takes no argument.
    ASSERT_EQ(d->SaveDraft(recordId), 1);
    markSaved(*d);
    EXPECT_EQ(d->DeleteDraft(), 1);
    EXPECT_EQ(count(QStringLiteral("DraftParticulars")), 0);
    EXPECT_EQ(count(QStringLiteral("DraftDetails")), 0);
}

TEST_F(DraftPersistence, DeletingADailyDraftRemovesOnlyIt)
{
    auto initial = makeDraft(0, "05-03-2004", "08:00");
    auto daily = makeDraft(2, "06-03-2004", "08:00");
    ASSERT_EQ(initial->SaveDraft(recordId), 1);
    ASSERT_EQ(daily->SaveDraft(recordId), 1);

    auto fetched = emptyDraft(2);
    clsDraft& d = *fetched;
    ASSERT_EQ(d.GetDraft(recordId), 1);
    EXPECT_EQ(d.DeleteDraft(), 1);
    EXPECT_EQ(count(QStringLiteral("DraftParticulars")), 1);
    EXPECT_EQ(count(QStringLiteral("DraftDetails")), 1);
    EXPECT_EQ(count(QStringLiteral("DeductionTrans")), 2);

    // A draft that was never stored is only reset.
    auto fresh = makeDraft(0, "08-03-2004", "08:00");
    // Being of the Initial type does not matter here: in mode 0 there is no row to delete, so the
    // stored Initial draft remains.
    EXPECT_EQ(fresh->DeleteDraft(), 1);
    EXPECT_EQ(count(QStringLiteral("DraftDetails")), 1);
    EXPECT_EQ(T(fresh->FwdPort()), "blank");
}

TEST_F(DraftPersistence, DeleteFailureKeepsTheDraft)
{
    auto d = makeDraft(2, "06-03-2004", "08:00");
    ASSERT_EQ(d->SaveDraft(recordId), 1);
    // Without this the draft would count as never stored, and DeleteDraft would merely reset it
    // and return 1 without needing the database.
    d->setDraftMode(1);
    gcnDatabase.close();
    EXPECT_EQ(d->DeleteDraft(), 10000);
    EXPECT_EQ(d->DraftMode(), 1);
    // The reset must wait until the deletion has succeeded; otherwise a failure would cost the
    // user the readings.
    EXPECT_EQ(T(d->FwdPort()), "7.1");
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(DraftPersistence, DeductionsListFailureIsReported)
{
    gcnDatabase.close();
    // Constructing the draft is the whole test: loading the deductions list fails on the closed
    // database and is reported in a message, not thrown.
    clsDraft d;
    // ASSERT stops the test here if there is no message, since last() would have nothing to
    // return.
    ASSERT_GE(messages.count(), 1);
    EXPECT_TRUE(messages.last().prompt.endsWith(QStringLiteral("\n\nSource :  clsDraft::InitDeductions")));
    EXPECT_EQ(messages.last().title, QStringLiteral("HullGaugeVex"));
    EXPECT_EQ(messages.last().style, vbCritical + vbOKOnly);
}
