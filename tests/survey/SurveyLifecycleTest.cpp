// Reopening, New, Delete, Close and the daily lists, in both kinds of survey window.
#include "SurveySaveFixture.h"

namespace hg::test {
namespace {

// The alias gives the fixture a suite name of its own, and each test body below runs once per kind
// with TypeParam naming that kind. The base class depends on the kind, so the bodies must reach
// its members through this->, and its member templates with the template keyword as well.
template <class Kind>
using SurveyLifecycle = SurveySaveTest<Kind>;
TYPED_TEST_SUITE(SurveyLifecycle, SurveyKinds);

TYPED_TEST(SurveyLifecycle, TheWindowReopensItsRememberedSurveyAndTheOtherKindDoesNot)
{
    this->prepare();
    this->save();
    this->frame.closeActive();
    ASSERT_EQ(this->frame.ChildCount(), 0);  // nothing changed: closed without a question

    // Nothing is chosen in the reopened window, so the cargo and the initial draft checked below
    // can only have come from the survey that the save left remembered.
    this->open();
    EXPECT_EQ(this->form->RecordID(), 1);
    EXPECT_EQ(this->form->HasParticulars(), 1);
    EXPECT_EQ(this->box("txtCargo")->text(), QStringLiteral("Wheat"));
    EXPECT_TRUE(this->form->oInitDraft().HasRecord());

    // The other kind's window neither reopens, lists nor fetches this survey.
    using Other = typename TypeParam::Other::Window;
    auto* other = this->frame.template open<Other>();
    EXPECT_EQ(other->RecordID(), -1);
    // The -1 expected here is Qt's answer for a text that is not in the list, whereas the -1 above
    // is the record ID of a window without a survey.
    auto* voyages = other->template findChild<DataCombo*>(QStringLiteral("dcbVoyageID"));
    EXPECT_EQ(voyages->findText(QStringLiteral("V1")), -1);
}

TYPED_TEST(SurveyLifecycle, NewAsksAboutAChangedHeaderAndKeepsEverythingWhenTheSaveFails)
{
    // The row stored beforehand is what makes the save behind Yes fail. It is also the single row
    // counted at the end, which shows that neither the failed save nor the later No added a second
    // one.
    this->storeSurvey(7, QStringLiteral("V1"));
    this->prepare();
    this->msgs.answer(vbYes);
    ASSERT_TRUE(this->frame.command("RNew"));
    // The question comes first and the notice of the failed save last, so both are found by
    // position. This holds as long as prepare() raises no message of its own.
    EXPECT_EQ(this->msgs.messages().at(0).prompt, QStringLiteral("Save changes to draft/s"));
    EXPECT_EQ(this->msgs.last().title, QStringLiteral("HullGaugeVex10064"));
    EXPECT_EQ(this->box("txtCargo")->text(), QStringLiteral("Wheat"));
    // The draft is still marked for saving after the failure, so the input is not only visible but
    // can be corrected and saved again.
    EXPECT_TRUE(this->form->oInitDraft().ToSave());

    this->msgs.answer(vbNo);
    ASSERT_TRUE(this->frame.command("RNew"));
    EXPECT_TRUE(this->box("txtCargo")->text().isEmpty());
    EXPECT_EQ(this->count(QStringLiteral("DraftParticulars")), 1);
}

// Nothing typed goes unasked: a cargo change alone is offered for saving too.
TYPED_TEST(SurveyLifecycle, NewAsksAboutACargoChangeAlone)
{
    this->prepare();
    this->save();
    this->type(this->box("txtCargo"), QStringLiteral("Oats"));
    // Cancel neither saves nor clears: Oats stays in the box and the change stays pending, so the
    // second RNew below can still save it.
    this->msgs.answer(vbCancel);
    ASSERT_TRUE(this->frame.command("RNew"));
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("Save changes to draft/s"));
    EXPECT_EQ(this->box("txtCargo")->text(), QStringLiteral("Oats"));
    this->msgs.answer(vbYes);
    ASSERT_TRUE(this->frame.command("RNew"));
    // One survey is on file, so the query needs no WHERE. Oats in the table together with an empty
    // box shows that Yes saves first and clears afterwards.
    EXPECT_EQ(this->db.scalar(QStringLiteral("SELECT Cargo FROM DraftParticulars")).toString(), QStringLiteral("Oats"));
    EXPECT_TRUE(this->box("txtCargo")->text().isEmpty());
}

TYPED_TEST(SurveyLifecycle, DeletingTheSurveyClearsItsSettingAndEnterAnswersTheDefault)
{
    this->prepare();
    this->save();
    this->msgs.clear();
    // Enter at the question: the loading window preselects No, the discharging one Yes.
    ASSERT_TRUE(this->frame.command("RDelete"));
    // This is a reference, not a copy, so it is read here before the next command records further
    // messages.
    const auto& question = this->msgs.messages().at(0);
    EXPECT_EQ(question.prompt, QStringLiteral("Deletion of Initial draft will also delete Final and all Daily drafts.\n\n"
                                              "Are you sure to continue ?"));
    // The mask leaves just the default-button bit of the style. For loading the bit is set, Enter
    // means No and the row count stays 1; for discharging it is clear, Enter means Yes and the
    // count drops to 0.
    EXPECT_EQ(question.style & vbDefaultButton2, TypeParam::kDeleteDefaultsToNo ? vbDefaultButton2 : 0);
    EXPECT_EQ(this->count(QStringLiteral("DraftParticulars")), TypeParam::kDeleteDefaultsToNo ? 1 : 0);

    // The loading survey is still on file after Enter and needs an explicit Yes. The discharging
    // one is already gone, so a second RDelete there would meet an empty window. After this step
    // both kinds are in the same state and share the checks below.
    if (TypeParam::kDeleteDefaultsToNo) {
        this->msgs.answer(vbYes);
        ASSERT_TRUE(this->frame.command("RDelete"));
    }
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("Drafts deleted successfully."));
    EXPECT_EQ(this->count(QStringLiteral("DraftParticulars")), 0);
    EXPECT_EQ(this->count(QStringLiteral("DraftDetails")), 0);
    // Deleting the remembered survey leaves 0 in its setting, so the next window has no deleted ID
    // to look for.
    EXPECT_EQ(this->setting(this->section()), QStringLiteral("0"));
    EXPECT_EQ(this->form->HasParticulars(), 0);
}

