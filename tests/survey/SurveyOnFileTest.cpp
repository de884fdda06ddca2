// The survey's rules about what is on file, on a temporary database without a window.
#include <gtest/gtest.h>

#include <memory>

#include "Connection.h"
#include "Decimal.h"
#include "MsgBox.h"
#include "ScriptedMessages.h"
#include "SurveyOnFile.h"
#include "TestDatabase.h"
#include "clsDraft.h"
#include "mdlGlobalDeclarations.h"

using namespace hg;
using namespace hg::test;

namespace {

// DraftType values as the rows of DraftDetails hold them. The SQL texts of the delete cases below
// write the same numbers as literals, so a change here must be made there too.
constexpr qint16 kInitial = 0;
constexpr qint16 kFinal = 1;
constexpr qint16 kDaily = 2;

// Every test gets its own instance, so its database starts with one port, one ship and no survey.
// The database is declared first and therefore destroyed last, after the objects that work on it.
class SurveyOnFileTest : public ::testing::Test {
protected:
    // The port goes in before the ship, which is stored with the port's number. The survey object
    // starts as the loading kind, matching the default of addSurvey; a test of the other kind
    // switches it itself.
    void SetUp() override
    {
        db.openShared();
        portId = db.addPort(QStringLiteral("Rotterdam"));
        shipId = db.addWorkedExampleShip(QStringLiteral("MV Example"), portId);
        onFile.setLoading(true);
    }

    // A survey row of the kind given; returns its RecordID.
    int addSurvey(int recordId, const QString& voyage, bool loading = true, const QVariant& constant = 12.5)
    {
        // Ship and port are the same for every row added here, so rows differ by number, voyage,
        // kind and constant. A null QVariant for the constant stores NULL, which the constant test
        // needs apart from 0.
        db.exec(QStringLiteral("INSERT INTO DraftParticulars (RecordID, ShipID, VoyageID, PortID, Cargo, Constant, IsLoading) "
                               "VALUES (?, ?, ?, ?, 'Coal', ?, ?)"),
                {recordId, shipId, voyage, portId, constant, loading ? 1 : 0});
        return recordId;
    }
    // A draft row of the survey; returns its DraftID.
    int addDraft(int recordId, int draftId, qint16 type, qint64 stamp)
    {
        // The readings are the same for every draft, so only number, survey, type and stamp tell
        // two drafts apart. The comment 'as read' is what the delete cases overwrite to play
        // another program.
        db.exec(QStringLiteral("INSERT INTO DraftDetails (DraftID, RecordID, SpecificGravity, DraftType, FwdPortDraft, "
                               "FwdStbdDraft, MidshipPortDraft, MidshipStbdDraft, AftPortDraft, AftStbdDraft, Comments, "
                               "\"DateTime\") VALUES (?, ?, 1.015, ?, 7.1, 7.14, 7.52, 7.58, 7.96, 8, 'as read', ?)"),
                {draftId, recordId, static_cast<int>(type), stamp});
        return draftId;
    }
    // The survey row as a fetch reads it.
    void readRow(int recordId) { onFile.replaceRow(onFile.readSurveyRow(recordId)); }
    // A column name cannot be bound as a parameter, so it is put into the SQL text; the record
    // number is bound.
    QVariant stored(const char* column, int recordId)
    {
        return db.scalar(QStringLiteral("SELECT %1 FROM DraftParticulars WHERE RecordID = ?").arg(QLatin1String(column)),
                         {recordId});
    }

