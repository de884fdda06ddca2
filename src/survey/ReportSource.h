#pragma once

#include <QString>
#include <QtGlobal>

#include "SurveyReportValues.h"

namespace hg {

// What printing a survey asks of its window.
class ReportSource {
public:
    virtual ~ReportSource() = default;

    // Calculates and shows the draft of the current tab; false when it could not be calculated
    // (the window has said why).
    virtual bool Calculate() = 0;
    // "Initial", "Daily" or "Final".
    virtual QString currentTabCaption() const = 0;
    // Copies the inputs of that tab into its draft (0 initial, 1 final, 2 daily).
    virtual void UpdateDraftFromForm(qint16 DraftType) = 0;
    virtual SurveyReportValues reportValues() = 0;
    // The figures to print are those of the drafts and ship on file; false when not (the
    // window has said why).
    virtual bool figuresAsOnFile() { return true; }
};

}  // namespace hg
