#pragma once

#include <QString>
#include <QStringList>
#include <ostream>
#include <string>

#include "DataCombo.h"
#include "DischargingReportKind.h"
#include "LoadingReportKind.h"
#include "MsgBox.h"
#include "SurveyWindowFixture.h"
#include "SurveyWindowProbe.h"
#include "drptHGDispatch.h"
#include "drptHullGauge.h"
#include "frmHGDispatch.h"
#include "frmHullGauge.h"

namespace hg::test {

// The two kinds of survey, each with what the tests of the shared steps need to know of it:
// its window and report, and the texts and rules in which it differs from the other kind.
struct LoadingSurvey;
struct DischargingSurvey;

struct LoadingSurvey {
    using Window = frmHullGauge;
    using Report = drptHullGauge;
    using ReportKind = LoadingReportKind;
    using Other = DischargingSurvey;

    // DraftParticulars.IsLoading of its surveys.
    static constexpr int kIsLoading = 1;
    // The kind as the messages name it.
    static QString name() { return QStringLiteral("loading"); }
    // The main window's command opening its window.
    static constexpr const char* kMenuCommand = "mnuHullGauge(5)";
    // The settings section remembering the survey on show.
    static QString section() { return QStringLiteral("Draft Survey Loading"); }
    static QString closeFailureTitle() { return QStringLiteral("HullGaugeVex-20101"); }
    static QString reportTitle() { return QStringLiteral("LOADPORT DRAFT SURVEY REPORT"); }
    static constexpr const char* kPreviousCargoBox = "txtPrevLoadedCargo";
    // The kind's own frames of the Initial and of the Final tab.
    static constexpr const char* kInitialFrame = "fmeInitNetDisp";
    static constexpr const char* kFinalFrame = "fmeFinalNetDisp";

    // The constant is worked out from the Initial draft (else from the Final one).
    static constexpr bool kConstantFromInitialDraft = true;
    // The question before deleting the survey preselects No.
    static constexpr bool kDeleteDefaultsToNo = true;
    // A daily or Final draft that cannot be read leaves what was fetched on show.
    static constexpr bool kKeepsFetchedBesideAnUnreadableDraft = true;
    // Decimals a stored deduction keeps.
    static constexpr int kDeductionDecimals = 4;

    static QString midshipStbdRange() { return QStringLiteral("Please enter value  greater than 0 and less than 100."); }
    static QString aftStbdRange() { return QStringLiteral("Please enter value  greater than 0 and less than 100."); }
    static QString deductionRange() { return QStringLiteral("Value of deduction can be  greater than 0 and less than 100000."); }
    static QString rounded12_34567() { return QStringLiteral("12.3457"); }
    static QString shown99999_9999() { return QStringLiteral("99999.9999"); }
    // A Save of a draft without a net displacement.
    static QString netDisplacementRefusal() { return QStringLiteral("Invalid Net Displacement value.\n\nPlease check your input values."); }
    // A Save with a daily draft lacking its aft starboard reading: the net displacement is
    // examined before the readings.
    static QString incompleteDailyRefusal() { return netDisplacementRefusal(); }

    // Captions of rows 9 to 11 of fgrdFinalResult for a calculated initial draft.
    static QStringList initialCaptions() { return {"Net Displacement", "LightShip", "Constant"}; }
    // ... and as the Final tab is laid out before a calculated draft is shown.
    static QStringList finalLayout() { return {"Final Net Displacement", "Net. Displacement", "Total Cargo Loaded"}; }
    static QStringList finalCaptions() { return {"Final Net Displacement", "Initial Net Displacement", "Total Cargo Loaded"}; }
    static constexpr bool kFinalTotalBold = false;
    // A deduction item without a row in a stored draft that has other rows.
    static QString unlistedQuantity() { return QString(); }
    // Calculate's notices for a shown draft without a net displacement: none of its own, only the
    // constant worked out from it.
    static QStringList emptyNetNotices() { return {"Invalid constant value.\n\nPlease check your input values."}; }
};

struct DischargingSurvey {
    using Window = frmHGDispatch;
    using Report = drptHGDispatch;
    using ReportKind = DischargingReportKind;
    using Other = LoadingSurvey;

