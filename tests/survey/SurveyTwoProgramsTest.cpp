// Two copies of the program on one database file: the window drives one, the fixture's own
// connection writes what the other copy's saves and deletes write.
#include <QProcess>
#include <memory>
#include <vector>

#include "OtherProgram.h"
#include "SurveySaveFixture.h"

namespace hg::test {
namespace {

const QString kSaved = QStringLiteral("Record/s updated successfully.");
const QString kNotSaved = QStringLiteral(
    "This survey has been changed since it was shown here. Nothing of this save was stored; "
    "what you typed is still in the window.\n\nPlease fetch the survey again.");
const QString kGoneNotSaved = QStringLiteral(
    "This survey has been deleted since it was shown here. Nothing of this save was stored; "
    "what you typed is still in the window.\n\nIt can no longer be saved or deleted; press New to start a new survey.");
const QString kNotDeleted = QStringLiteral(
    "This survey has been changed since it was shown here. Nothing was deleted.\n\n"
    "Please fetch the survey again.");
const QString kReadInPartNotDeleted = QStringLiteral(
    "This survey was not read whole when it was fetched. Nothing was deleted.\n\n"
    "Please fetch the survey again.");

template <class Kind>
class SurveyTwoPrograms : public SurveySaveTest<Kind> {
protected:
    // The window's survey saved as record 1 with its Initial draft.
    void saveSurvey()
    {
        this->prepare();
        this->save();
        ASSERT_EQ(this->lastPrompt(), kSaved);
        ASSERT_EQ(this->form->RecordID(), 1);
        this->msgs.clear();
    }

    // Saves and expects the refusal in `words`: no success text, nothing of the save on file.
    void expectSaveRefused(const QString& words = kNotSaved)
    {
        const QString before = this->onFile();
        this->msgs.clear();
        this->save();
        EXPECT_EQ(this->lastPrompt(), words);
        EXPECT_EQ(this->msgs.last().title, QStringLiteral("HullGaugeVex"));
        for (const auto& m : this->msgs.messages()) EXPECT_NE(m.prompt, kSaved);
        EXPECT_EQ(this->onFile(), before);
    }

