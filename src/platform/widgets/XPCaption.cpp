/*
 * Paints a bold, enlarged title over a vertical blue gradient and sizes itself to fit. Measuring
 * and painting derive the same font from the widget's own, so the hint matches what is drawn.
 */
#include "XPCaption.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace hg {

namespace {
QFont captionFont(const QFont& base)
{
    QFont f = base;
    f.setBold(true);
    // A font sized in pixels reports -1 points and gets 11; a 9 point font becomes 11.25.
    f.setPointSizeF(base.pointSizeF() > 0 ? base.pointSizeF() * 1.25 : 11);
    return f;
}
}  // namespace

XPCaption::XPCaption(const QString& caption, QWidget* parent) : QWidget(parent), m_caption(caption)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void XPCaption::setCaption(const QString& caption)
{
    m_caption = caption;
    // The hint depends on the text, so the layout must ask again; the repaint is requested
    // separately because the size may stay the same.
    updateGeometry();
    update();
}

QSize XPCaption::sizeHint() const
{
    const QFontMetrics fm(captionFont(font()));
    return {fm.horizontalAdvance(m_caption) + 24, fm.height() + 12};
}

void XPCaption::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient g(rect().topLeft(), rect().bottomLeft());
    g.setColorAt(0, QColor(0, 84, 227));
    g.setColorAt(1, QColor(61, 149, 255));
    p.fillRect(rect(), g);
    p.setPen(Qt::white);
    p.setFont(captionFont(font()));
    p.drawText(rect().adjusted(10, 0, -10, 0), Qt::AlignVCenter | Qt::AlignLeft, m_caption);
}

}  // namespace hg
