#pragma once

#include <QFontMetricsF>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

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
// The PDF's text in the order it was drawn, as pdftotext -raw gives it: a label's lines follow
// each other.
QString pdfTextAsDrawn(const QString& path);
// Whether `value` is in `drawn` with every character in its order, blanks and line ends aside.
bool holdsInOrder(const QString& drawn, const QString& value);
// The PDF's words with their boxes in points, as pdftotext -bbox places them; a word's box is as
// high as its font is large.
struct PdfWord {
    QString text;
    QRectF box;
};
std::vector<PdfWord> pdfWords(const QString& path);
// How high pdftotext makes the box of a word printed at `pointSize`, to tell a word's size by.
double pdfWordHeightAt(double pointSize);
// Pairs of words of the PDF whose boxes overlap, as pdftotext places them: "first / second".
QStringList wordsDrawnOverEachOther(const QString& path);
// Names of the labels whose text is not printed whole inside the place the page gives them on A4:
// shortened, printed below the legible floor, or wider or taller than that place.
QStringList labelsCutOff(const Report& report);

}  // namespace hg::test