    // Delete answered Yes: the last message it showed.
    QString deleteAnsweredYes()
    {
        this->msgs.clear();
        this->msgs.answer(vbYes);
        EXPECT_TRUE(this->frame.command("RDelete"));
        return this->lastPrompt();
    }
};
TYPED_TEST_SUITE(SurveyTwoPrograms, SurveyKinds);

// The other copy deletes the survey and saves a new one, which draws the same record and draft
// numbers again.
TYPED_TEST(SurveyTwoPrograms, ASaveNeverReachesTheSurveyThatTookTheNumberOfTheOneOnShow)
{
    this->saveSurvey();
    this->db.exec(QStringLiteral("DELETE FROM DraftParticulars WHERE RecordID = 1"));
    this->db.exec(QStringLiteral("INSERT INTO DraftParticulars (RecordID, ShipID, VoyageID, PortID, Cargo, Constant, IsLoading) "
                                 "VALUES (1, ?, 'V2', ?, 'Barley', 1000, ?)"),
                  {this->shipId, this->portId, TypeParam::kIsLoading});
    this->storeDraft(1, 1, 0, 200402021000LL, 12345);

    this->type(this->box("txtCargo"), QStringLiteral("Maize"));
    this->tab();
    this->expectSaveRefused(kGoneNotSaved);
    this->typeReading("txtAftStbd", QStringLiteral("8.1"));
    this->calculate();
    this->expectSaveRefused(kGoneNotSaved);
    // What was typed stays on show and marked for saving.
    EXPECT_EQ(this->box("txtCargo")->text(), QStringLiteral("Maize"));
    EXPECT_EQ(this->box("txtAftStbd")->text(), QStringLiteral("8.1"));
    EXPECT_TRUE(this->form->IsDirty());
    EXPECT_TRUE(this->form->oInitDraft().ToSave());
    EXPECT_EQ(this->db.scalar(QStringLiteral("SELECT VoyageID || Cargo FROM DraftParticulars")).toString(), QStringLiteral("V2Barley"));

    // Fetched again, V1 is no longer on file: typed again, it is saved as a survey of its own.
    this->fetch(vbNo);
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("No draft exists corresponding to provided ShipID, VoyageID, & PortID"));
    this->type(this->box("txtCargo"), QStringLiteral("Maize"));
    this->tab();
    this->typeReadings();
    this->calculate();
    this->msgs.clear();
    this->save();
    EXPECT_EQ(this->lastPrompt(), kSaved);
    EXPECT_EQ(this->form->RecordID(), 2);
    EXPECT_EQ(this->db.scalar(QStringLiteral("SELECT VoyageID || Cargo FROM DraftParticulars WHERE RecordID = 1")).toString(),
              QStringLiteral("V2Barley"));
    EXPECT_EQ(this->db.scalar(QStringLiteral("SELECT count(*) FROM DraftDetails WHERE RecordID = 1 AND \"DateTime\" = 200402021000"))
                  .toInt(),
              1);
}

// The other copy deletes the survey on show: neither a header change, nor a reading, nor a new
// daily draft is told "saved", and none of them fails as an internal error.
TYPED_TEST(SurveyTwoPrograms, NothingIsReportedSavedOfASurveyNoLongerOnFile)
{
    this->saveSurvey();
    this->db.exec(QStringLiteral("DELETE FROM DraftParticulars"));

    this->type(this->box("txtCargo"), QStringLiteral("Maize"));
    this->tab();
    this->expectSaveRefused(kGoneNotSaved);
    this->typeReading("txtFwdPort", QStringLiteral("7.12"));
    this->calculate();
    this->expectSaveRefused(kGoneNotSaved);
    this->selectTab(1);
    this->typeReadings();
    this->typeDateTime(QStringLiteral("05012005"), QStringLiteral("1000"));
    this->calculate();
    this->expectSaveRefused(kGoneNotSaved);
    EXPECT_TRUE(this->form->oDailyDraft().ToSave());
    EXPECT_EQ(this->form->oDailyDraft().DraftMode(), 0);
    EXPECT_EQ(this->count(QStringLiteral("DraftParticulars")), 0);
    EXPECT_EQ(this->count(QStringLiteral("DraftDetails")), 0);
}

// Both copies add a Final draft to the same stored survey: the second is refused.
TYPED_TEST(SurveyTwoPrograms, ASurveyKeepsOneFinalDraftWhenBothCopiesAddOne)
{
    this->saveSurvey();
    this->storeDraft(50, 1, 1, 200501011300LL, 12000);
    this->selectTab(2);
    this->typeReadings();
    this->typeDateTime(QStringLiteral("01012005"), QStringLiteral("1200"));
    this->calculate();
    this->expectSaveRefused(QStringLiteral("This survey already has a Final draft on file. Nothing of this save was stored; "
                                           "what you typed is still in the window.\n\n"
                                           "Please fetch the survey again to see the draft on file."));
    EXPECT_EQ(this->db.scalar(QStringLiteral("SELECT group_concat(DraftID) FROM DraftDetails WHERE DraftType = 1")).toString(),
              QStringLiteral("50"));
    EXPECT_EQ(this->box("mbxTime")->text(), QStringLiteral("12:00"));

    // Fetched, the window shows the Final draft on file.
    this->fetch(vbNo);
    EXPECT_EQ(this->form->oFinalDraft().DraftMode(), 1);
    EXPECT_EQ(this->form->oFinalDraft().HGTime(), QStringLiteral("13:00"));
}

// The other copy saved a reading since this window read the draft: this window's older draft is
// not written over it. Another survey saved meanwhile stands in nobody's way.
TYPED_TEST(SurveyTwoPrograms, ADraftChangedElsewhereIsNotUndoneAndSavesAfterAFetch)
{
    this->saveSurvey();
    this->db.exec(QStringLiteral("UPDATE DraftDetails SET FwdPortDraft = 7.12"));
    this->typeReading("txtAftStbd", QStringLiteral("8.1"));
    this->calculate();
    this->expectSaveRefused();
    EXPECT_DOUBLE_EQ(this->db.scalar(QStringLiteral("SELECT FwdPortDraft FROM DraftDetails")).toDouble(), 7.12);
    EXPECT_DOUBLE_EQ(this->db.scalar(QStringLiteral("SELECT AftStbdDraft FROM DraftDetails")).toDouble(), 8.0);

    this->storeSurvey(2, QStringLiteral("V2"));
    this->fetch(vbNo);
    EXPECT_EQ(this->box("txtFwdPort")->text(), QStringLiteral("7.12"));
    this->typeReading("txtAftStbd", QStringLiteral("8.1"));
    this->calculate();
    this->msgs.clear();
    this->save();
    EXPECT_EQ(this->lastPrompt(), kSaved);
    EXPECT_DOUBLE_EQ(this->db.scalar(QStringLiteral("SELECT FwdPortDraft FROM DraftDetails WHERE RecordID = 1")).toDouble(), 7.12);
    EXPECT_DOUBLE_EQ(this->db.scalar(QStringLiteral("SELECT AftStbdDraft FROM DraftDetails WHERE RecordID = 1")).toDouble(), 8.1);
    EXPECT_EQ(this->db.scalar(QStringLiteral("SELECT Cargo FROM DraftParticulars WHERE RecordID = 2")).toString(),
              QStringLiteral("Stored cargo"));

    // Saved and not changed elsewhere since: the next change saves at once.
    this->type(this->box("txtCargo"), QStringLiteral("Maize"));
    this->tab();
    this->save();
    EXPECT_EQ(this->lastPrompt(), kSaved);
}

// The other copy holds the file open for reading when the save commits: the save fails in plain
// words, stores nothing and goes through once the file is free.
TYPED_TEST(SurveyTwoPrograms, ACommitRefusedByAReaderSaysWhyAndTheSameSaveWorksLater)
{
    this->prepare();
    OtherProgram reader(this->db.path());
    ASSERT_EQ(reader.exec(QStringLiteral("BEGIN")), QString());
    ASSERT_EQ(reader.exec(QStringLiteral("SELECT count(*) FROM DraftParticulars")), QString());
    this->msgs.clear();
    this->save();
    EXPECT_EQ(this->msgs.last().title, QStringLiteral("HullGaugeVex10004"));
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("An internal error has occured while updating draft/s\n"
                                                 "The database is busy in another program: close it there, or wait, and try again."));
    EXPECT_EQ(this->count(QStringLiteral("DraftParticulars")), 0);
    EXPECT_EQ(this->form->HasParticulars(), 0);
    EXPECT_TRUE(this->form->oInitDraft().ToSave());

