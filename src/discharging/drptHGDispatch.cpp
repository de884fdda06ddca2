#include "drptHGDispatch.h"

#include <utility>

#include "drptHullGauge.h"

namespace hg {

drptHGDispatch::drptHGDispatch() : Report(layout()) {}

ReportLayout drptHGDispatch::layout()
{
    ReportLayout l = drptHullGauge::layout();
    l.name = QStringLiteral("drptHGDispatch");
    l.caption = QStringLiteral("Discharge Port Draft Survey Report");
    ReportSection& header = l.sections.front();
    const auto label = [&header](const char* name) -> ReportLabel& { return *header.label(QString::fromLatin1(name)); };

    label("lblReportTitle").fontSize = 11.25;
    label("Label3").caption = QStringLiteral("OFFICIAL NO.");
    label("lblResult2").caption = QStringLiteral("TOTAL CARGO DISCHARGED");
    label("lblInitDensity").caption.clear();

    // The total cargo line comes above the constant line.
    std::swap(label("lblResult1").rect, label("lblResult2").rect);
    std::swap(label("lblConstant").rect, label("lblTotCargoLoaded").rect);
    return l;
}

}  // namespace hg
