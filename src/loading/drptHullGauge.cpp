/*
 * Fills a shared survey layout with the load-port wording and hands the result to the Report base.
 */
#include "drptHullGauge.h"

#include "SurveyReportLayout.h"

namespace hg {

// layout() is static, so it can run before the base is constructed.
drptHullGauge::drptHullGauge() : Report(layout()) {}

ReportLayout drptHullGauge::layout()
{
    return SurveyReportLayout::build({
        .name = QStringLiteral("drptHullGauge"),
        .caption = QStringLiteral("Load Port Draft Survey Report"),
        .titleFontSize = 12,
        .officialNoCaption = QStringLiteral("OFFICIAL NO"),
        .cargoCaption = QStringLiteral("TOTAL CARGO LOADED"),
        .initialDensityPreset = QStringLiteral("0 MT"),
        .cargoAboveConstant = false,
    });
}

}  // namespace hg