    reader.close();
    this->save();
    EXPECT_EQ(this->lastPrompt(), kSaved);
    EXPECT_EQ(this->count(QStringLiteral("DraftDetails")), 1);
}

// Delete takes away only the survey and drafts this window read.
TYPED_TEST(SurveyTwoPrograms, DeleteLeavesASurveyChangedElsewhere)
{
    this->saveSurvey();
    this->selectTab(2);
    this->typeReadings();
    this->typeDateTime(QStringLiteral("01012005"), QStringLiteral("1200"));
    this->calculate();
    this->save();
    ASSERT_EQ(this->lastPrompt(), kSaved);
    this->db.exec(QStringLiteral("UPDATE DraftDetails SET Comments = 'theirs' WHERE DraftType = 1"));
    const QString before = this->onFile();

    for (int tab : {2, 0}) {
        SCOPED_TRACE(tab);
        this->selectTab(tab);
        EXPECT_EQ(this->deleteAnsweredYes(), kNotDeleted);
        EXPECT_EQ(this->onFile(), before);
        EXPECT_EQ(this->form->oFinalDraft().DraftMode(), 1);
    }

    this->fetch();
    EXPECT_EQ(this->deleteAnsweredYes(), QStringLiteral("Drafts deleted successfully."));
    EXPECT_EQ(this->count(QStringLiteral("DraftParticulars")), 0);
}

