/*
 * Checks reports in two ways: by rendering them to PDF and reading the file back through the
 * pdftotext and pdfinfo command-line tools, and by measuring label texts directly against the
 * layout. The PDF checks need a file already written, for example by writeReportPdf, and both
 * tools on the path. The label check needs no file, only print-resolution font metrics.
 */
#include "ReportChecks.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <vector>

#include "Report.h"
#include "ReportLabelFit.h"

namespace hg::test {

namespace {
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    // A tool that is missing, fails or takes over 30 seconds gives an empty string, which pdfPages
    // turns into -1 and wordsDrawnOverEachOther into a marker entry.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
}  // namespace

void writeReportPdf(const Report& report, const QString& path, const QPageSize& paper)
{
    QPdfWriter writer(path);
    writer.setPageLayout(report.pageLayout(paper));
    report.renderPage(writer);
}

QString pdfText(const QString& path) { return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}); }

int pdfPages(const QString& path)
{
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QStringList wordsDrawnOverEachOther(const QString& path)
{
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    struct Word {
        QString text;
        QRectF box;
    };
    std::vector<Word> words;
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                               QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    QStringList overlapping;
    // Neighbouring boxes may touch or overlap by rounding. Both sides of the intersection must
    // exceed this, so an overlap 3 points wide but 0.04 high is not reported.
    constexpr double tolerance = 0.05;  // points
    for (size_t i = 0; i < words.size(); ++i)
        for (size_t j = i + 1; j < words.size(); ++j) {
            const QRectF both = words[i].box.intersected(words[j].box);
            if (both.width() > tolerance && both.height() > tolerance) overlapping << words[i].text + QStringLiteral(" / ") + words[j].text;
        }
    // Without this entry, an unreadable or empty PDF would look the same as one with no overlaps.
    if (words.empty()) overlapping << QStringLiteral("(no words read)");
    return overlapping;
}

QFontMetricsF printMetrics(const QFont& font)
{
    static const QImage device = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        // Qt takes the resolution in dots per metre: 1200 / 0.0254 rounds to 47244. The image
        // exists only to carry that resolution, so one pixel is enough.
        i.setDotsPerMeterX(qRound(1200 / 0.0254));
        i.setDotsPerMeterY(qRound(1200 / 0.0254));
        return i;
    }();
    return QFontMetricsF(font, &device);
}

QStringList labelsCutOff(const Report& report)
{
    // Blanks and line breaks are ignored, so a caption wrapped over several lines still counts as
    // whole.
    const auto withoutBlanks = [](QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); };
    QStringList cut;
    for (const ReportSection& section : report.layout().sections) {
        for (const ReportLabel& label : section.labels) {
            const ReportLabelFit fit(label);
            // A caption printed shorter than it is, or shown in a size nobody can read, is cut.
            if (withoutBlanks(fit.text()) != withoutBlanks(label.caption) || fit.fontSize() < ReportLabelFit::kMinimumFontSize) {
                cut << label.name;
                continue;
            }
            // The huge rectangle keeps the label's own size from limiting the measurement. An
            // empty caption is measured as "X", so its label must still have room for a character.
            const QRectF painted = printMetrics(fit.font()).boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignTop | Qt::AlignLeft,
                                                                        fit.text().isEmpty() ? QStringLiteral("X") : fit.text());
            // Pixels become points here: 600 pixels are 36 points, too wide for a label of 30. The
            // top offset counts towards the height, since text pushed down can leave the label at
            // the bottom.
            if (painted.width() * kPrintPoint > label.rect.width() ||
                fit.topOffset() + painted.height() * kPrintPoint > label.rect.height())
                cut << label.name;
        }
    }
    return cut;
}

}  // namespace hg::test