// A survey whose header alone was saved reopens without drafts; deleting it removes its row.
TYPED_TEST(SurveyLifecycle, DeletingAReopenedSurveyWithoutDraftsRemovesItsRow)
{
    this->open();
    this->typeHeader();
    this->msgs.answer(vbYes);
    this->frame.closeActive();
    ASSERT_EQ(this->count(QStringLiteral("DraftParticulars")), 1);
    // Both counts are asserted because the rest proves something only if closing stored the header
    // row and no draft at all.
    ASSERT_EQ(this->count(QStringLiteral("DraftDetails")), 0);

    this->open();
    ASSERT_EQ(this->form->RecordID(), 1);
    this->msgs.clear();
    this->msgs.answer(vbYes);
    ASSERT_TRUE(this->frame.command("RDelete"));
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("Drafts deleted successfully."));
    EXPECT_EQ(this->count(QStringLiteral("DraftParticulars")), 0);
    EXPECT_EQ(this->setting(this->section()), QStringLiteral("0"));
}

// A survey whose header alone was saved is on file: its drafts are saved under it later.
TYPED_TEST(SurveyLifecycle, AReopenedSurveyWithoutDraftsGoesOnUnderItsOwnRow)
{
    this->open();
    this->typeHeader();
    this->msgs.answer(vbYes);
    this->frame.closeActive();
    ASSERT_EQ(this->count(QStringLiteral("DraftParticulars")), 1);

    this->open();
    ASSERT_EQ(this->form->RecordID(), 1);
    // Filling the boxes from the stored row must not count as a change, or closing a window just
    // opened would ask about saving.
    EXPECT_FALSE(this->form->IsDirty());
    this->typeReadings();
    this->calculate();
    this->msgs.clear();
    this->save();
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("Record/s updated successfully."));
    // One header row, and a draft carrying RecordID 1, show that the save went on under the
    // existing survey instead of inserting a second one.
    EXPECT_EQ(this->count(QStringLiteral("DraftParticulars")), 1);
    EXPECT_EQ(this->db.scalar(QStringLiteral("SELECT count(*) FROM DraftDetails WHERE RecordID = 1")).toInt(), 1);
}

