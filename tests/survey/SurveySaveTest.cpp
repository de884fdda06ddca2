// Saving a survey, in both kinds of survey window.
#include "SurveySaveFixture.h"

namespace hg::test {
namespace {

// The same refusal answers a survey that was never calculated and one whose readings changed after
// Calculate.
const QString kIncomplete =
    QStringLiteral("Incomplete data...!\n\nPlease enter all the details and press calculate before saving.");

// An alias rather than a class, because these tests need nothing beyond the shared fixture; it
// gives the suite its own name.
template <class Kind>
using SurveySave = SurveySaveTest<Kind>;
// Runs each typed test below once per kind in SurveyKinds, with TypeParam as the kind. The fixture
// then depends on a template parameter, which is why its members are reached through this->.
TYPED_TEST_SUITE(SurveySave, SurveyKinds);

TYPED_TEST(SurveySave, FirstSaveStoresTheSurveyAsRecordOneAndRemembersIt)
{
    this->prepare();
    this->save();
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("Record/s updated successfully."));
    // The table was empty before, so numbering starts at 1.
    EXPECT_EQ(this->db.scalar(QStringLiteral("SELECT RecordID FROM DraftParticulars")).toInt(), 1);
    EXPECT_EQ(this->db.scalar(QStringLiteral("SELECT IsLoading FROM DraftParticulars")).toBool(), TypeParam::kIsLoading == 1);
    EXPECT_EQ(this->db.scalar(QStringLiteral("SELECT Cargo FROM DraftParticulars")).toString(), QStringLiteral("Wheat"));
    EXPECT_EQ(this->db.scalar(QStringLiteral("SELECT count(*) FROM DraftDetails WHERE RecordID = 1 AND DraftType = 0")).toInt(), 1);
    EXPECT_EQ(this->setting(this->section()), QStringLiteral("1"));
    // SetUp clears the settings and "none" is the default for a missing entry, so this shows that
    // the save left the other kind's section alone.
    EXPECT_EQ(this->setting(this->otherSection()), QStringLiteral("none"));

    auto* f = this->form;
    EXPECT_EQ(f->RecordID(), 1);
    EXPECT_EQ(f->HasParticulars(), 1);
    // The window's own marks must follow the file: nothing is left to save, and the draft counts
    // as stored. A later save relies on them to tell a change from no change.
    EXPECT_FALSE(f->IsDirty());
    EXPECT_FALSE(f->oInitDraft().ToSave());
    EXPECT_EQ(f->oInitDraft().DraftMode(), 1);
    EXPECT_TRUE(f->oInitDraft().HasRecord());
    EXPECT_EQ(this->frame.lastMask(), QStringLiteral("111111111"));
    auto* tabs = this->template child<QTabBar>("sstHullGauge");
    EXPECT_TRUE(tabs->isTabEnabled(1));
    EXPECT_TRUE(tabs->isTabEnabled(2));
}

TYPED_TEST(SurveySave, SaveBeforeCalculatingWritesNothing)
{
    this->open();
    this->typeHeader();
    this->typeReadings();
    // Header and readings are complete here; the missing calculation alone has to stop the save.
    this->save();
    EXPECT_EQ(this->lastPrompt(), kIncomplete);
    EXPECT_EQ(this->count(QStringLiteral("DraftParticulars")), 0);
    EXPECT_EQ(this->form->HasParticulars(), 0);
}

// A reading changed after Calculate would be stored beside figures worked out from the old one.
TYPED_TEST(SurveySave, AReadingChangedAfterCalculatingIsRefusedUntilCalculatedAgain)
{
    this->prepare();
    // Replaces the 8 of the worked example after the figures were calculated, which leaves the net
    // displacement out of step with the readings.
    this->type(this->box("txtAftStbd"), QStringLiteral("8.10"));
    this->tab();
    this->save();
    EXPECT_EQ(this->lastPrompt(), kIncomplete);
    EXPECT_EQ(this->count(QStringLiteral("DraftParticulars")), 0);
    EXPECT_EQ(this->form->HasParticulars(), 0);

    this->calculate();
    this->save();
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("Record/s updated successfully."));
    // Typed as 8.10 and stored as a number, hence 8.1.
    EXPECT_DOUBLE_EQ(this->db.scalar(QStringLiteral("SELECT AftStbdDraft FROM DraftDetails")).toDouble(), 8.1);
    // The stored figure must be the one from the second calculation, which the draft in the window
    // now holds.
    EXPECT_DOUBLE_EQ(this->db.scalar(QStringLiteral("SELECT NetDisplacement FROM DraftDetails")).toDouble(),
                     this->form->oInitDraft().NetDisplacement()->toDouble());
}

