#pragma once

#include "ReportOutput.h"

namespace hg {

// Previews in QPrintPreviewDialog (zoom and print from there) and prints on the default printer.
class QtReportOutput : public ReportOutput {
public:
    void preview(const Report& report) override;
    // With no printer installed, says so in a message instead of printing.
    void print(const Report& report) override;
};

}  // namespace hg
