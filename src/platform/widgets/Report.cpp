/*
 * Holds a report's layout with its captions and paints it on one page. Captions are found by
 * section number and label name and changed in the report's own copy of the layout. Show and
 * PrintReport hand the report to the current output; the Qt one sets the page from pageLayout,
 * then calls renderPage, which passes the printable size to render.
 */
#include "Report.h"

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "ReportError.h"
#include "ReportFlow.h"
#include "ReportOutput.h"

namespace hg {

namespace {
constexpr double kPointsPerInch = 72.0;
}

Report::Report(ReportLayout layout) : m_layout(std::move(layout)) {}

const ReportLabel& Report::label(int section, const QString& labelName) const
{
    // Checked before the cast below, where section 0 would wrap to a huge index.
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
    const ReportFlow flow(m_layout, area.size() * (kPointsPerInch / dpi));
    // Device pixels per layout point: at 600 dpi and a flow scale of 0.9 this is 0.9 * 600 / 72 =
    // 7.5.
    const double scale = flow.scale() * dpi / kPointsPerInch;
    const QPointF origin(area.left() + (area.width() - std::max(m_layout.width, 1.0) * scale) / 2, area.top());

    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    // Text is laid out at the device's own resolution: a font laid out at its size in points and
    // then scaled up takes another width than the one it was fitted to.
    for (const ReportFlow::Placed& p : flow.labels()) {
        QFont font = p.fit.font();
        // Takes the flow scale alone: Qt converts points to pixels by the device's dpi itself, so
        // `scale` would count the dpi twice.
        font.setPointSizeF(p.fit.fontSize() * flow.scale());
        painter.setFont(font);
        const QRectF r = p.rect.adjusted(0, p.fit.topOffset(), 0, 0);
        const QRectF onDevice(origin + r.topLeft() * scale, r.size() * scale);
        painter.drawText(onDevice, static_cast<int>(p.label->alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop, p.fit.text());
    }
    painter.restore();
}

void Report::renderPage(QPagedPaintDevice& device) const
{
    QPainter painter;
    if (!painter.begin(&device)) throw ReportError(QStringLiteral("The report could not be sent to the printer."));
    const QRect paint = device.pageLayout().paintRectPixels(device.logicalDpiX());
    render(painter, QRectF(QPointF(0, 0), QSizeF(paint.size())));
    // Ended explicitly because the painter's destructor would drop a failure to finish the page.
    if (!painter.end()) throw ReportError(QStringLiteral("The report could not be sent to the printer."));
}

QPageLayout Report::pageLayout(const QPageSize& printerPaper) const
{
    // A default-constructed page size has the id Custom, so it gets the layout's paper.
    const QPageSize paper(printerPaper.id() == QPageSize::Letter ? QPageSize::Letter : m_layout.paper);
    return QPageLayout(paper, QPageLayout::Portrait, m_layout.margins, QPageLayout::Point);
}

void Report::Show() const { reportOutput().preview(*this); }

void Report::PrintReport() const { reportOutput().print(*this); }

}  // namespace hg
