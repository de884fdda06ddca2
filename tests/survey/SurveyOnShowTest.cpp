// Every figure on show belongs to the survey, the draft and the ship on show, in both kinds of
// survey window: after a fetch, a switch of tab or survey, and before anything typed is replaced.
#include <QLabel>

#include "OtherProgram.h"
#include "RecordingReportOutput.h"
#include "Settings.h"
#include "SurveySaveFixture.h"

namespace hg::test {
namespace {

const QString kSaved = QStringLiteral("Record/s updated successfully.");
const QString kSaveQuestion = QStringLiteral("Save changes to draft/s");

template <class Kind>
class SurveyOnShow : public SurveySaveTest<Kind> {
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

    // Not one figure, grid cell, Sag/Hog label or (unless the daily draft on show is stored)
    // daily list entry is on show.
    void expectNothingOnShow(bool dailyListsEmpty = true)
    {
        for (QLineEdit* box : this->form->template findChildren<QLineEdit*>())
            if (box->isReadOnly() && !qobject_cast<QComboBox*>(box->parentWidget())) {
                EXPECT_EQ(box->text(), QString()) << box->objectName().toStdString();
            }
        EXPECT_FALSE(this->template child<QLabel>("lblHogSag")->isVisible());
        for (const char* name : {"fgrdFinalResult", "fgrdResult", "fgrdIpResult"}) {
            const FlexGrid* grid = this->template child<FlexGrid>(name);
            for (int r = 0; r < grid->rows(); ++r) EXPECT_EQ(grid->textMatrix(r, 1), QString()) << name << " row " << r;
        }
        const FlexGrid* hdt = this->template child<FlexGrid>("fgrdHDT");
        for (int r = 1; r < hdt->rows(); ++r)
            for (int c = 1; c < hdt->cols(); ++c) EXPECT_EQ(hdt->textMatrix(r, c), QString()) << "fgrdHDT " << r << "," << c;
        if (!dailyListsEmpty) return;
        EXPECT_EQ(this->template child<DataCombo>("dcbDate")->text(), QString());
        EXPECT_EQ(this->template child<QComboBox>("cmbTime")->currentText(), QString());
    }
    // A stored survey V1 with its Initial draft, a daily draft whose midship sags, and a Final draft.
    void storeSurveyWithThreeDrafts()
    {
        this->prepare();
        this->save();
        this->selectTab(SurveyWindow::kDailyTab);
        this->typeDateTime(QStringLiteral("01012030"), QStringLiteral("1000"));
        this->typeReadings();
        typeReading("txtMidShipPort", QStringLiteral("7.6"));
        this->calculate();
        this->save();
        this->selectTab(SurveyWindow::kFinalTab);
        this->typeDateTime(QStringLiteral("02012030"), QStringLiteral("1000"));
        this->typeReadings();
        typeReading("txtAftStbd", QStringLiteral("7.9"));
        this->calculate();
        this->save();
        ASSERT_EQ(this->lastPrompt(), kSaved);
        this->selectTab(SurveyWindow::kInitialTab);
    }
    void fetchVoyage(const QString& voyage)
    {
        this->selectTab(SurveyWindow::kInitialTab);
        retype("dcbVoyageID", voyage);
        press("cmdGetDrafts");
    }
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

// Each way to a Final tab without a Final draft: nothing of the survey or draft shown before.
TYPED_TEST(SurveyOnShow, AnEmptyFinalTabShowsNoFigureOfAnotherSurveyOrDraft)
{
    this->storeSurvey(1, QStringLiteral("V2"));  // its Initial draft only
    this->storeSurveyWithThreeDrafts();
    const FlexGrid* result = this->template child<FlexGrid>("fgrdFinalResult");
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"another survey fetched", [&] { this->fetchVoyage(QStringLiteral("V2")); }},
        {"the Final draft deleted",
         [&] {
             this->fetchVoyage(QStringLiteral("V1"));
             this->selectTab(SurveyWindow::kFinalTab);
             ASSERT_NE(result->textMatrix(11, 1), QString());
             this->msgs.answer(vbYes);
             ASSERT_TRUE(this->frame.command("RDelete"));
             ASSERT_EQ(this->lastPrompt(), QStringLiteral("One record has been deleted successfully."));
         }},
        {"from the Daily tab's sagging draft",
         [&] {
             this->fetchVoyage(QStringLiteral("V1"));
             this->selectTab(SurveyWindow::kDailyTab);
             ASSERT_EQ(this->template child<QLabel>("lblHogSag")->text(), QStringLiteral("Sag"));
             ASSERT_NE(this->template child<DataCombo>("dcbDate")->text(), QString());
         }},
    };
    for (const auto& [way, go] : ways) {
        SCOPED_TRACE(way);
        go();
        this->selectTab(SurveyWindow::kFinalTab);
        ASSERT_FALSE(this->form->oFinalDraft().HasRecord());
        this->expectNothingOnShow();
    }
}

// A failed calculation and New leave no figure of the draft shown before either.
TYPED_TEST(SurveyOnShow, AFailedCalculationAndNewLeaveNoFigureOfTheDraftBefore)
{
    this->storeSurveyWithThreeDrafts();
    this->selectTab(SurveyWindow::kDailyTab);
    ASSERT_TRUE(this->template child<QLabel>("lblHogSag")->isVisible());
    // Beyond the ship's table.
    for (const char* name : {"txtFwdPort", "txtFwdStbd", "txtMidShipPort", "txtMidshipStbd", "txtAftPort", "txtAftStbd"})
        this->typeReading(name, QStringLiteral("9.5"));
    this->press("cmdCalculate");
    // The lists still name the stored daily draft on show.
    this->expectNothingOnShow(false);

    this->selectTab(SurveyWindow::kInitialTab);
    this->msgs.answer(vbNo);
    ASSERT_TRUE(this->frame.command("RNew"));
    this->expectNothingOnShow();
}

// A survey whose header was saved alone and whose daily and Final drafts came later.
TYPED_TEST(SurveyOnShow, ASurveyWithoutAnInitialDraftShowsEveryDraftItHasAndIsDeletedWhole)
{
    const auto storeHeaderWithLaterDrafts = [this] {
        this->db.exec(QStringLiteral("INSERT INTO DraftParticulars (RecordID, ShipID, VoyageID, PortID, Cargo, Constant, IsLoading) "
                                     "VALUES (1, ?, 'V1', ?, 'Wheat', 1000, ?)"),
                      {this->shipId, this->portId, TypeParam::kIsLoading});
        this->storeDraft(11, 1, SurveyWindow::kDaily, 200401011200LL, 12100);
        this->storeDraft(12, 1, SurveyWindow::kDaily, 200401021200LL, 12200);
        this->storeDraft(13, 1, SurveyWindow::kFinal, 200401031000LL, 12000);
    };
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"fetched", [&] {
             this->open();
             this->typeHeader();
             this->press("cmdGetDrafts");
         }},
        {"reopened", [&] {
             SaveSetting(AppName(), this->section(), QStringLiteral("RecordID"), QStringLiteral("1"));
             this->open();
         }},
    };
    for (const auto& [way, show] : ways) {
        SCOPED_TRACE(way);
        storeHeaderWithLaterDrafts();
        this->msgs.clear();
        show();
        auto* f = this->form;
        EXPECT_EQ(this->msgs.count(), 0);
        ASSERT_EQ(f->RecordID(), 1);
        EXPECT_FALSE(f->oInitDraft().HasRecord());
        EXPECT_EQ(f->oDailyDraft().DraftID(), 12);
        EXPECT_EQ(f->oFinalDraft().DraftID(), 13);

        this->selectTab(SurveyWindow::kDailyTab);
        EXPECT_EQ(this->box("mbxDate")->text(), QStringLiteral("02-01-2004"));
        EXPECT_EQ(this->template child<DataCombo>("dcbDate")->count(), 2);
        EXPECT_NE(this->template child<QComboBox>("cmbDailyDateTime")->itemText(0), QStringLiteral("Initial Draft"));
        this->selectTab(SurveyWindow::kFinalTab);
        EXPECT_EQ(this->box("mbxDate")->text(), QStringLiteral("03-01-2004"));
        EXPECT_EQ(this->box("txtFwdPort")->text(), QStringLiteral("7.1"));
        EXPECT_NE(this->template child<FlexGrid>("fgrdFinalResult")->textMatrix(9, 1), QString());

        this->selectTab(SurveyWindow::kInitialTab);
        this->msgs.clear();
        this->msgs.answer(vbYes);
        ASSERT_TRUE(this->frame.command("RDelete"));
        EXPECT_EQ(this->lastPrompt(), QStringLiteral("Drafts deleted successfully."));
        EXPECT_EQ(this->count(QStringLiteral("DraftParticulars")), 0);
        EXPECT_EQ(this->count(QStringLiteral("DraftDetails")), 0);
        this->frame.closeActive();
    }
}