    TestDatabase db;
    ScriptedMessages msgs;
    SurveyOnFile onFile;
    int shipId = 0;
    int portId = 0;
};

// What another program may have done to the survey row after it was read, and what each check
// then says: written over as read, or gone.
TEST_F(SurveyOnFileTest, TheSurveyRowIsAsReadUntilAnotherProgramChangesIt)
{
    // Both flags false means the row is still the same survey but with other contents. The voyage
    // shows the two measures: 'v1' for 'V1' is still the same survey, though changed, while 'V9'
    // is another one and counts as deleted. A switch of kind counts as deleted as well.
    const struct {
        const char* change;
        bool asRead;
        bool deleted;
    } cases[] = {
        {"", true, false},
        {"UPDATE DraftParticulars SET Cargo = 'Ore' WHERE RecordID = 5", false, false},
        {"UPDATE DraftParticulars SET Constant = 13 WHERE RecordID = 5", false, false},
        {"UPDATE DraftParticulars SET Constant = NULL WHERE RecordID = 5", false, false},
        // The column ignores case; what was read is compared exactly.
        {"UPDATE DraftParticulars SET VoyageID = 'v1' WHERE RecordID = 5", false, false},
        {"UPDATE DraftParticulars SET IsLoading = 0 WHERE RecordID = 5", false, true},
        {"DELETE FROM DraftParticulars WHERE RecordID = 5", false, true},
        // Another survey under its number.
        {"UPDATE DraftParticulars SET VoyageID = 'V9' WHERE RecordID = 5", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // Each case reuses number 5, so the row of the case before has to go first.
        db.exec(QStringLiteral("DELETE FROM DraftParticulars"));
        addSurvey(5, QStringLiteral("V1"));
        readRow(5);
        // The change comes after the read, so the object still holds the old values when it is
        // asked. A case without a statement leaves the row alone.
        if (*c.change) db.exec(QString::fromLatin1(c.change));
        EXPECT_EQ(onFile.surveyRowAsRead(5), c.asRead);
        EXPECT_EQ(onFile.deletedSinceRead(5), c.deleted);
    }
}

TEST_F(SurveyOnFileTest, NoRowReadOrAnotherNumberIsNeverAsRead)
{
    addSurvey(5, QStringLiteral("V1"));
    addSurvey(6, QStringLiteral("V2"), false);
    // Row 5 is on file, but nothing has been read yet, and being on file is not enough.
    EXPECT_FALSE(onFile.surveyRowAsRead(5));
    readRow(5);
    EXPECT_FALSE(onFile.surveyRowAsRead(6));
    // The row of the other kind is not read as one of this kind.
    readRow(6);
    // The object is set to loading and row 6 is not, so this read replaces row 5 with no row at
    // all instead of keeping the earlier one.
    EXPECT_FALSE(onFile.hasCurrentRow());
    EXPECT_FALSE(onFile.surveyRowAsRead(6));
    // Row 5 is read again so that there is something to forget; otherwise the next checks would
    // pass on the empty state left by row 6.
    readRow(5);
    onFile.forgetSurveyRow();
    EXPECT_FALSE(onFile.surveyRowAsRead(5));
    // Deleted means gone since it was read, so without a row read the answer is no.
    EXPECT_FALSE(onFile.deletedSinceRead(5));
}

TEST_F(SurveyOnFileTest, HoldsTheSurveyRowStoredOrReadUnderItsNumber)
{
    addSurvey(5, QStringLiteral("V1"));
    // Either ground is enough: particulars already stored, whatever the number, or a row read
    // whose number is the one asked for. With row 5 read and no particulars, 5 holds but 6 and -1
    // do not; with particulars, even -1 holds.
    const struct {
        bool read;
        bool hasParticulars;
        qint32 recordId;
        bool holds;
    } cases[] = {
        {false, true, 5, true}, {false, false, 5, false}, {true, false, 5, true},
        {true, false, 6, false}, {true, false, -1, false}, {true, true, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.read << c.hasParticulars << c.recordId);
        // The object lives on from case to case, so the state without a row has to be set
        // explicitly too.
        if (c.read) readRow(5);
        else onFile.forgetSurveyRow();
        EXPECT_EQ(onFile.holdsSurveyRow(c.hasParticulars, c.recordId), c.holds);
    }
}

TEST_F(SurveyOnFileTest, TheConstantDiffersOnlyWhenTheStoredValueIsAnother)
{
    // Values are compared as numbers, not as text: 12.50 equals a stored 12.5. NULL and 0 are
    // different values in both directions, so replacing one with the other counts as a change.
    const struct {
        QVariant stored;
        QVariant written;
        bool differs;
    } cases[] = {
        {12.5, QVariant::fromValue(Decimal::fromString("12.5")), false},
        {12.5, QVariant::fromValue(Decimal::fromString("12.50")), false},
        {12.5, QVariant::fromValue(Decimal::fromString("13")), true},
        {QVariant(), QVariant(), false},
        {QVariant(), QVariant::fromValue(Decimal(0)), true},
        {0.0, QVariant(), true},
    };
    int record = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString() + " / " + c.written.toString().toStdString());
        // Rows of earlier cases stay on file, so each case takes its own number and voyage, from 1
        // and V1 up to 6 and V6.
        ++record;
        addSurvey(record, QStringLiteral("V%1").arg(record), true, c.stored);
        readRow(record);
        EXPECT_EQ(onFile.storedConstantDiffers(c.written), c.differs);
    }
    onFile.forgetSurveyRow();
    // With no row read there is no stored value to differ from, whatever is to be written.
    EXPECT_FALSE(onFile.storedConstantDiffers(QVariant::fromValue(Decimal(1))));
}

