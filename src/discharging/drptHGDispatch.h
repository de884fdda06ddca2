#pragma once

#include "Report.h"

namespace hg {

// The discharge-port draft survey report: one page, every label in the report header (section 1).
class drptHGDispatch : public Report {
public:
    drptHGDispatch();

    // The layout with its presets.
    static ReportLayout layout();
};

}  // namespace hg
