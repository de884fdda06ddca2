/*
 * Renders a report to a PDF and judges the result by what Poppler's command-line tools read back
 * from the file, so these checks need pdftotext and pdfinfo on the path. The readers all go
 * through one process helper, and the overlap check and the probe height build on the parsed word
 * boxes. The cut-off check makes no PDF: it takes the placed labels from the report's flow and
 * measures their text at print resolution.
 */
#include "ReportChecks.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <vector>

#include "Report.h"
#include "ReportFlow.h"

namespace hg::test {

namespace {
// Gives an empty string when the program does not start, runs past 30 seconds or exits with a code
// other than 0, so callers cannot tell a failure from empty output.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
}  // namespace

void writeReportPdf(const Report& report, const QString& path, const QPageSize& paper)
{
    QPdfWriter writer(path);
    // The layout has to be set before painting starts, or the first page would not get it.
    writer.setPageLayout(report.pageLayout(paper));
    report.renderPage(writer);
}

QString pdfText(const QString& path) { return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}); }

int pdfPages(const QString& path)
{
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    // -1 also stands for a failed run, whose empty text has no match.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString pdfTextAsDrawn(const QString& path) { return run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")}); }

bool holdsInOrder(const QString& drawn, const QString& value)
{
    static const QRegularExpression blanks(QStringLiteral("\\s"));
    // Blanks go from both sides, so "12 345" is found in "123\n45". An empty value is found in any
    // text.
    return QString(drawn).remove(blanks).contains(QString(value).remove(blanks));
}

std::vector<PdfWord> pdfWords(const QString& path)
{
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    std::vector<PdfWord> words;
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                               QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}

QStringList wordsDrawnOverEachOther(const QString& path)
{
    const std::vector<PdfWord> words = pdfWords(path);
    QStringList overlapping;
    constexpr double tolerance = 0.05;  // points
    for (size_t i = 0; i < words.size(); ++i)
        for (size_t j = i + 1; j < words.size(); ++j) {
            const QRectF both = words[i].box.intersected(words[j].box);
            // Both sides must exceed the tolerance: boxes that share a 0.03 point strip along an
            // edge do not count.
            if (both.width() > tolerance && both.height() > tolerance) overlapping << words[i].text + QStringLiteral(" / ") + words[j].text;
        }
    // Without this entry an unreadable PDF would pass as one with no overlaps.
    if (words.empty()) overlapping << QStringLiteral("(no words read)");
    return overlapping;
}

QFontMetricsF printMetrics(const QFont& font)
{
    static const QImage device = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        // Qt takes dots per metre: 1200 / 0.0254 rounds to 47244.
        i.setDotsPerMeterX(qRound(1200 / 0.0254));
        i.setDotsPerMeterY(qRound(1200 / 0.0254));
        return i;
    }();
    return QFontMetricsF(font, &device);
}

QStringList labelsCutOff(const Report& report)
{
    const auto withoutBlanks = [](QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); };
    const ReportFlow flow(report.layout(), report.pageLayout().paintRect(QPageLayout::Point).size());
    QStringList cut;
    for (const ReportFlow::Placed& p : flow.labels()) {
        // The flow's scale shrinks the fitted size further, so the product is what gets compared;
        // 1e-9 absorbs rounding at exactly the minimum.
        const ReportLabel& label = *p.label;
        // A caption printed shorter than it is, or in a size nobody can read, is cut.
        if (withoutBlanks(p.fit.text()) != withoutBlanks(label.caption) ||
            p.fit.fontSize() * flow.scale() < ReportLabelFit::kMinimumFontSize - 1e-9) {
            cut << label.name;
            continue;
        }
        // The huge rectangle keeps the bounds from being limited by the label's own place. An
        // empty text is measured as "X", so its place must still hold one character.
        const QRectF painted = printMetrics(p.fit.font()).boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignTop | Qt::AlignLeft,
                                                                      p.fit.text().isEmpty() ? QStringLiteral("X") : p.fit.text());
        // The metrics count 1/1200 inch: 500 units are 30 points, the unit of the placed
        // rectangle.
        if (painted.width() * kPrintPoint > p.rect.width() || p.fit.topOffset() + painted.height() * kPrintPoint > p.rect.height())
            cut << label.name;
    }
    return cut;
}

}  // namespace hg::test

namespace hg::test {

double pdfWordHeightAt(double pointSize)
{
    ReportLabel l;
    l.name = QStringLiteral("lblProbe");
    l.caption = QStringLiteral("Probe 0123456789");
    l.fontSize = pointSize;
    l.rect = QRectF(0, 0, 200, 20);
    ReportLayout layout;
    layout.name = QStringLiteral("drptProbe");
    layout.width = 200;
    layout.sections.push_back(ReportSection{QStringLiteral("Section4"), 20, {l}});
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("probe.pdf"));
    writeReportPdf(Report(layout), pdf);
    const std::vector<PdfWord> words = pdfWords(pdf);
    // 0 means that no word could be read.
    return words.empty() ? 0 : words.front().box.height();
}

}  // namespace hg::test
