// The tab switch of both survey windows: what each tab offers and what is kept on the way.
#include "SurveyDisplayFixture.h"
#include "SurveyKinds.h"

namespace hg::test {
namespace {

// Adds to the display fixture a survey already on file and short helpers for switching tabs and
// reading the state of controls.
template <class Kind>
class SurveyTabs : public SurveyDisplayTest<typename Kind::Window> {
protected:
    // The worked example calculated on the Initial tab and saved as a new survey.
    void openSurveyOnFile(const QString& voyage = QStringLiteral("V1"))
    {
        // The worked example comes first because it chooses the ship and fills the readings.
        // Voyage and port are each left with a tab so that their leave handling runs before the
        // save.
        this->open();
        this->calculateWorkedExample();
        this->type(this->template child<DataCombo>("dcbVoyageID"), voyage);
        this->tab();
        this->type(this->template child<DataCombo>("dcbPort"), QStringLiteral("Rotterdam"));
        this->tab();
        this->fill("txtCargo", QStringLiteral("Coal"));
        this->fill("mbxTime", QStringLiteral("0800"));
        this->msgs.clear();
        // The ASSERT macros return from the function on failure, so this helper has to stay void.
        ASSERT_TRUE(this->frame.command("RSave"));
        ASSERT_EQ(this->prompts(), QStringList{QStringLiteral("Record/s updated successfully.")});
        this->msgs.clear();
    }
    void select(int index)
    {
        // Setting the index switches the tab as a click would, and the events that follow are run
        // before anything is checked.
        this->template child<QTabBar>("sstHullGauge")->setCurrentIndex(index);
        QApplication::processEvents();
    }
    bool enabled(const char* name) { return this->template child<QWidget>(name)->isEnabled(); }
    // isVisible() is also false when a parent is hidden, so a control inside a hidden frame counts
    // as not visible.
    bool visible(const char* name) { return this->template child<QWidget>(name)->isVisible(); }
};

TYPED_TEST_SUITE(SurveyTabs, SurveyKinds);

TYPED_TEST(SurveyTabs, TheDailyTabStartsANewDailyDraftAndTheFinalTabOffersNoDeleteBeforeItsDraft)
{
    this->openSurveyOnFile();
    this->select(1);
    // The seventh digit is Delete: off here, as the new daily draft has neither a record nor
    // changes.
    EXPECT_EQ(this->frame.lastMask(), QStringLiteral("111101011"));
    // The button is shown but disabled, since the daily draft on screen is already a new, empty
    // one.
    EXPECT_FALSE(this->enabled("cmdNewDailyDraft"));
    EXPECT_TRUE(this->template child<QWidget>("cmdNewDailyDraft")->isVisible());
    EXPECT_FALSE(this->enabled("dcbShip"));
    EXPECT_FALSE(this->enabled("txtCargo"));
    EXPECT_TRUE(this->enabled("dcbDate"));
    EXPECT_EQ(this->text("txtFwdPort"), QString());
    EXPECT_FALSE(this->form->oDailyDraft().HasRecord());

    this->select(2);
    // Delete stays off, because the final draft has not been entered yet.
    EXPECT_EQ(this->frame.lastMask(), QStringLiteral("111111011"));
    EXPECT_FALSE(this->template child<QWidget>("cmdGetDrafts")->isVisible());
    EXPECT_FALSE(this->template child<QWidget>("cmdNewDailyDraft")->isVisible());
    EXPECT_FALSE(this->enabled("dcbDate"));

    this->select(0);
    // Back on the Initial tab Delete is on, as the initial draft was saved with the survey.
    EXPECT_EQ(this->frame.lastMask(), QStringLiteral("111111111"));
    EXPECT_TRUE(this->enabled("dcbShip"));
    // The reading of the worked example returns, so the visits to the two empty tabs did not
    // overwrite it.
    EXPECT_EQ(this->text("txtFwdPort"), QStringLiteral("7.1"));
    EXPECT_EQ(this->msgs.count(), 0);
}

TYPED_TEST(SurveyTabs, LeavingATabStoresItsInputsInItsOwnDraft)
{
    this->openSurveyOnFile();
    this->select(1);
    this->fill("mbxTime", QStringLiteral("1200"));
    this->typeDraft(this->level("7.8"));
    this->select(2);
    // FwdPort() is an optional, so a reading never entered differs from a zero. The daily draft
    // holds 7.8 while the final draft, whose tab was only opened, holds no value and is not marked
    // for saving.
    EXPECT_EQ(*this->form->oDailyDraft().FwdPort(), Decimal::fromString("7.8"));
    EXPECT_TRUE(this->form->oDailyDraft().ToSave());
    EXPECT_FALSE(this->form->oFinalDraft().FwdPort().has_value());
    EXPECT_FALSE(this->form->oFinalDraft().ToSave());

    // Back on the Daily tab the typed draft is shown again, with Delete on: it has changes.
    this->select(1);
    EXPECT_EQ(this->text("txtFwdPort"), QStringLiteral("7.8"));
    EXPECT_EQ(this->text("mbxTime"), QStringLiteral("12:00"));
    EXPECT_EQ(this->frame.lastMask(), QStringLiteral("111101111"));
    EXPECT_TRUE(this->enabled("cmdNewDailyDraft"));
}

// New lands on the Initial tab with that tab's own controls, whichever tab it was given on.
TYPED_TEST(SurveyTabs, NewFromTheDailyOrFinalTabShowsTheInitialTabsControls)
{
    for (int from : {1, 2}) {
        SCOPED_TRACE(from);
        // The voyage is V1 on the first pass and V2 on the second, so the second save makes a
        // survey of its own.
        this->openSurveyOnFile(QStringLiteral("V%1").arg(from));
        this->select(from);
        ASSERT_TRUE(this->frame.command("RNew"));
        EXPECT_EQ(this->template child<QTabBar>("sstHullGauge")->currentIndex(), 0);
        // Each tab has its own list correction box and result frame; only the Initial tab's may
        // show, whatever tab was left.
        EXPECT_TRUE(this->visible("chkInitListCorrection"));
        EXPECT_FALSE(this->visible("chkDailyListCorrection"));
        EXPECT_FALSE(this->visible("chkFinalListCorrection"));
        EXPECT_TRUE(this->visible(TypeParam::kInitialFrame));
        EXPECT_FALSE(this->visible("fmeDailyDraftResult"));
        EXPECT_FALSE(this->visible(TypeParam::kFinalFrame));
        EXPECT_TRUE(this->visible("fgrdResult"));
        // The window is closed so that the next pass opens a new one and nothing carries over from
        // this tab.
        this->form->close();
        QApplication::processEvents();
    }
}

TYPED_TEST(SurveyTabs, ClearReadOnlyEmptiesTheResultsAndLeavesTheInputs)
{
    this->open();
    this->calculateWorkedExample();
    this->fill("txtCargo", QStringLiteral("Coal"));
    // Makes sure there is a result to clear; otherwise the empty boxes below would prove nothing.
    ASSERT_FALSE(this->text("txtTrueMeanDraft").isEmpty());
    this->form->ClearReadOnly();
    EXPECT_EQ(this->text("txtTrueMeanDraft"), QString());
    EXPECT_EQ(this->text("txtFwdMean"), QString());
    // Row 9 of the result grid is a calculated figure, so it is emptied along with the boxes,
    // while the typed readings and the cargo stay.
    EXPECT_EQ(this->cell("fgrdFinalResult", 9, 1), QString());
    EXPECT_EQ(this->text("txtFwdPort"), QStringLiteral("7.1"));
    EXPECT_EQ(this->text("txtDensity"), QStringLiteral("1.015"));
    EXPECT_EQ(this->text("txtCargo"), QStringLiteral("Coal"));
}

}  // namespace
}  // namespace hg::test
