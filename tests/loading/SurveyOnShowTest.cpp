// Every figure on show belongs to the survey, the draft and the ship on show, in both kinds of
// survey window: after a fetch, a switch of tab or survey, and before anything typed is replaced.
#include "SurveySaveFixture.h"

namespace hg::test {
namespace {

const QString kSaved = QStringLiteral("Record/s updated successfully.");
const QString kSaveQuestion = QStringLiteral("Save changes to draft/s");

template <class Window>
class SurveyOnShow : public SurveySaveTest<Window> {
protected:
    // Replaces the text of a list as the user does and leaves it.
    void retype(const char* name, const QString& text)
    {
        auto* list = this->template child<DataCombo>(name);
        list->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        list->lineEdit()->selectAll();
        QTest::keyClicks(list, text);
        this->tab();
    }
    void press(const char* button)
    {
        QTest::mouseClick(this->template child<QPushButton>(button), Qt::LeftButton);
        QApplication::processEvents();
    }
    void typeReading(const char* box, const QString& value)
    {
        this->type(this->box(box), value);
        this->tab();
    }
    QVariant stored(const QString& sql) { return this->db.scalar(sql); }
};
TYPED_TEST_SUITE(SurveyOnShow, SurveyKinds);

TYPED_TEST(SurveyOnShow, FetchAsksBeforeReplacingUnsavedReadingsAndSavesThemUnderTheirOwnSurvey)
{
    this->storeSurvey(1, QStringLiteral("V2"));
    this->prepare();
    this->save();
    ASSERT_EQ(this->form->RecordID(), 2);
    this->typeReading("txtFwdPort", QStringLiteral("7.3"));

    // Cancel keeps what was typed, whichever survey the header names, found or not.
    for (const char* voyage : {"V2", "V9", "V1"}) {
        SCOPED_TRACE(voyage);
        this->retype("dcbVoyageID", QString::fromLatin1(voyage));
        this->msgs.clear();
        this->msgs.answer(vbCancel);
        this->press("cmdGetDrafts");
        ASSERT_EQ(this->msgs.count(), 1);
        EXPECT_EQ(this->msgs.last().prompt, kSaveQuestion);
        EXPECT_EQ(this->msgs.last().style, vbYesNoCancel + vbExclamation);
        EXPECT_EQ(this->box("txtFwdPort")->text(), QStringLiteral("7.3"));
        EXPECT_EQ(this->form->RecordID(), 2);
        EXPECT_EQ(this->count(QStringLiteral("DraftParticulars")), 2);
    }

    // No drops them: the survey is shown as it is on file.
    this->msgs.clear();
    this->msgs.answer(vbNo);
    this->press("cmdGetDrafts");
    EXPECT_EQ(this->msgs.count(), 1);
    EXPECT_EQ(this->box("txtFwdPort")->text(), QStringLiteral("7.1"));
    EXPECT_FALSE(this->form->oInitDraft().ToSave());

    // Yes stores them under the survey they were typed in, then the survey named is shown.
    this->typeReading("txtFwdPort", QStringLiteral("7.3"));
    this->calculate();
    this->retype("dcbVoyageID", QStringLiteral("V2"));
    this->msgs.clear();
    this->msgs.answer(vbYes);
    this->press("cmdGetDrafts");
    EXPECT_EQ(this->msgs.messages().value(0).prompt, kSaveQuestion);
    EXPECT_DOUBLE_EQ(this->stored(QStringLiteral("SELECT FwdPortDraft FROM DraftDetails WHERE RecordID = 2")).toDouble(), 7.3);
    EXPECT_EQ(this->stored(QStringLiteral("SELECT VoyageID FROM DraftParticulars WHERE RecordID = 2")).toString(),
              QStringLiteral("V1"));
    EXPECT_EQ(this->form->RecordID(), 1);
    EXPECT_EQ(this->box("txtCargo")->text(), QStringLiteral("Stored cargo"));

    // Nothing unsaved: fetched at once.
    this->retype("dcbVoyageID", QStringLiteral("V1"));
    this->msgs.clear();
    this->press("cmdGetDrafts");
    EXPECT_EQ(this->msgs.count(), 0);
    EXPECT_EQ(this->form->RecordID(), 2);
    EXPECT_EQ(this->box("txtFwdPort")->text(), QStringLiteral("7.3"));
}

TYPED_TEST(SurveyOnShow, FetchOnTheDailyTabAsksBeforeReplacingATypedDailyDraft)
{
    this->prepare();
    this->save();
    this->selectTab(SurveyWindow::kDailyTab);
    this->typeDateTime(QStringLiteral("01012030"), QStringLiteral("1000"));
    this->typeReading("txtFwdPort", QStringLiteral("7.2"));
    this->msgs.clear();
    this->msgs.answer(vbCancel);
    this->press("cmdGetDrafts");
    ASSERT_EQ(this->msgs.count(), 1);
    EXPECT_EQ(this->msgs.last().prompt, kSaveQuestion);
    EXPECT_EQ(this->box("txtFwdPort")->text(), QStringLiteral("7.2"));

    this->msgs.clear();
    this->msgs.answer(vbNo);
    this->press("cmdGetDrafts");
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("No draft exists corresponding to provided RecordID, Date and Time."));
    EXPECT_EQ(this->box("txtFwdPort")->text(), QString());
    EXPECT_EQ(this->count(QStringLiteral("DraftDetails")), 1);
}

}  // namespace
}  // namespace hg::test