// The ship corrected in its own window, or by another program, after the survey was shown.
TYPED_TEST(SurveyOnShow, FetchCalculateAndReopeningWorkOnTheShipAsItIsOnFile)
{
    this->prepare();
    this->save();
    const Decimal net = *this->form->oInitDraft().NetDisplacement();
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"5100", [&] { this->press("cmdGetDrafts"); }},
        {"5200", [&] { this->press("cmdCalculate"); }},
        {"5300",
         [&] {
             this->frame.closeActive();
             ASSERT_EQ(this->frame.ChildCount(), 0);
             this->open();
         }},
    };
    for (const auto& [lightShip, go] : ways) {
        SCOPED_TRACE(lightShip);
        this->db.exec(QStringLiteral("UPDATE Ship SET LightShip = ?"), {QString::fromLatin1(lightShip).toInt()});
        this->msgs.clear();
        go();
        EXPECT_EQ(this->msgs.count(), 0);
        EXPECT_EQ(this->template child<FlexGrid>("fgrdFinalResult")->textMatrix(10, 1), QString::fromLatin1(lightShip));
        if (TypeParam::kConstantFromInitialDraft) {
            EXPECT_EQ(*this->form->Constant(), net - Decimal::fromString(lightShip));
        }
    }
    // The loading constant worked out on the corrected ship is stored by the next save.
    this->msgs.clear();
    this->save();
    if (TypeParam::kConstantFromInitialDraft) {
        EXPECT_EQ(this->lastPrompt(), kSaved);
        EXPECT_DOUBLE_EQ(this->stored(QStringLiteral("SELECT Constant FROM DraftParticulars")).toDouble(),
                         (net - Decimal(5300)).toDouble());
    }

    // The draft marks moved: a fetch of the same survey works out other figures.
    this->db.exec(QStringLiteral("UPDATE Ship SET FwdX = FwdX + 1"));
    this->press("cmdGetDrafts");
    EXPECT_NE(*this->form->oInitDraft().NetDisplacement(), net);
}