// Deleting the Initial draft takes the whole survey: a Final or daily draft the other copy added
// since, which this window never read, is not deleted with it.
TYPED_TEST(SurveyTwoPrograms, DeleteOfTheSurveyLeavesADraftAddedElsewhere)
{
    this->saveSurvey();
    this->storeDraft(50, 1, 1, 200501011300LL, 12000);
    const QString before = this->onFile();
    EXPECT_EQ(this->deleteAnsweredYes(), kNotDeleted);
    EXPECT_EQ(this->onFile(), before);
    EXPECT_EQ(this->form->oInitDraft().DraftMode(), 1);

    // Nor a daily draft added elsewhere, while the window's own daily drafts go with the survey.
    this->db.exec(QStringLiteral("DELETE FROM DraftDetails WHERE DraftID = 50"));
    this->selectTab(1);
    this->typeReadings();
    this->typeDateTime(QStringLiteral("05012005"), QStringLiteral("1000"));
    this->calculate();
    this->msgs.answer(vbYes);
    QTest::mouseClick(this->template child<QPushButton>("cmdNewDailyDraft"), Qt::LeftButton);
    QApplication::processEvents();
    this->typeReadings();
    this->typeDateTime(QStringLiteral("06012005"), QStringLiteral("1000"));
    this->calculate();
    this->save();
    ASSERT_EQ(this->count(QStringLiteral("DraftDetails WHERE DraftType = 2")), 2);
    this->storeDraft(60, 1, 2, 200501071000LL, 12000);
    this->selectTab(0);
    const QString withTheirs = this->onFile();
    EXPECT_EQ(this->deleteAnsweredYes(), kNotDeleted);
    EXPECT_EQ(this->onFile(), withTheirs);
    this->db.exec(QStringLiteral("DELETE FROM DraftDetails WHERE DraftID = 60"));
    EXPECT_EQ(this->deleteAnsweredYes(), QStringLiteral("Drafts deleted successfully."));
    EXPECT_EQ(this->count(QStringLiteral("DraftParticulars")), 0);

    // Fetched, a draft added elsewhere is known and the survey goes as the question says.
    this->prepare();
    this->save();
    this->storeDraft(50, this->form->RecordID(), 1, 200501011300LL, 12000);
    this->storeDraft(60, this->form->RecordID(), 2, 200501071000LL, 12000);
    this->fetch();
    EXPECT_EQ(this->deleteAnsweredYes(), QStringLiteral("Drafts deleted successfully."));
    EXPECT_EQ(this->count(QStringLiteral("DraftDetails")), 0);
}

// A fetch that reads the survey's row but not its drafts leaves the header of one survey over
// the drafts of another: neither a save nor Delete reaches a row of either survey until a
// fetch goes through.
TYPED_TEST(SurveyTwoPrograms, AFetchThatCouldNotReadTheDraftsLetsNothingBeSavedOrDeleted)
{
    this->saveSurvey();
    this->storeSurvey(2, QStringLiteral("V2"));
    OtherProgram other(this->db.path());
    // The drafts cannot be read while the survey rows can.
    ASSERT_EQ(other.exec(QStringLiteral("ALTER TABLE DraftDetails RENAME TO Elsewhere")), QString());
    this->retypeVoyage(QStringLiteral("V2"));
    this->fetch();
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("An internal error has occured."));
    ASSERT_EQ(other.exec(QStringLiteral("ALTER TABLE Elsewhere RENAME TO DraftDetails")), QString());
    const QString before = this->onFile();

    this->msgs.clear();
    this->save();
    for (const auto& m : this->msgs.messages()) EXPECT_NE(m.prompt, kSaved);
    EXPECT_EQ(this->onFile(), before);
    EXPECT_EQ(this->deleteAnsweredYes(), kReadInPartNotDeleted);
    EXPECT_EQ(this->onFile(), before);

    this->fetch();
    EXPECT_EQ(this->form->RecordID(), 2);
    EXPECT_EQ(this->deleteAnsweredYes(), QStringLiteral("Drafts deleted successfully."));
    EXPECT_EQ(this->db.scalar(QStringLiteral("SELECT group_concat(RecordID) FROM DraftParticulars")).toString(), QStringLiteral("1"));
    EXPECT_EQ(this->db.scalar(QStringLiteral("SELECT group_concat(DraftID) FROM DraftDetails")).toString(), QStringLiteral("1"));
}