TYPED_TEST(SurveySave, ACommentTypedAfterCalculatingIsSaved)
{
    this->prepare();
    // A comment takes no part in the figures, so unlike a reading it does not call for a new
    // calculation. No Tab follows, so the save must pick up the text without the test leaving the
    // box.
    this->type(this->template child<QPlainTextEdit>("txtComments"), QStringLiteral("calm sea"));
    this->save();
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("Record/s updated successfully."));
    EXPECT_EQ(this->db.scalar(QStringLiteral("SELECT Comments FROM DraftDetails")).toString(), QStringLiteral("calm sea"));
}

TYPED_TEST(SurveySave, SavingTwiceSaysThereIsNothingToSave)
{
    this->prepare();
    this->save();
    this->save();
    // The first save cleared the marks, so the second finds nothing to write and says so instead
    // of reporting success.
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("No changes to save."));
    EXPECT_EQ(this->msgs.last().title, QStringLiteral("HullGaugeVex"));
    EXPECT_EQ(this->count(QStringLiteral("DraftParticulars")), 1);
}

TYPED_TEST(SurveySave, ACargoChangeAloneUpdatesOnlyTheSurveyRow)
{
    this->prepare();
    this->save();
    // Marks the stored draft so that a rewrite would show.
    this->db.exec(QStringLiteral("UPDATE DraftDetails SET Comments = 'untouched'"));
    this->type(this->box("txtCargo"), QStringLiteral("Maize"));
    this->tab();
    this->save();
    // Success is itself a sign that the draft was left out: a save that writes a draft row changed
    // behind the window's back is refused.
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("Record/s updated successfully."));
    EXPECT_EQ(this->db.scalar(QStringLiteral("SELECT Cargo FROM DraftParticulars WHERE RecordID = 1")).toString(), QStringLiteral("Maize"));
    EXPECT_EQ(this->count(QStringLiteral("DraftParticulars")), 1);
    EXPECT_EQ(this->db.scalar(QStringLiteral("SELECT Comments FROM DraftDetails")).toString(), QStringLiteral("untouched"));
}

TYPED_TEST(SurveySave, ASecondSurveyForTheSameShipVoyageAndPortIsRefused)
{
    // Record 7 is stored with an Initial draft of its own, so the counts of 1 below are that
    // survey and that draft, with nothing added by the refused save.
    this->storeSurvey(7, QStringLiteral("V1"));
    this->prepare();
    this->save();
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("You already have a draft with specified Ship, VoyageID, and Port.\n\nSave aborted."));
    EXPECT_EQ(this->count(QStringLiteral("DraftParticulars")), 1);
    EXPECT_EQ(this->count(QStringLiteral("DraftDetails")), 1);
    auto* f = this->form;
    EXPECT_EQ(f->HasParticulars(), 0);
    // The refused survey must take neither a number of its own nor that of the stored one. It
    // stays a new, unsaved survey.
    EXPECT_EQ(f->RecordID(), -1);
    EXPECT_TRUE(f->IsDirty());
    EXPECT_TRUE(f->oInitDraft().ToSave());
    EXPECT_EQ(f->oInitDraft().DraftMode(), 0);
}

