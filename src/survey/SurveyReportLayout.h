#pragma once

#include <QString>

#include "ReportLayout.h"

namespace hg {

// The one-page layout both survey reports print: heading, ship particulars, survey line, the
// initial and final drafts side by side, results, comments and signatures, every label in the
// report header. The load-port and the discharge-port report differ only in what `Kind` holds.
class SurveyReportLayout {
public:
    struct Kind {
        QString name;
        QString caption;  // of the preview window
        double titleFontSize = 12;
        QString officialNoCaption;
        QString cargoCaption;
        QString initialDensityPreset;
        bool cargoAboveConstant = false;
    };

    static ReportLayout build(const Kind& kind);
};

}  // namespace hg