// A survey fetched into a new window whose daily draft cannot be read (a damaged row): its
// Initial draft on show is not written under another survey, nor deleted with its survey.
TYPED_TEST(SurveyTwoPrograms, ADraftOfASurveyFetchedInPartStaysWithItsSurvey)
{
    this->storeSurvey(2, QStringLiteral("V2"));
    this->storeDraft(201, 2, 2, 200401021000LL, 12000);
    this->db.exec(QStringLiteral("UPDATE DraftDetails SET FwdPortDraft = 'damaged' WHERE DraftID = 201"));
    this->open();
    this->typeHeader(QStringLiteral("V2"));
    this->fetch();
    const QString before = this->onFile();

    // The drafts are not on show: the user types the Initial draft of a survey of their own.
    this->retypeVoyage(QStringLiteral("V3"));
    this->typeReadings();
    this->typeReading("txtAftStbd", QStringLiteral("8.1"));
    this->calculate();
    this->msgs.clear();
    this->save();
    EXPECT_EQ(this->db.scalar(QStringLiteral("SELECT group_concat(AftStbdDraft) FROM DraftDetails WHERE RecordID = 2")).toString(),
              QStringLiteral("8.0,8.0"));
    // Saved, it is a survey of its own with the Initial draft typed.
    if (this->lastPrompt() == kSaved)
        EXPECT_EQ(this->db.scalar(QStringLiteral("SELECT count(*) FROM DraftDetails WHERE RecordID = ?"), {this->form->RecordID()})
                      .toInt(),
                  1);
    else
        EXPECT_EQ(this->onFile(), before);

    this->deleteAnsweredYes();
    EXPECT_EQ(this->count(QStringLiteral("DraftParticulars WHERE RecordID = 2")), 1);
    EXPECT_EQ(this->count(QStringLiteral("DraftDetails WHERE RecordID = 2")), 2);
}

// The other copy deletes the port of a new survey typed here, and with it the ship registered
// there: the save says which is gone, stores nothing and keeps what was typed.
TYPED_TEST(SurveyTwoPrograms, ANewSurveyWhosePortWasDeletedElsewhereSaysSo)
{
    this->prepare();
    this->db.exec(QStringLiteral("DELETE FROM Port WHERE PortID = ?"), {this->portId});
    this->msgs.clear();
    this->save();
    EXPECT_EQ(this->msgs.last().title, QStringLiteral("HullGaugeVex10004"));
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("An internal error has occured while updating draft/s\n"
                                                 "The ship \"MV Example\" has been deleted since it was picked here, so no "
                                                 "survey of it can be saved."));
    EXPECT_EQ(this->count(QStringLiteral("DraftParticulars")), 0);
    EXPECT_TRUE(this->form->oInitDraft().ToSave());
}

using SurveyNumberTest = SurveySaveTest<LoadingSurvey>;

// A survey deleted by the other copy is still on show here: a new survey saved in another window
// of this program does not take its number.
TEST_F(SurveyNumberTest, ANewSurveyNeverTakesTheNumberOfOneOnShow)
{
    prepare();
    save();
    ASSERT_EQ(form->RecordID(), 1);
    db.exec(QStringLiteral("DELETE FROM DraftParticulars"));
    SurveyWindow* first = form;

    open();
    typeHeader(QStringLiteral("V2"));
    typeReadings();
    calculate();
    msgs.clear();
    save();
    EXPECT_EQ(lastPrompt(), kSaved);
    EXPECT_EQ(form->RecordID(), 2);
    EXPECT_EQ(first->RecordID(), 1);
}

// Copies of the program saving new surveys at once: each survey is stored, the same one once.
TEST_F(SurveyNumberTest, CopiesSavingAtOnceStoreEachSurveyAndTheSameSurveyOnce)
{
    const QStringList voyages{QStringLiteral("V1"), QStringLiteral("V2"), QStringLiteral("V3"), QStringLiteral("V4"),
                              QStringLiteral("V5"), QStringLiteral("V6"), QStringLiteral("Same"), QStringLiteral("Same")};
    std::vector<std::unique_ptr<QProcess>> copies;
    for (const QString& voyage : voyages) {
        copies.push_back(std::make_unique<QProcess>());
        copies.back()->start(QStringLiteral(HG_SAVE_SURVEY), {db.path(), voyage});
    }
    QStringList told;
    for (auto& copy : copies) {
        ASSERT_TRUE(copy->waitForFinished(120000));
        EXPECT_EQ(copy->exitCode(), 0);
        told << QString::fromUtf8(copy->readAllStandardOutput());
    }
    for (int i = 0; i < 6; ++i) EXPECT_EQ(told.at(i), kSaved) << voyages.at(i).toStdString();
    const QStringList same = told.mid(6);
    EXPECT_EQ(same.count(kSaved), 1);
    EXPECT_EQ(same.count(QStringLiteral("You already have a draft with specified Ship, VoyageID, and Port.\n\nSave aborted.")), 1);
    EXPECT_EQ(count(QStringLiteral("DraftParticulars")), 7);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(DISTINCT RecordID) FROM DraftDetails WHERE DraftType = 0")).toInt(), 7);
}

}  // namespace
}  // namespace hg::test
