#pragma once

#include "Report.h"

namespace hg {

// The load-port draft survey report: one page, every label in the report header (section 1).
class drptHullGauge : public Report {
public:
    drptHullGauge();

    // The layout with its presets.
    static ReportLayout layout();
};

}  // namespace hg