    static constexpr int kIsLoading = 0;
    static QString name() { return QStringLiteral("discharging"); }
    static constexpr const char* kMenuCommand = "mnuHullGauge(10)";
    static QString section() { return QStringLiteral("Draft Survey Discharging"); }
    static QString closeFailureTitle() { return QStringLiteral("HullGaugeVex-20100"); }
    static QString reportTitle() { return QStringLiteral("DISCHARGE PORT DRAFT SURVEY REPORT"); }
    static constexpr const char* kPreviousCargoBox = "txtPrevDischargedCargo";
    static constexpr const char* kInitialFrame = "fmeAssumedConstant";
    static constexpr const char* kFinalFrame = "fmeConstant";

    static constexpr bool kConstantFromInitialDraft = false;
    static constexpr bool kDeleteDefaultsToNo = false;
    // ... starts its drafts anew.
    static constexpr bool kKeepsFetchedBesideAnUnreadableDraft = false;
    static constexpr int kDeductionDecimals = 3;

    static QString midshipStbdRange() { return QStringLiteral("Please enter value greater than 0 and less than 100."); }
    static QString aftStbdRange() { return QStringLiteral("Please enter value  greater than 0 and less 100."); }
    static QString deductionRange() { return QStringLiteral("Value of deduction can be greater than  0 and less than 100000."); }
    static QString rounded12_34567() { return QStringLiteral("12.346"); }
    static QString shown99999_9999() { return {}; }  // rounds to 100000
    static QString netDisplacementRefusal() { return QStringLiteral("Invalid value for Net Displacement..!."); }
    static QString incompleteDailyRefusal() { return QStringLiteral("Please enter value for Aft Starboard Draft."); }

    static QStringList initialCaptions() { return {"Net Displacement", "LightShip", "Cargo + Constant"}; }
    static QStringList finalLayout() { return {"Final Net Displacement", "Initial Displacement", "Total Cargo Discharged"}; }
    static QStringList finalCaptions() { return {"Final Net Displacement", "Initial Net Displacement", "Total Cargo Discharged"}; }
    static constexpr bool kFinalTotalBold = true;
    static QString unlistedQuantity() { return QStringLiteral("0"); }
    static QStringList emptyNetNotices() { return {"Invalid Net Displacement value.\n\nPlease check your input values."}; }
};

// Every suite run over both kinds runs over this list.
using SurveyKinds = ::testing::Types<LoadingSurvey, DischargingSurvey>;

// A kind as a value, for the suites of the main window that take their kind as a parameter.
struct SurveyKindValue {
    template <class Kind>
    static SurveyKindValue of()
    {
        return {Kind::name(), Kind::kMenuCommand, Kind::section(), Kind::kIsLoading, Kind::kInitialFrame, Kind::kFinalFrame};
    }
    // "Loading" or "Discharging", for the test's name.
    static std::string testName(const ::testing::TestParamInfo<SurveyKindValue>& info)
    {
        return (info.param.name.left(1).toUpper() + info.param.name.mid(1)).toStdString();
    }
    friend void PrintTo(const SurveyKindValue& kind, std::ostream* os) { *os << kind.name.toStdString(); }

    QString name;
    const char* menuCommand;
    QString section;
    int isLoading;
    const char* initialFrame;
    const char* finalFrame;
};
inline const SurveyKindValue kSurveyKindValues[] = {SurveyKindValue::of<LoadingSurvey>(), SurveyKindValue::of<DischargingSurvey>()};

// The survey window of one kind, with a ship chosen.
template <class Kind>
class SurveyKindTest : public SurveyWindowTest<SurveyWindowProbe<typename Kind::Window>> {
protected:
    using Base = SurveyWindowTest<SurveyWindowProbe<typename Kind::Window>>;

    void openWithShip()
    {
        this->open();
        this->template child<DataCombo>("dcbShip")->setText(QStringLiteral("MV Example"));
        QApplication::processEvents();
    }
    // Types into a box and leaves it with Tab.
    void enter(const char* name, const QString& text)
    {
        this->type(this->box(name), text);
        Base::tab();
    }
    QWidget* focused() const { return QApplication::focusWidget(); }
};

}  // namespace hg::test
