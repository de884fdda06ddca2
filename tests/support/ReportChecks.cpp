#include "ReportChecks.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>

#include "Report.h"

namespace hg::test {

namespace {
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

QStringList labelsCutOff(const Report& report)
{
    // Metrics in points.
    QImage points(1, 1, QImage::Format_RGB32);
    points.setDotsPerMeterX(qRound(72 / 0.0254));
    points.setDotsPerMeterY(qRound(72 / 0.0254));
    QStringList cut;
    for (const ReportSection& section : report.layout().sections) {
        for (const ReportLabel& label : section.labels) {
            QFont font(label.fontName);
            font.setPointSizeF(label.fontSize);
            font.setBold(label.bold);
            const QFontMetricsF m(font, &points);
            const QRectF needed = m.boundingRect(QRectF(0, 0, label.rect.width(), 1000), Qt::AlignTop | Qt::TextWordWrap,
                                                 label.caption.isEmpty() ? QStringLiteral("X") : label.caption);
            if (needed.width() > label.rect.width() || needed.height() > label.rect.height()) cut << label.name;
        }
    }
    return cut;
}

}  // namespace hg::test
