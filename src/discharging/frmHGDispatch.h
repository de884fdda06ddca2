#pragma once

#include "DischargingReportKind.h"

#include "MsgBox.h"
#include "SurveyWindow.h"

class QGroupBox;

namespace hg {

// The discharging survey window: the survey window with the discharging survey's own figures
// (the bill-of-lading quantity and assumed constant, the cargo discharged and remaining on
// board, the constant from the final draft).
class frmHGDispatch : public SurveyWindow {
    Q_OBJECT
public:
    explicit frmHGDispatch(QWidget* parent = nullptr);

protected:
    QString formName() const override { return QStringLiteral("frmHGDispatch"); }
    QString windowCaption() const override { return QStringLiteral("Draft Survey-[Discharging]"); }
    QString settingsSection() const override { return QStringLiteral("Draft Survey Discharging"); }
    bool isLoading() const override { return false; }
    QWidget* buildInitialFrame(QWidget* parent) override;
    void buildDailyFrame(QWidget* frame, QGridLayout* dailyGrid) override;
    QWidget* buildFinalFrame(QWidget* parent) override;
    QList<QLineEdit*> keptOnClear() const override { return {txtAssumedConstant, txtBLQty}; }
    void showKindFrames(int tabIndex) override;
    bool closesOnCtrlF4Anywhere() const override { return true; }
    int deductionDecimals() const override { return 3; }
    QString deductionRangeLine() const override
    {
        return QStringLiteral("Value of deduction can be greater than  0 and less than 100000.");
    }

    // Initial tab.
    QGroupBox* fmeAssumedConstant = nullptr;
    QLineEdit* txtAssumedConstant = nullptr;
    QLineEdit* txtBLQty = nullptr;
    // Daily tab.
    QLineEdit* txtTotCargoDischarged = nullptr;
    QLineEdit* txtBLQtyAtLoadPort = nullptr;
    QLineEdit* txtPrevDischargedCargo = nullptr;
    QLineEdit* txtLastDischargedCargo = nullptr;
    QLineEdit* txtTolCargoOnboard = nullptr;
    // Final tab.
    QGroupBox* fmeConstant = nullptr;
    QLineEdit* txtConstant = nullptr;
    QLineEdit* txtFinTotCargoDis = nullptr;

    // Printing.
    const SurveyReportKind& reportKind() const override { return m_reportKind; }
    DischargingReportKind m_reportKind;

    // ---- draft inputs and validation ----
    QString readingRangeLine(const QLineEdit* box) const override;
    void initKindInputs() override;
    void txtBLQty_Validate(bool& cancel);
    void txtCargo_Validate(bool& cancel);

    // -- saving, fetching, new, delete, close and daily drafts --
    QString checkBeforeReadings(const clsDraft&) const override { return {}; }
    QString checkAfterReadings(const clsDraft& draft) const override;
    QVariant constantToStore(bool inserting) const override;
    bool resetsDraftsWhenLaterFetchFails() const override { return true; }
    bool constantFollowsInitialDraft() const override { return false; }
    int deleteQuestionDefault() const override { return vbDefaultButton1; }
    QString closeFailureTitle() const override { return QStringLiteral("HullGaugeVex-20100"); }
    void showCargoSinceEarlierDraft(const OptDecimal& earlierNet, bool initialSelected) override;

    // ---- calculation and display ----
    void layOutResultRows(int tabIndex) override;
    void showSurveyFigures(int tabIndex, const clsDraft& shown) override;
    void testShownFigures() override;
    bool catchesDisplayFailures() const override { return true; }
    bool zeroFillsDeductions() const override { return true; }

private:
    void showInitialFigures(const OptDecimal& net);
    void showDailyFigures();
    void showFinalFigures(const OptDecimal& net);
    // The cargo discharged of cell (11, 1) into `box`, both red when it is negative.
    void showCargoDischarged(QLineEdit* box);
};

}  // namespace hg