TYPED_TEST(SurveyLifecycle, DeletingAnotherSurveyLeavesTheSettingAndReopensTheRememberedOne)
{
    this->storeSurvey(3, QStringLiteral("V3"));
    this->prepare();
    this->save();  // now remembers 4
    // Pointing the setting at 3 while 4 is on show separates the survey deleted from the one
    // remembered. RDelete must then leave the setting at 3, not reset it to 0 as it does for a
    // remembered survey, and the window goes on to show survey 3.
    SaveSetting(AppName(), this->section(), QStringLiteral("RecordID"), QStringLiteral("3"));
    this->msgs.answer(vbYes);
    ASSERT_TRUE(this->frame.command("RDelete"));
    EXPECT_EQ(this->setting(this->section()), QStringLiteral("3"));
    EXPECT_EQ(this->form->RecordID(), 3);
    EXPECT_EQ(this->box("txtCargo")->text(), QStringLiteral("Stored cargo"));
}

TYPED_TEST(SurveyLifecycle, DeletingTheDailyDraftRemovesOnlyIt)
{
    const int id = this->storeSurvey(2, QStringLiteral("V2"));
    // Draft type 2 is a daily draft, and its date and time are packed into one number as year,
    // month, day, hour and minute: 200501051000 is shown as 05-01-2005 10:00.
    this->storeDraft(201, id, 2, 200501051000LL, 12000);
    SaveSetting(AppName(), this->section(), QStringLiteral("RecordID"), QStringLiteral("2"));
    this->open();
    this->selectTab(1);
    // The delete works on the draft the tab shows. Had the tab not fetched the stored one, RDelete
    // would take the path of a draft never saved and end in a different notice.
    ASSERT_TRUE(this->form->oDailyDraft().HasRecord());
    this->msgs.answer(vbYes);
    ASSERT_TRUE(this->frame.command("RDelete"));
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("One record has been deleted successfully."));
    // The row that remains is the initial draft, which storeSurvey() wrote along with the header.
    EXPECT_EQ(this->count(QStringLiteral("DraftDetails")), 1);
    EXPECT_EQ(this->count(QStringLiteral("DraftParticulars")), 1);
    EXPECT_FALSE(this->form->oDailyDraft().HasRecord());
    EXPECT_EQ(this->frame.lastMask(), QStringLiteral("111111011"));
}

// Delete of a draft that was never saved empties it, but says that nothing was deleted.
TYPED_TEST(SurveyLifecycle, DeletingADraftNeverSavedSaysNothingWasDeleted)
{
    this->prepare();
    this->save();
    const QString draftNeverSaved = QStringLiteral("This draft was never saved, so nothing was deleted.");
    // Both tabs belong to a survey that is on file with its initial draft only. The count
    // therefore stays at 1 in each round while the typed readings disappear, and the trace tells
    // which tab a failure belongs to.
    for (const int tab : {SurveyWindow::kDailyTab, SurveyWindow::kFinalTab}) {
        SCOPED_TRACE(tab);
        this->selectTab(tab);
        this->typeReadings();
        this->msgs.clear();
        this->msgs.answer(vbYes);
        ASSERT_TRUE(this->frame.command("RDelete"));
        EXPECT_EQ(this->lastPrompt(), draftNeverSaved);
        EXPECT_EQ(this->count(QStringLiteral("DraftDetails")), 1);
        EXPECT_TRUE(this->box("txtFwdPort")->text().isEmpty());
    }
    // From here on the survey itself is the unsaved thing. RNew takes the saved one off the
    // window, so RDelete on the Initial tab meets a survey without a row and gives the notice for
    // surveys. The final counts of 1 are the first survey's rows, left alone.
    this->selectTab(SurveyWindow::kInitialTab);
    this->msgs.answer(vbNo);
    ASSERT_TRUE(this->frame.command("RNew"));
    this->typeHeader(QStringLiteral("V2"));
    this->typeReadings();
    this->msgs.clear();
    this->msgs.answer(vbYes);
    ASSERT_TRUE(this->frame.command("RDelete"));
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("This survey was never saved, so nothing was deleted."));
    EXPECT_EQ(this->count(QStringLiteral("DraftParticulars")), 1);
    EXPECT_EQ(this->count(QStringLiteral("DraftDetails")), 1);
}