// One numbering over both kinds, never below a number some window still shows.
TEST_F(SurveyOnFileTest, ANewRecordIdFollowsTheLargestOnFileOrShown)
{
    // An empty table with nothing shown gives 0 + 1 = 1, so 0 stays free to mean failure.
    EXPECT_EQ(SurveyOnFile::GetNewRecordID(0), 1);
    addSurvey(3, QStringLiteral("V1"));
    addSurvey(7, QStringLiteral("V2"), false);
    // The largest number, 7, belongs to the other kind and still counts: 7 + 1 = 8. In the next
    // check the shown 11 exceeds 7, which gives 12.
    EXPECT_EQ(SurveyOnFile::GetNewRecordID(0), 8);
    EXPECT_EQ(SurveyOnFile::GetNewRecordID(11), 12);
    EXPECT_EQ(msgs.count(), 0);
}

TEST_F(SurveyOnFileTest, ANewRecordIdThatCannotBeReadIsZeroAndSaysWhere)
{
    // Closing the shared connection makes the read fail. It has to be opened again before the row
    // count below can be queried.
    gcnDatabase.close();
    EXPECT_EQ(SurveyOnFile::GetNewRecordID(0), 0);
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_TRUE(msgs.last().prompt.endsWith(QStringLiteral("\n\nSource :  clsDraft::GetNewRecordID")));
    EXPECT_EQ(msgs.last().style, vbCritical);
    // No number, no row.
    db.openShared();
    // The last argument is the 0 that a failed numbering returns. The write has to throw on it
    // rather than store a survey under number 0.
    EXPECT_THROW(onFile.writeSurveyHeader(false, {shipId, QStringLiteral("V1"), portId, QStringLiteral("Coal")}, 0, 0),
                 std::exception);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM DraftParticulars")).toInt(), 0);
}

TEST_F(SurveyOnFileTest, TheHeaderIsWrittenAsANewSurveyOfItsKindOrOverTheRowAsRead)
{
    // This row of the other kind takes number 4, so the loading survey becomes 5 and the next one
    // 6. That shows the numbering running across both kinds.
    addSurvey(4, QStringLiteral("V0"), false);
    for (const bool loading : {true, false}) {
        SCOPED_TRACE(loading);
        onFile.setLoading(loading);
        const QString voyage = loading ? QStringLiteral("L1") : QStringLiteral("D1");
        const qint32 id =
            onFile.writeSurveyHeader(false, {shipId, voyage, portId, QStringLiteral("Coal")}, 0, SurveyOnFile::GetNewRecordID(0));
        EXPECT_EQ(id, loading ? 5 : 6);
        EXPECT_EQ(stored("IsLoading", id).toInt(), loading ? 1 : 0);
        EXPECT_EQ(stored("VoyageID", id).toString(), voyage);

        // The update below passes no record number: the row it writes over is the one read here.
        // Without this read it would have no target.
        readRow(id);
        const qint32 updated =
            onFile.writeSurveyHeader(true, {shipId, voyage + QStringLiteral("x"), portId, QStringLiteral("Ore")}, 42.25);
        EXPECT_EQ(updated, id);
        EXPECT_EQ(stored("VoyageID", id).toString(), voyage + QStringLiteral("x"));
        EXPECT_EQ(stored("Cargo", id).toString(), QStringLiteral("Ore"));
        EXPECT_EQ(stored("Constant", id).toDouble(), 42.25);
        // The header carries no kind, so an update must leave the stored one as it was.
        EXPECT_EQ(stored("IsLoading", id).toInt(), loading ? 1 : 0);
    }
    // A row gone since it was read is not written again.
    db.exec(QStringLiteral("DELETE FROM DraftParticulars WHERE RecordID = 6"));
    EXPECT_THROW(onFile.writeSurveyHeader(true, {shipId, QStringLiteral("D2"), portId, QStringLiteral("Coal")}, 0),
                 std::exception);
    // Rows 4 and 5 remain. A third row would mean the refused update had inserted the survey
    // again.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM DraftParticulars")).toInt(), 2);
}