// The one index spans both kinds: a survey of the other kind with the same ship, voyage and port
// is what the refusal names, since this window's Fetch never finds it.
TYPED_TEST(SurveySave, ASurveyOfTheOtherKindWithTheSameShipVoyageAndPortIsNamed)
{
    // Stored as "v1" while the window has "V1": the clash must be found although the letter case
    // differs. The prompt quotes the voyage as typed.
    this->storeSurvey(7, QStringLiteral("v1"), TypeParam::Other::kIsLoading);
    this->prepare();
    this->save();
    // The prompt names the stored survey's kind first and this window's kind second.
    const QString other = TypeParam::Other::name();
    const QString mine = TypeParam::name();
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("A %1 survey of the ship \"MV Example\", voyage \"V1\" and port \"Rotterdam\" is "
                                                 "on file, and a %2 survey cannot have the same ship, voyage and port.\n\n"
                                                 "Please check the Voyage ID.\n\nSave aborted.")
                                      .arg(other, mine));
    EXPECT_EQ(this->count(QStringLiteral("DraftParticulars")), 1);
    EXPECT_EQ(this->form->HasParticulars(), 0);
    EXPECT_TRUE(this->form->oInitDraft().ToSave());

    // Under another voyage it is saved.
    this->retypeVoyage(QStringLiteral("V2"));
    // The draft kept its calculated figures and its mark through the refusal, so a new voyage is
    // enough and Calculate is not pressed again.
    this->msgs.clear();
    this->save();
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("Record/s updated successfully."));
}

// A marked draft that fails its checks is shown on its own tab with the reason.
TYPED_TEST(SurveySave, ACheckFailingOnAnotherDraftSelectsItsTab)
{
    this->prepare();
    this->save();
    this->msgs.clear();
    // Filled through the draft object while the window stays on the Initial tab. Five of the six
    // readings are given and the aft starboard one is left out, so the draft is marked for saving
    // but incomplete.
    clsDraft& daily = this->form->oDailyDraft();
    daily.setSpecificGravity(QStringLiteral("1.015"));
    daily.setFwdPort(QStringLiteral("7.1"));
    daily.setFwdStbd(QStringLiteral("7.1"));
    daily.setMidPort(QStringLiteral("7.5"));
    daily.setMidStbd(QStringLiteral("7.5"));
    daily.setAftPort(QStringLiteral("7.9"));
    this->save();
    // The loading window examines the net displacement before the readings.
    EXPECT_EQ(this->lastPrompt(), TypeParam::incompleteDailyRefusal());
    // The Daily draft's tab: the user is taken to the draft that the prompt is about.
    EXPECT_EQ(this->template child<QTabBar>("sstHullGauge")->currentIndex(), 1);
    EXPECT_EQ(this->count(QStringLiteral("DraftDetails")), 1);
}

// A Final draft typed but never calculated has no net displacement: a Save from another tab
// refuses it by its own check, on its own tab, and writes nothing.
TYPED_TEST(SurveySave, AFinalDraftNotCalculatedIsRefusedForItsMissingNetDisplacement)
{
    this->prepare();
    this->save();
    this->selectTab(2);
    this->typeReadings();
    this->typeDateTime(QStringLiteral("01012005"), QStringLiteral("1200"));
    // Leaves the Final tab, so that the check on index 2 below can pass only if the save itself
    // goes back there.
    this->selectTab(0);
    this->msgs.clear();
    this->save();
    EXPECT_EQ(this->lastPrompt(), TypeParam::netDisplacementRefusal());
    // One prompt in all: the refusal is not followed by a second message.
    EXPECT_EQ(this->msgs.count(), 1);
    EXPECT_EQ(this->msgs.last().title, QStringLiteral("HullGaugeVex"));
    EXPECT_EQ(this->template child<QTabBar>("sstHullGauge")->currentIndex(), 2);
    EXPECT_EQ(this->count(QStringLiteral("DraftDetails")), 1);
    // Still marked, so the typed draft is not dropped and can be calculated and saved later.
    EXPECT_TRUE(this->form->oFinalDraft().ToSave());
}

TYPED_TEST(SurveySave, TheTwoKindsShareOneNumberingAndKeepTheirOwnSetting)
{
    // Written straight to the database, so the other kind's setting stays at "none".
    this->storeSurvey(4, QStringLiteral("V9"), TypeParam::Other::kIsLoading);
    this->prepare();
    this->save();
    // The next number follows the highest on file whatever its kind: 4 belongs to the other kind,
    // and this survey gets 5. Numbering per kind would give 1 and clash with the shared table
    // sooner or later.
    EXPECT_EQ(this->form->RecordID(), 5);
    EXPECT_EQ(this->setting(this->section()), QStringLiteral("5"));
    EXPECT_EQ(this->setting(this->otherSection()), QStringLiteral("none"));
}

}  // namespace
}  // namespace hg::test