// Printed only from figures of the drafts and ship as they are on file.
TYPED_TEST(SurveyOnShow, PrintSaysSoWhenTheShipOrTheReadingsOnFileAreNotThoseOnShow)
{
    RecordingReportOutput output;
    this->storeSurveyWithThreeDrafts();
    this->selectTab(SurveyWindow::kFinalTab);

    this->db.exec(QStringLiteral("UPDATE Ship SET LightShip = 5100, LBP = LBP + 10"));
    this->msgs.clear();
    ASSERT_TRUE(this->frame.command("RPrint"));
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("The ship's particulars or hydrostatic data on file are not those the figures "
                                                 "on show were worked out on. The figures have been worked out again; nothing "
                                                 "was printed.\n\nPlease check them and print again."));
    EXPECT_TRUE(output.previews.empty());
    this->msgs.clear();
    ASSERT_TRUE(this->frame.command("RPrint"));
    EXPECT_EQ(this->msgs.count(), 0) << this->lastPrompt().toStdString();
    ASSERT_EQ(output.previews.size(), 1u);
    EXPECT_EQ(output.previews[0].caption(1, QStringLiteral("lblLightShip")), QStringLiteral("5100 MT"));
    const QString initialNet = output.previews[0].caption(1, QStringLiteral("lblInitNGDisp"));

    // Another program's reading of the Initial draft: not printed until fetched again.
    this->db.exec(QStringLiteral("UPDATE DraftDetails SET FwdPortDraft = 7.2 WHERE DraftType = 0"));
    this->msgs.clear();
    ASSERT_TRUE(this->frame.command("RPrint"));
    EXPECT_TRUE(this->lastPrompt().endsWith(QStringLiteral("Nothing was printed.\n\nPlease fetch the survey again.")))
        << this->lastPrompt().toStdString();
    EXPECT_EQ(output.previews.size(), 1u);
    this->selectTab(SurveyWindow::kInitialTab);
    this->press("cmdGetDrafts");
    this->msgs.clear();
    ASSERT_TRUE(this->frame.command("RPrint"));
    EXPECT_EQ(this->msgs.count(), 0);
    ASSERT_EQ(output.previews.size(), 2u);
    EXPECT_NE(output.previews[1].caption(1, QStringLiteral("lblInitNGDisp")), initialNet);
}

// Another program holds the file while the ship is picked: said once, in plain words, and read
// again as soon as the window needs it.
TYPED_TEST(SurveyOnShow, AShipPickedWhileTheFileIsBusyIsSaidOnceAndReadAgainLater)
{
    const QString busy = QStringLiteral("The database is busy in another program: close it there, or wait, and try again.");
    this->prepare();
    this->save();
    const std::pair<const char*, std::function<void()>> afterwards[] = {
        {"Fetch",
         [&] {
             this->retype("dcbVoyageID", QStringLiteral("V1"));
             this->retype("dcbPort", QStringLiteral("Rotterdam"));
             this->press("cmdGetDrafts");
             EXPECT_TRUE(this->form->oInitDraft().NetDisplacement().has_value());
         }},
        {"Calculate",
         [&] {
             this->typeReadings();
             this->calculate();
         }},
    };
    for (const auto& [way, then] : afterwards) {
        SCOPED_TRACE(way);
        ASSERT_TRUE(this->frame.command("RNew"));
        this->msgs.clear();
        {
            OtherProgram other(this->db.path());
            ASSERT_EQ(other.exec(QStringLiteral("BEGIN EXCLUSIVE")), QString());
            auto* ship = this->template child<DataCombo>("dcbShip");
            ship->setFocus(Qt::MouseFocusReason);
            ship->setText(QStringLiteral("MV Example"));
            // Left while the file is still held (once: each refused read waits for the file).
            if (std::string(way) == "Fetch") this->tab();
        }
        ASSERT_EQ(this->msgs.count(), 1);
        EXPECT_EQ(this->lastPrompt(), QStringLiteral("Unable to retrieve ship particulars.\n") + busy);
        this->msgs.clear();
        then();
        EXPECT_EQ(this->msgs.count(), 0) << this->lastPrompt().toStdString();
        EXPECT_EQ(this->form->objShip().LightShip(), Decimal(5000));
    }
}

}  // namespace
}  // namespace hg::test
