// The date, time and earlier-draft lists of the Daily tab as the surveyor picks from them, in
// both kinds of survey window.
#include <QAbstractItemView>
#include <QComboBox>

#include "SurveySaveFixture.h"
#include "mdlGlobalDeclarations.h"

namespace hg::test {
namespace {

template <class Kind>
class SurveyDailyLists : public SurveySaveTest<Kind> {
protected:
    // A survey on file (reopened at start) with daily drafts on 05-01-2005 at 09:00 and 10:00 and
    // on 12-12-2004.
    void openSurveyWithDailyDrafts()
    {
        const int id = this->storeSurvey(2, QStringLiteral("V2"));
        this->storeDraft(201, id, 2, 200412121000LL, 12300);
        this->storeDraft(202, id, 2, 200501050900LL, 12200);
        this->storeDraft(203, id, 2, 200501051000LL, 12100);
        SaveSetting(AppName(), this->section(), QStringLiteral("RecordID"), QString::number(id));
        this->open();
    }
    QComboBox* combo(const char* name) { return this->template child<QComboBox>(name); }
    // Picks the item `index` from the open list with the keyboard, as a user does; the item
    // already selected may be picked again.
    static void pick(QComboBox* list, int index)
    {
        list->showPopup();
        QApplication::processEvents();
        QAbstractItemView* view = list->view();
        view->setCurrentIndex(list->model()->index(index, 0));
        QTest::keyClick(view, Qt::Key_Return);
        QApplication::processEvents();
    }
    void pressFetch()
    {
        QTest::mouseClick(this->template child<QPushButton>("cmdGetDrafts"), Qt::LeftButton);
        QApplication::processEvents();
    }
    QString shownTime() { return combo("cmbTime")->currentText(); }
};
TYPED_TEST_SUITE(SurveyDailyLists, SurveyKinds);

// The stored daily drafts of a reopened survey can be reached at once, without pressing New.
TYPED_TEST(SurveyDailyLists, AReopenedSurveyListsItsDailyDatesOnTheDailyTab)
{
    this->openSurveyWithDailyDrafts();
    ASSERT_TRUE(this->form->oDailyDraft().HasRecord());
    this->selectTab(1);
    auto* dates = this->template child<DataCombo>("dcbDate");
    ASSERT_EQ(dates->count(), 2);
    EXPECT_EQ(dates->itemText(0), QStringLiteral("05-01-2005"));
    EXPECT_EQ(dates->itemText(1), QStringLiteral("12-12-2004"));
}

// The time list shows only the time the time box holds, so Fetch loads the draft the lists show.
TYPED_TEST(SurveyDailyLists, TheTimeListShowsOnlyTheTimeOfTheTimeBox)
{
    this->openSurveyWithDailyDrafts();
    this->selectTab(1);
    const QString fetched = this->form->oDailyDraft().HGTime();
    EXPECT_EQ(this->box("mbxTime")->text(), fetched);
    EXPECT_EQ(this->shownTime(), fetched);

    // A new daily draft carries the current time, which no stored draft of the date has.
    QTest::mouseClick(this->template child<QPushButton>("cmdNewDailyDraft"), Qt::LeftButton);
    this->type(this->box("mbxTime"), QStringLiteral("2359"));
    this->tab();
    this->type(this->template child<DataCombo>("dcbDate"), QStringLiteral("05-01-2005"));
    QComboBox* times = this->combo("cmbTime");
    ASSERT_EQ(times->count(), 2);
    EXPECT_EQ(this->box("mbxTime")->text(), QStringLiteral("23:59"));
    EXPECT_EQ(this->shownTime(), QString());

    this->pick(times, 1);
    EXPECT_EQ(this->box("mbxTime")->text(), QStringLiteral("10:00"));
    EXPECT_EQ(this->shownTime(), QStringLiteral("10:00"));
    this->msgs.clear();
    this->pressFetch();
    EXPECT_EQ(this->msgs.count(), 0);
    EXPECT_TRUE(this->form->oDailyDraft().HasRecord());
    EXPECT_EQ(this->form->oDailyDraft().HGTime(), QStringLiteral("10:00"));

    // Back on the tab the list is filled again: it still shows the draft on show.
    this->selectTab(0);
    this->selectTab(1);
    EXPECT_EQ(this->box("mbxTime")->text(), QStringLiteral("10:00"));
    EXPECT_EQ(this->shownTime(), QStringLiteral("10:00"));

    // A time typed by hand that the list does not hold leaves the list without a time.
    this->type(this->box("mbxTime"), QStringLiteral("1130"));
    this->tab();
    EXPECT_EQ(this->shownTime(), QString());
}

// Picking the earlier draft already selected works it out again, as any other pick does.
TYPED_TEST(SurveyDailyLists, PickingTheSelectedEarlierDraftAgainWorksItOut)
{
    this->prepare();
    this->save();
    this->selectTab(1);
    QComboBox* earlier = this->combo("cmbDailyDateTime");
    ASSERT_EQ(earlier->count(), 1);
    ASSERT_EQ(earlier->currentText(), QStringLiteral("Initial Draft"));
    this->typeReadings();
    this->calculate();
    QLineEdit* previous = this->box(TypeParam::kPreviousCargoBox);
    // Whatever the first pick left is worked out again.
    previous->clear();

    this->pick(earlier, 0);
    // Measured from the Initial draft: nothing loaded or discharged before it.
    EXPECT_EQ(previous->text(), QStringLiteral("0"));
}

// A list that cannot be read names the window's procedure in its message (the same text in both kinds).
TYPED_TEST(SurveyDailyLists, ListFailuresNameTheirProcedure)
{
    gcnDatabase.close();
    this->open();
    // Every list fails alike while the window opens: the first failure is told, once.
    ASSERT_EQ(this->msgs.count(), 1);
    EXPECT_TRUE(this->msgs.last().prompt.contains(QStringLiteral("\n\nSource :  "))) << this->msgs.last().prompt.toStdString();
    this->msgs.clear();
    this->form->InitPortDataCombo();
    ASSERT_EQ(this->msgs.count(), 1);
    EXPECT_TRUE(this->msgs.last().prompt.endsWith(QStringLiteral("\n\nSource :  frmHullGauge::InitPortDataCombo")));
    EXPECT_EQ(this->msgs.last().style, vbCritical + vbOKOnly);
}

}  // namespace
}  // namespace hg::test
