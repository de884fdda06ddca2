#pragma once

#include "ReportOutput.h"

class QPrintPreviewDialog;

namespace hg {

// Previews in QPrintPreviewDialog (zoom and print from there) and prints on the default printer.
class QtReportOutput : public ReportOutput {
public:
    void preview(const Report& report) override;
    // Throws ReportError when no printer is installed.
    void print(const Report& report) override;

private:
    static void showAtPrintedSize(QPrintPreviewDialog& dialog);
};

}  // namespace hg
