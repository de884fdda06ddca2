#include "Report.h"

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "ReportError.h"
#include "ReportOutput.h"

namespace hg {

namespace {
constexpr double kPointsPerInch = 72.0;
}

Report::Report(ReportLayout layout) : m_layout(std::move(layout)) {}

const ReportLabel& Report::label(int section, const QString& labelName) const
{
    if (section < 1 || section > static_cast<int>(m_layout.sections.size()))
        throw ReportError(QStringLiteral("Report %1 has no section %2.").arg(m_layout.name).arg(section));
    const ReportSection& s = m_layout.sections[static_cast<size_t>(section - 1)];
    const ReportLabel* l = s.label(labelName);
    if (!l)
        throw ReportError(QStringLiteral("Report %1 has no label %2 in section %3.").arg(m_layout.name, labelName, s.name));
    return *l;
}

void Report::setCaption(int section, const QString& labelName, const QString& caption)
{
    const_cast<ReportLabel&>(label(section, labelName)).caption = caption;
}

QString Report::caption(int section, const QString& labelName) const { return label(section, labelName).caption; }

void Report::render(QPainter& painter, const QRectF& area) const
{
    const double dpi = painter.device()->logicalDpiY();
    const double width = std::max(m_layout.width, 1.0);
    const double height = std::max(m_layout.height(), 1.0);
    const double scale = std::min({dpi / kPointsPerInch, area.width() / width, area.height() / height});

    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(area.left() + (area.width() - width * scale) / 2, area.top());
    painter.scale(scale, scale);
    painter.setPen(Qt::black);
    // Painting is in points; a font's size is resolved at the device's resolution before the
    // scale applies, so it is given in device terms.
    const double fontFactor = kPointsPerInch / dpi;
    double top = 0;
    for (const ReportSection& section : m_layout.sections) {
        for (const ReportLabel& l : section.labels) {
            QFont font(l.fontName);
            font.setPointSizeF(l.fontSize * fontFactor);
            font.setBold(l.bold);
            painter.setFont(font);
            const int flags = static_cast<int>(l.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextWordWrap;
            painter.drawText(l.rect.translated(0, top), flags, l.caption);
        }
        top += section.height;
    }
    painter.restore();
}

void Report::renderPage(QPagedPaintDevice& device) const
{
    QPainter painter;
    if (!painter.begin(&device)) throw ReportError(QStringLiteral("The report could not be sent to the printer."));
    const QRect paint = device.pageLayout().paintRectPixels(device.logicalDpiX());
    render(painter, QRectF(QPointF(0, 0), QSizeF(paint.size())));
    if (!painter.end()) throw ReportError(QStringLiteral("The report could not be sent to the printer."));
}

QPageLayout Report::pageLayout(const QPageSize& printerPaper) const
{
    const QPageSize paper(printerPaper.id() == QPageSize::Letter ? QPageSize::Letter : m_layout.paper);
    return QPageLayout(paper, QPageLayout::Portrait, m_layout.margins, QPageLayout::Point);
}

void Report::Show() const { reportOutput().preview(*this); }

void Report::PrintReport() const { reportOutput().print(*this); }

}  // namespace hg
