#pragma once

#include "Report.h"

namespace hg {

// The discharge-port draft survey report: the load-port report's layout with its differences.
class drptHGDispatch : public Report {
public:
    drptHGDispatch();

    static ReportLayout layout();
};

}  // namespace hg