TYPED_TEST(SurveyLifecycle, ClosingAsksOnlyAboutChangesAndStaysOpenOnCancel)
{
    this->prepare();
    this->save();
    this->type(this->box("txtCargo"), QStringLiteral("Maize"));
    this->msgs.clear();
    this->msgs.answer(vbCancel);
    this->frame.closeActive();
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("Save changes to the draft/s"));
    // Cancel keeps the window and the typed cargo, so the same close can be tried again and Maize
    // still reaches the table.
    EXPECT_EQ(this->frame.ChildCount(), 1);

    this->msgs.answer(vbYes);
    this->frame.closeActive();
    EXPECT_EQ(this->frame.ChildCount(), 0);
    EXPECT_EQ(this->db.scalar(QStringLiteral("SELECT Cargo FROM DraftParticulars")).toString(), QStringLiteral("Maize"));
}

// A reading typed into a stored survey is not dropped unasked on closing (in either kind).
TYPED_TEST(SurveyLifecycle, ClosingWithATypedReadingAsks)
{
    this->prepare();
    this->save();
    // The reading is typed and left with Tab but never calculated: a typed value is enough to make
    // closing ask.
    this->type(this->box("txtFwdPort"), QStringLiteral("7.2"));
    this->tab();
    this->msgs.clear();
    this->msgs.answer(vbNo);
    this->frame.closeActive();
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("Save changes to the draft/s"));
    EXPECT_EQ(this->frame.ChildCount(), 0);
}

TYPED_TEST(SurveyLifecycle, TheDailyListsShowDatesInTextOrderAndTheTimesOfADate)
{
    const int id = this->storeSurvey(2, QStringLiteral("V2"));
    this->storeDraft(201, id, 2, 200412121000LL, 12100);
    // This draft shares its date with the next one, so three daily drafts give two dates. Only the
    // chosen date's times belong in the time list.
    this->storeDraft(202, id, 2, 200501050900LL, 12000);
    this->storeDraft(203, id, 2, 200501051000LL, 11900);
    SaveSetting(AppName(), this->section(), QStringLiteral("RecordID"), QStringLiteral("2"));
    this->open();
    this->selectTab(1);
    QTest::mouseClick(this->template child<QPushButton>("cmdNewDailyDraft"), Qt::LeftButton);

    auto* dates = this->template child<DataCombo>("dcbDate");
    ASSERT_EQ(dates->count(), 2);
    // Dates sort as text, day first, so 05-01-2005 comes before 12-12-2004 although it is the
    // later day. The list of earlier drafts below runs by time instead: the initial draft, then
    // 12-12-2004, then the two of 05-01-2005, four entries in all.
    EXPECT_EQ(dates->itemText(0), QStringLiteral("05-01-2005"));
    EXPECT_EQ(dates->itemText(1), QStringLiteral("12-12-2004"));
    auto* earlier = this->template child<QComboBox>("cmbDailyDateTime");
    ASSERT_EQ(earlier->count(), 4);
    EXPECT_EQ(earlier->itemText(0), QStringLiteral("Initial Draft"));
    EXPECT_EQ(earlier->itemText(1), QStringLiteral("12-12-2004 10:00"));
    EXPECT_EQ(earlier->itemText(3), QStringLiteral("05-01-2005 10:00"));

    this->type(dates, QStringLiteral("05-01-2005"));
    EXPECT_EQ(this->box("mbxDate")->text(), QStringLiteral("05-01-2005"));
    auto* times = this->template child<QComboBox>("cmbTime");
    ASSERT_EQ(times->count(), 2);
    EXPECT_EQ(times->itemText(0), QStringLiteral("09:00"));
    times->setCurrentIndex(1);
    // Qt emits activated for a choice made by the user and not for setCurrentIndex(), so the test
    // has to emit it for the window to take over the time.
    emit times->activated(1);
    EXPECT_EQ(this->box("mbxTime")->text(), QStringLiteral("10:00"));
}

