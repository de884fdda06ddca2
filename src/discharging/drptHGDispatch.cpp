/*
 * Builds the discharge-port report by handing SurveyReportLayout a set of captions and options.
 */
#include "drptHGDispatch.h"

#include "SurveyReportLayout.h"

namespace hg {

// layout() is static, so it can run before the Report base it feeds has been constructed.
drptHGDispatch::drptHGDispatch() : Report(layout()) {}

ReportLayout drptHGDispatch::layout()
{
    // The total cargo line comes above the constant line.
    return SurveyReportLayout::build({
        .name = QStringLiteral("drptHGDispatch"),
        .caption = QStringLiteral("Discharge Port Draft Survey Report"),
        .titleFontSize = 11.25,
        .officialNoCaption = QStringLiteral("OFFICIAL NO."),
        .cargoCaption = QStringLiteral("TOTAL CARGO DISCHARGED"),
        .initialDensityPreset = QString(),
        .cargoAboveConstant = true,
    });
}

}  // namespace hg
