#pragma once

#include "LoadingReportKind.h"

#include "MsgBox.h"
#include "SurveyWindow.h"

class QGroupBox;

namespace hg {

// The loading survey window: the survey window with the loading survey's own figures (the
// constant from the initial draft, the cargo on board, loaded and still to load).
class frmHullGauge : public SurveyWindow {
    Q_OBJECT
public:
    explicit frmHullGauge(QWidget* parent = nullptr);

protected:
    QString formName() const override { return QStringLiteral("frmHullGauge"); }
    QString windowCaption() const override { return QStringLiteral("Draft Survey-[Loading]"); }
    QString settingsSection() const override { return QStringLiteral("Draft Survey Loading"); }
    bool isLoading() const override { return true; }
    QWidget* buildInitialFrame(QWidget* parent) override;
    void buildDailyFrame(QWidget* frame, QGridLayout* dailyGrid) override;
    QWidget* buildFinalFrame(QWidget* parent) override;
    QList<QLineEdit*> keptOnClear() const override { return {}; }
    void showKindFrames(int tabIndex) override;
    bool closesOnCtrlF4Anywhere() const override { return false; }
    int deductionDecimals() const override { return 4; }
    QString deductionRangeLine() const override
    {
        return QStringLiteral("Value of deduction can be  greater than 0 and less than 100000.");
    }

    // Initial tab.
    QGroupBox* fmeInitNetDisp = nullptr;
    QLineEdit* txtInitNetDisp = nullptr;
    QLineEdit* txtConstant = nullptr;
    // Daily tab.
    QLineEdit* txtCargoIntendedToLoad = nullptr;
    QLineEdit* txtTotCargoOnboard = nullptr;
    QLineEdit* txtPrevLoadedCargo = nullptr;
    QLineEdit* txtLastLoadedCargo = nullptr;
    QLineEdit* txtBalCargoToLoad = nullptr;
    // Final tab.
    QGroupBox* fmeFinalNetDisp = nullptr;
    QLineEdit* txtFinalNetDisp = nullptr;
    QLineEdit* txtTotCargoLoaded = nullptr;

    // Printing.
    const SurveyReportKind& reportKind() const override { return m_reportKind; }
    LoadingReportKind m_reportKind;

    // ---- draft inputs and validation ----
    void initKindInputs() override;
    void txtCargoIntendedToLoad_Validate(bool& cancel);

    // -- saving, fetching, new, delete, close and daily drafts --
    QString checkBeforeReadings(const clsDraft& draft) const override;
    QString checkAfterReadings(const clsDraft&) const override { return {}; }
    QVariant constantToStore(bool) const override { return QVariant::fromValue(m_Constant); }
    bool resetsDraftsWhenLaterFetchFails() const override { return false; }
    bool constantFollowsInitialDraft() const override { return true; }
    int deleteQuestionDefault() const override { return vbDefaultButton2; }
    QString closeFailureTitle() const override { return QStringLiteral("HullGaugeVex-20101"); }
    void showCargoSinceEarlierDraft(const OptDecimal& earlierNet, bool initialSelected) override;

    // ---- calculation and display ----
    void layOutResultRows(int tabIndex) override;
    void showSurveyFigures(int tabIndex, const clsDraft& shown) override;
    void testShownFigures() override;
    bool catchesDisplayFailures() const override { return false; }
    bool zeroFillsDeductions() const override { return false; }

private:
    void showInitialFigures(const OptDecimal& net);
    void showDailyFigures(const OptDecimal& net);
    void showFinalFigures(const OptDecimal& net);
    // The balance still to load: red, with its notice, when the plan is exceeded.
    void showBalanceToLoad(const Decimal& planned, const Decimal& onBoard);
};

}  // namespace hg
