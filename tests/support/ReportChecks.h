#pragma once

#include <QFontMetricsF>
#include <QPageSize>
#include <QString>
#include <QStringList>

namespace hg {
class Report;
}

namespace hg::test {

// Writes the report as a PDF at `path`, the way a printer with that paper gets it.
void writeReportPdf(const Report& report, const QString& path, const QPageSize& paper = QPageSize());
// The PDF's text in its layout, as pdftotext gives it.
QString pdfText(const QString& path);
// Number of pages, as pdfinfo gives it.
int pdfPages(const QString& path);
// Metrics at print resolution (1200 dpi); a length from them times kPrintPoint is in points.
QFontMetricsF printMetrics(const QFont& font);
constexpr double kPrintPoint = 72.0 / 1200;
// Pairs of words of the PDF whose boxes overlap, as pdftotext places them: "first / second".
QStringList wordsDrawnOverEachOther(const QString& path);
// Names of the labels whose text is not printed whole inside their rectangle: shortened, or in the
// size it is printed in wider or taller than the label.
QStringList labelsCutOff(const Report& report);

}  // namespace hg::test