// The New button of the Daily tab offers the whole survey for saving; a refused save keeps the
// daily draft on show, and No drops only the daily inputs.
TYPED_TEST(SurveyLifecycle, TheDailyNewButtonKeepsARefusedDraftAndNoDropsOnlyTheDailyInputs)
{
    this->prepare();
    this->save();
    // The new reading makes the initial draft pending as well, so the test can tell whether No on
    // the Daily tab leaves it alone.
    this->type(this->box("txtFwdPort"), QStringLiteral("7.2"));
    this->tab();
    this->calculate();
    const QString date = this->form->oInitDraft().HGDate();
    const QString time = this->form->oInitDraft().HGTime();
    this->selectTab(1);
    // The daily draft takes the initial draft's date and time, which is the clash that gets the
    // save refused. The separators are removed because only the digits are typed, as in 05012005
    // for 05-01-2005. The copies are needed since remove() changes the string it is called on.
    this->typeDateTime(QString(date).remove(QLatin1Char('-')), QString(time).remove(QLatin1Char(':')));
    this->typeReadings();
    this->calculate();
    auto* newDaily = this->template child<QPushButton>("cmdNewDailyDraft");

    this->msgs.clear();
    this->msgs.answer(vbYes);
    QTest::mouseClick(newDaily, Qt::LeftButton);
    EXPECT_EQ(this->msgs.messages().at(0).prompt, QStringLiteral("Save changes to daily draft"));
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("You are trying to update two or more drafts with same Date & Time.\n\n"
                                                 "Please correct it and try again."));
    // The daily draft's own reading from typeReadings() is 7.1 and the initial draft's is 7.2, so
    // 7.1 shows that the daily draft is still the one on view.
    EXPECT_EQ(this->box("txtFwdPort")->text(), QStringLiteral("7.1"));
    EXPECT_TRUE(this->form->oDailyDraft().ToSave());

    this->msgs.answer(vbNo);
    QTest::mouseClick(newDaily, Qt::LeftButton);
    EXPECT_TRUE(this->box("txtFwdPort")->text().isEmpty());
    EXPECT_FALSE(this->form->oDailyDraft().ToSave());
    EXPECT_TRUE(this->form->oInitDraft().ToSave());
    this->selectTab(0);
    // With the clashing daily draft dropped, the pending initial draft can be saved. The table
    // still holds one draft, now with 7.2.
    this->save();
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("Record/s updated successfully."));
    EXPECT_EQ(this->count(QStringLiteral("DraftDetails")), 1);
    EXPECT_DOUBLE_EQ(this->db.scalar(QStringLiteral("SELECT FwdPortDraft FROM DraftDetails")).toDouble(), 7.2);
}

// A daily or final draft that cannot be read: the discharging window starts its drafts anew,
// the loading window keeps what it fetched; neither calls the survey on file.
TYPED_TEST(SurveyLifecycle, AnUnreadableFinalDraftLeavesTheSurveyNotOnFile)
{
    const int id = this->storeSurvey(2, QStringLiteral("V2"));
    // A draft of type 1 is the final one, and the NULL in place of its date and time is what makes
    // it unreadable.
    this->db.exec(QStringLiteral("INSERT INTO DraftDetails (DraftID, RecordID, DraftType, \"DateTime\") VALUES (299, ?, 1, NULL)"), {id});
    SaveSetting(AppName(), this->section(), QStringLiteral("RecordID"), QStringLiteral("2"));
    this->open();
    EXPECT_EQ(this->box("txtCargo")->text(), QStringLiteral("Stored cargo"));
    // The header is read and its cargo shown in both kinds, yet the survey does not count as on
    // file. What differs is the rest: loading keeps record 2 and its initial draft, while
    // discharging goes back to -1 with no draft fetched. Neither raises a message.
    EXPECT_EQ(this->form->HasParticulars(), 0);
    EXPECT_EQ(this->form->RecordID(), TypeParam::kKeepsFetchedBesideAnUnreadableDraft ? 2 : -1);
    EXPECT_EQ(this->form->oInitDraft().HasRecord(), TypeParam::kKeepsFetchedBesideAnUnreadableDraft);
    EXPECT_EQ(this->msgs.count(), 0);
}

}  // namespace
}  // namespace hg::test
