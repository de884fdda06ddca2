#include "QtReportOutput.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>

#include "../MsgBox.h"
#include "Report.h"
#include "ReportError.h"

namespace hg {

namespace {
QtReportOutput g_qtOutput;
ReportOutput* g_output = nullptr;
}  // namespace

void setReportOutput(ReportOutput* output) { g_output = output; }

ReportOutput& reportOutput() { return g_output ? *g_output : g_qtOutput; }

void QtReportOutput::preview(const Report& report)
{
    // Each preview keeps its own copy: later changes in the window do not reach it.
    // At the resolution of a print the preview sets every line as the paper will.
    auto* printer = new QPrinter(QPrinter::HighResolution);
    QWidget* owner = QApplication::activeWindow();
    auto* dialog = new QPrintPreviewDialog(printer, owner);
    QObject::connect(dialog, &QObject::destroyed, [printer] { delete printer; });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::NonModal);
    dialog->setWindowTitle(report.layout().caption);
    printer->setPageLayout(report.pageLayout(printer->pageLayout().pageSize()));
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [snapshot = report](QPrinter* p) {
                         // A failure must not leave through Qt's event loop.
                         try {
                             snapshot.renderPage(*p);
                         } catch (const std::exception& e) {
                             MsgBox(QString::fromStdString(e.what()), vbCritical + vbOKOnly, QStringLiteral("HullGaugeVex"));
                         }
                     });
    // Over the whole window it was asked from, so the page is as large as that window allows.
    if (owner) dialog->setGeometry(owner->geometry());
    dialog->show();
    showAtPrintedSize(*dialog);
}

void QtReportOutput::showAtPrintedSize(QPrintPreviewDialog& dialog)
{
    // At its printed size every figure reads as on paper; a window narrower than the page shows
    // the page's whole width instead, so that no figure is out of view at the side.
    auto* page = dialog.findChild<QPrintPreviewWidget*>();
    if (!page) return;
    page->fitToWidth();
    if (page->zoomFactor() > 1.0) page->setZoomFactor(1.0);
    // Brings the dialog's zoom box up to date.
    page->updatePreview();
}

void QtReportOutput::print(const Report& report)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // A print that cannot happen is a failure of the print, which the caller reports.
    if (QPrinterInfo::availablePrinterNames().isEmpty() || info.isNull())
        throw NoPrinterError(QStringLiteral("No printer is installed, so the report cannot be printed.\n\n"
                                         "Install a printer, or use Print Preview to see the report."));
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(report.layout().caption);
    printer.setPageLayout(report.pageLayout(info.defaultPageSize()));
    report.renderPage(printer);
}

}  // namespace hg
