#pragma once

namespace hg {

class Report;

// Where reports go: Qt's preview window and the default printer in the program, a recording
// double in tests.
class ReportOutput {
public:
    virtual ~ReportOutput() = default;
    // Shows a snapshot of the report in a preview window of its own, modeless; returns at once.
    virtual void preview(const Report& report) = 0;
    // Prints the report on the default printer, all pages, without a dialog.
    virtual void print(const Report& report) = 0;
};

// Installs the output used by Report::Show and Report::PrintReport (not owned). Null restores Qt's.
void setReportOutput(ReportOutput* output);
ReportOutput& reportOutput();

}  // namespace hg