TEST_F(SurveyOnFileTest, TheKindOfTheSurveyHoldingAShipVoyageAndPort)
{
    addSurvey(1, QStringLiteral("L1"), true);
    addSurvey(2, QStringLiteral("D1"), false);
    // The result is optional, because false already means a survey of the other kind; no survey at
    // all is nullopt. The voyage is matched without regard to case, so 'd1' finds 'D1'.
    EXPECT_EQ(SurveyOnFile::loadingOfSurveyWith(shipId, QStringLiteral("L1"), portId), true);
    EXPECT_EQ(SurveyOnFile::loadingOfSurveyWith(shipId, QStringLiteral("d1"), portId), false);
    EXPECT_EQ(SurveyOnFile::loadingOfSurveyWith(shipId, QStringLiteral("X1"), portId), std::nullopt);
}

TEST_F(SurveyOnFileTest, OnlyTheSurveyRowWithoutAnInitialDraftOfItsKindIsDeleted)
{
    addSurvey(1, QStringLiteral("L1"), true);
    addSurvey(2, QStringLiteral("D1"), false);
    onFile.setLoading(false);
    // Survey 1 is a loading survey while the object is set to the other kind, so this call must
    // leave it. Neither survey has a draft, so the kind alone decides.
    onFile.deleteSurveyWithoutInitialDraft(1);
    onFile.deleteSurveyWithoutInitialDraft(2);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(RecordID) FROM DraftParticulars")).toString(), QStringLiteral("1"));
}

TEST_F(SurveyOnFileTest, DailyDraftsAddedElsewhereAreNotKnown)
{
    addSurvey(1, QStringLiteral("L1"));
    addDraft(1, 10, kDaily, 200403050800);
    addDraft(1, 11, kDaily, 200403060800);
    addDraft(1, 12, kFinal, 200403070800);
    ASSERT_TRUE(onFile.readDailyDraftsKnown(1));
    // Draft 12 is of the Final type and stays out of the set.
    EXPECT_EQ(SurveyOnFile::dailyDraftsOnFile(1), (QSet<qint32>{10, 11}));
    EXPECT_TRUE(onFile.onlyKnownDailyDrafts(1));
    addDraft(1, 13, kDaily, 200403080800);
    EXPECT_FALSE(onFile.onlyKnownDailyDrafts(1));
    onFile.knowDailyDraft(13);
    EXPECT_TRUE(onFile.onlyKnownDailyDrafts(1));
    // One deleted here is no longer known; fewer on file than known is no addition.
    db.exec(QStringLiteral("DELETE FROM DraftDetails WHERE DraftID = 13"));
    onFile.forgetDailyDraft(13);
    EXPECT_TRUE(onFile.onlyKnownDailyDrafts(1));
    db.exec(QStringLiteral("DELETE FROM DraftDetails WHERE DraftID = 11"));
    // Known are 10 and 11, on file is only 10. The check asks whether everything on file is known,
    // not whether the two sets are equal.
    EXPECT_TRUE(onFile.onlyKnownDailyDrafts(1));
    onFile.forgetDailyDrafts();
    // Draft 10 is still on file and no longer known, so it now counts as added elsewhere.
    EXPECT_FALSE(onFile.onlyKnownDailyDrafts(1));
    // A file that refuses the read leaves none known.
    gcnDatabase.close();
    EXPECT_FALSE(onFile.readDailyDraftsKnown(1));
}

