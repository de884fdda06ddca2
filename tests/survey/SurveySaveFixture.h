#pragma once

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>

#include "DataCombo.h"
#include "FlexGrid.h"
#include "Settings.h"
#include "SurveyKinds.h"
#include "SurveyWindowFixture.h"

namespace hg::test {

// A survey window of either kind with a header typed in and the worked example calculated, the
// way the user gets a survey ready to save; and the look into the database afterwards.
template <class Kind>
class SurveySaveTest : public SurveyWindowTest<typename Kind::Window> {
protected:
    static QString section() { return Kind::section(); }
    static QString otherSection() { return Kind::Other::section(); }

    void SetUp() override
    {
        SurveyWindowTest<typename Kind::Window>::SetUp();
        QSettings(AppName(), AppName()).clear();
    }

    void typeHeader(const QString& voyage = QStringLiteral("V1"), const QString& cargo = QStringLiteral("Wheat"))
    {
        this->type(this->template child<DataCombo>("dcbShip"), QStringLiteral("MV Example"));
        this->tab();
        this->type(this->template child<DataCombo>("dcbVoyageID"), voyage);
        this->tab();
        this->type(this->template child<DataCombo>("dcbPort"), QStringLiteral("Rotterdam"));
        this->tab();
        this->type(this->box("txtCargo"), cargo);
        this->tab();
    }

    // The worked example typed in; the boxes hold it rounded, without trailing zeros.
    void typeReadings() { this->typeWorkedExample(); }

    // Opens the window on a new survey with its header and the worked example calculated.
    void prepare()
    {
        this->open();
        typeHeader();
        typeReadings();
        calculate();
    }

    // Presses Calculate for the draft on show.
    void calculate()
    {
        QTest::mouseClick(this->template child<QPushButton>("cmdCalculate"), Qt::LeftButton);
        QApplication::processEvents();
        const clsDraft& d = this->form->draftOfType(this->form->currentDraftType());
        ASSERT_TRUE(d.NetDisplacement().has_value());
        ASSERT_FALSE(this->template child<FlexGrid>("fgrdFinalResult")->textMatrix(9, 1).isEmpty());
    }

    void save() { ASSERT_TRUE(this->frame.command("RSave")); }

    void selectTab(int index)
    {
        this->template child<QTabBar>("sstHullGauge")->setCurrentIndex(index);
        QApplication::processEvents();
    }

    // Types a date and time into the masked boxes.
    void typeDateTime(const QString& date, const QString& time)
    {
        this->type(this->box("mbxDate"), date);
        this->tab();
        this->type(this->box("mbxTime"), time);
        this->tab();
    }

    // Every survey, draft and deduction row on file, as text.
    QString onFile()
    {
        return this->db
            .scalar(QStringLiteral(
                "SELECT group_concat(r, ';') FROM ("
                "SELECT 'S' || RecordID || ',' || ShipID || ',' || VoyageID || ',' || PortID || ',' || Cargo || ',' || "
                "Constant || ',' || IsLoading AS r FROM DraftParticulars UNION ALL "
                "SELECT 'D' || DraftID || ',' || RecordID || ',' || DraftType || ',' || SpecificGravity || ',' || FwdPortDraft || "
                "',' || FwdStbdDraft || ',' || MidshipPortDraft || ',' || MidshipStbdDraft || ',' || AftPortDraft || ',' || "
                "AftStbdDraft || ',' || ListCorrected || ',' || NetDisplacement || ',' || ifnull(Comments, '') || ',' || "
                "\"DateTime\" FROM DraftDetails UNION ALL "
                "SELECT 'T' || DraftID || ',' || ItemID || ',' || Quantity FROM DeductionTrans)"))
            .toString();
    }

    // Fetch on the Initial tab, for the ship, voyage and port on show; `unsaved` answers the
    // question about unsaved drafts.
    void fetch(int unsaved = 0)
    {
        this->selectTab(0);
        if (unsaved) this->msgs.answer(unsaved);
        QTest::mouseClick(this->template child<QPushButton>("cmdGetDrafts"), Qt::LeftButton);
        QApplication::processEvents();
    }

    void retypeVoyage(const QString& voyage)
    {
        auto* list = this->template child<DataCombo>("dcbVoyageID");
        list->setFocus(Qt::MouseFocusReason);
        list->lineEdit()->selectAll();
        QTest::keyClicks(list, voyage);
        this->tab();
    }

    void typeReading(const char* box, const QString& value)
    {
        this->type(this->box(box), value);
        this->tab();
    }

    // Back to no window and no survey.
    void reset()
    {
        if (this->frame.ChildCount() > 0) {
            this->msgs.answer(vbNo);
            this->frame.closeActive();
            QApplication::processEvents();
        }
        this->db.exec(QStringLiteral("DELETE FROM DraftParticulars"));
        QSettings(AppName(), AppName()).clear();
        this->msgs.clear();
    }

    int count(const QString& table) { return this->db.scalar(QStringLiteral("SELECT count(*) FROM ") + table).toInt(); }
    QString setting(const QString& sect) { return GetSetting(AppName(), sect, QStringLiteral("RecordID"), QStringLiteral("none")); }
    QString lastPrompt() const { return this->msgs.count() ? this->msgs.last().prompt : QString(); }

    // A stored survey of this kind with an Initial draft of the worked example, written as the
    // program writes them; returns its RecordID.
    int storeSurvey(int recordId, const QString& voyage, int isLoading = Kind::kIsLoading)
    {
        this->db.exec(QStringLiteral("INSERT INTO DraftParticulars (RecordID, ShipID, VoyageID, PortID, Cargo, Constant, IsLoading) "
                                     "VALUES (?, ?, ?, ?, 'Stored cargo', 1000, ?)"),
                      {recordId, this->shipId, voyage, this->portId, isLoading});
        storeDraft(recordId * 100, recordId, 0, 200401011000LL, 12345);
        return recordId;
    }
    void storeDraft(int draftId, int recordId, int type, qint64 stamp, double net)
    {
        this->db.exec(QStringLiteral("INSERT INTO DraftDetails (DraftID, RecordID, SpecificGravity, DraftType, FwdPortDraft, "
                                     "FwdStbdDraft, MidshipPortDraft, MidshipStbdDraft, AftPortDraft, AftStbdDraft, "
                                     "ListCorrected, NetDisplacement, Comments, \"DateTime\") "
                                     "VALUES (?, ?, 1.015, ?, 7.1, 7.14, 7.52, 7.58, 7.96, 8.0, 0, ?, '', ?)"),
                      {draftId, recordId, type, net, stamp});
    }
};

}  // namespace hg::test
