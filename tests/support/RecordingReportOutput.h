#pragma once

#include <vector>

#include "Report.h"
#include "ReportOutput.h"

namespace hg::test {

// The report-output double: keeps a copy of every report previewed or printed. Installs itself
// for its lifetime.
class RecordingReportOutput : public ReportOutput {
public:
    RecordingReportOutput() { setReportOutput(this); }
    ~RecordingReportOutput() override { setReportOutput(nullptr); }

    void preview(const Report& report) override { previews.push_back(report); }
    void print(const Report& report) override { prints.push_back(report); }

    std::vector<Report> previews;
    std::vector<Report> prints;
};

}  // namespace hg::test