// A delete takes only what was read: the survey row, the drafts it deletes, and for the Initial
// draft (the whole survey) no daily draft beyond those known.
TEST_F(SurveyOnFileTest, ADeleteGoesAheadOnlyOverWhatWasRead)
{
    // Deleting the Initial draft takes all drafts with it, so a changed Final draft or the unknown
    // daily draft 40 stops it. Deleting the Final draft depends on the survey row and that draft
    // alone: a changed Initial draft or a new daily one does not matter.
    const struct {
        const char* change;
        bool initial;  // deleting the Initial draft, else the Final one
        bool surveyOnFile;
        bool deletable;
    } cases[] = {
        {"", true, true, true},
        {"", false, true, true},
        {"", true, false, false},
        {"UPDATE DraftParticulars SET Cargo = 'Ore'", false, true, false},
        {"UPDATE DraftDetails SET Comments = 'theirs' WHERE DraftType = 1", true, true, false},
        {"UPDATE DraftDetails SET Comments = 'theirs' WHERE DraftType = 1", false, true, false},
        {"UPDATE DraftDetails SET Comments = 'theirs' WHERE DraftType = 0", false, true, true},
        {"INSERT INTO DraftDetails (DraftID, RecordID, DraftType, \"DateTime\") VALUES (40, 1, 2, 200403090800)", true, true,
         false},
        {"INSERT INTO DraftDetails (DraftID, RecordID, DraftType, \"DateTime\") VALUES (40, 1, 2, 200403090800)", false, true,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.change << " initial " << c.initial);
        db.exec(QStringLiteral("DELETE FROM DraftParticulars"));
        addSurvey(1, QStringLiteral("L1"));
        addDraft(1, 20, kInitial, 200403050800);
        addDraft(1, 21, kDaily, 200403060800);
        addDraft(1, 22, kFinal, 200403070800);
        readRow(1);
        ASSERT_TRUE(onFile.readDailyDraftsKnown(1));
        auto initial = std::make_unique<clsDraft>();
        auto daily = std::make_unique<clsDraft>();
        auto final = std::make_unique<clsDraft>();
        // GetDraft is given only the survey number, so the type set here decides which of the
        // survey's three drafts each object reads.
        initial->setDraftType(kInitial);
        daily->setDraftType(kDaily);
        final->setDraftType(kFinal);
        for (clsDraft* d : {initial.get(), daily.get(), final.get()}) {
            d->setShipID(shipId);
            ASSERT_EQ(d->GetDraft(1), 1);
        }
        // The statement runs after all reads, so the draft objects, the survey row and the known
        // daily drafts still hold the earlier state.
        if (*c.change) db.exec(QString::fromLatin1(c.change));
        // All three drafts are handed over in both situations; the draft to be deleted is named
        // separately and decides which of them are compared.
        EXPECT_EQ(onFile.deletableAsRead(1, c.surveyOnFile, c.initial ? *initial : *final,
                                         {initial.get(), daily.get(), final.get()}),
                  c.deletable);
    }
}

TEST_F(SurveyOnFileTest, ADraftBelongsToTheSurveyItWasReadUnder)
{
    addSurvey(1, QStringLiteral("L1"));
    addDraft(1, 20, kFinal, 200403070800);
    clsDraft draft;
    draft.setDraftType(kFinal);
    draft.setShipID(shipId);
    // New: it goes under any survey.
    EXPECT_TRUE(SurveyOnFile::underSurvey(draft, 2));
    // Reading ties the draft to survey 1. The same object that was accepted under survey 2 while
    // new is refused there afterwards.
    ASSERT_EQ(draft.GetDraft(1), 1);
    EXPECT_TRUE(SurveyOnFile::underSurvey(draft, 1));
    EXPECT_FALSE(SurveyOnFile::underSurvey(draft, 2));
}

}  // namespace
