/*
 * Supplies the menu and toolbar images from a table that pairs each key with an optional theme
 * icon name and a function that makes a substitute. MdiIcon looks the key up, tries the theme, and
 * calls the substitute only when the theme has no such image. The substitutes are either standard
 * icons of the current style or small pictures painted through Drawn. Nothing is cached here apart
 * from the table, so each call makes its icon anew.
 */
#include "MdiIcons.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <functional>

namespace hg {

namespace {

// The colours shared by several drawings; colours used by one picture stay inside its function.
const QColor kInk(60, 60, 70);
const QColor kPaper(250, 250, 250);
const QColor kBlue(45, 95, 160);

// Draws on a 16 x 16 grid, scaled to the pixmap.
QIcon Drawn(const std::function<void(QPainter&)>& draw)
{
    QIcon icon;
    // The picture is painted afresh at each size instead of scaling one bitmap, so the lines stay
    // sharp. At size 24 the factor is 24 / 16 = 1.5, and a pen of width 1 comes out 1.5 pixels
    // wide.
    for (int size : {16, 24, 32}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 16.0, size / 16.0);
        draw(p);
        // Painting has to end before the pixmap is handed to the icon, since a pixmap should not
        // be copied while a painter is active on it.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

// Leaves its pen and brush set on the painter, so a caller that wants other colours sets them
// again afterwards. Callers pass edges at half units, which puts a one-unit outline on whole
// pixels at size 16.
void Page(QPainter& p, QRectF r)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawRect(r);
}

// Painted from back to front: the blank sheet, the body below it, then the printed sheet over the
// body's lower part. The body spans 6.5 to 12.5 downwards and the second sheet starts at 10.5, so
// it seems to come out of the front.
QIcon Printer()
{
    return Drawn([](QPainter& p) {
        Page(p, QRectF(4.5, 1.5, 7, 5));
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(175, 180, 190));
        p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1, 1);
        Page(p, QRectF(4.5, 10.5, 7, 4));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(80, 170, 80));
        p.drawRect(QRectF(11.5, 8, 1.5, 1.5));
    });
}

QIcon PrintPreview()
{
    return Drawn([](QPainter& p) {
        Page(p, QRectF(1.5, 0.5, 10, 13));
        p.setPen(QPen(QColor(150, 150, 160), 1));
        for (double y : {3.5, 5.5, 7.5}) p.drawLine(QPointF(3.5, y), QPointF(9.5, y));
        p.setPen(QPen(kInk, 1.5));
        // The lens is slightly transparent (alpha 220 of 255), so the text lines drawn before it
        // still show faintly through.
        p.setBrush(QColor(210, 230, 250, 220));
        p.drawEllipse(QRectF(6, 7, 6, 6));
        p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(11.5, 12.5), QPointF(14.5, 15));
    });
}

QIcon Cross()
{
    return Drawn([](QPainter& p) {
        p.setPen(QPen(kInk, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    });
}

QIcon Bin()
{
    return Drawn([](QPainter& p) {
        p.setPen(QPen(QColor(150, 30, 30), 1));
        p.setBrush(QColor(215, 70, 60));
        p.drawRect(QRectF(2.5, 3, 11, 2));
        p.drawRect(QRectF(6, 1, 4, 2));
        p.setBrush(QColor(235, 120, 105));
        // The can narrows downwards, from 9 units wide at the top to 7 at the bottom. The ribs
        // between 6.5 and 9.5 stay inside the narrower end.
        QPolygonF body;
        body << QPointF(3.5, 5.5) << QPointF(12.5, 5.5) << QPointF(11.5, 15) << QPointF(4.5, 15);
        p.drawPolygon(body);
        for (double x : {6.5, 8.0, 9.5}) p.drawLine(QPointF(x, 7.5), QPointF(x, 13));
    });
}

QIcon Ship()
{
    return Drawn([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 60, 50));
        p.drawRect(QRectF(6, 3, 4, 4));
        QPainterPath hull;
        hull.moveTo(1, 7);
        hull.lineTo(15, 7);
        hull.lineTo(12.5, 12);
        hull.lineTo(3, 12);
        hull.closeSubpath();
        p.setBrush(kBlue);
        p.drawPath(hull);
        p.setPen(QPen(QColor(70, 140, 210), 1.2));
        p.drawLine(QPointF(0, 14), QPointF(16, 14));
    });
}

QIcon Table()
{
    return Drawn([](QPainter& p) {
        Page(p, QRectF(1.5, 2.5, 13, 11));
        // The heading fill goes on before the grid, or it would cover the upper ends of the column
        // lines.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 210, 235));
        p.drawRect(QRectF(2, 3, 12, 2.5));
        p.setPen(QPen(kInk, 0.8));
        for (double y : {5.5, 8.2, 10.9}) p.drawLine(QPointF(1.5, y), QPointF(14.5, y));
        for (double x : {5.8, 10.2}) p.drawLine(QPointF(x, 2.5), QPointF(x, 13.5));
    });
}

QIcon Anchor()
{
    return Drawn([](QPainter& p) {
        p.setPen(QPen(kBlue, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(6.5, 1, 3, 3));
        p.drawLine(QPointF(8, 4), QPointF(8, 14));
        p.drawLine(QPointF(5, 6.5), QPointF(11, 6.5));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
        // Starting at 180 degrees and sweeping 180 more gives the lower half of the ellipse, whose
        // lowest point at y = 14 meets the end of the shank.
        p.drawArc(QRectF(2.5, 6, 11, 8), 180 * 16, 180 * 16);
    });
}

// A hull with an arrow into it (loading) or out of it (discharging).
QIcon Cargo(bool loading)
{
    return Drawn([loading](QPainter& p) {
        QPainterPath hull;
        hull.moveTo(1, 9);
        hull.lineTo(15, 9);
        hull.lineTo(12.5, 14);
        hull.lineTo(3.5, 14);
        hull.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawPath(hull);
        p.setBrush(loading ? QColor(60, 150, 60) : QColor(200, 120, 30));
        QPolygonF arrow;
        // Both arrows have seven corners. The loading one points down and ends at y = 8.5, just
        // above the deck at 9; the discharging one has its tip at 0.5 and its tail at 8.
        if (loading)
            arrow << QPointF(6, 1) << QPointF(10, 1) << QPointF(10, 4.5) << QPointF(12.5, 4.5) << QPointF(8, 8.5)
                  << QPointF(3.5, 4.5) << QPointF(6, 4.5);
        else
            arrow << QPointF(8, 0.5) << QPointF(12.5, 4.5) << QPointF(10, 4.5) << QPointF(10, 8) << QPointF(6, 8)
                  << QPointF(6, 4.5) << QPointF(3.5, 4.5);
        p.drawPolygon(arrow);
    });
}

QIcon Calculator()
{
    return Drawn([](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(200, 205, 215));
        p.drawRoundedRect(QRectF(2.5, 0.5, 11, 15), 1.5, 1.5);
        p.setBrush(QColor(200, 230, 200));
        p.drawRect(QRectF(4.5, 2.5, 7, 3));
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        // A 3 by 3 block of keys, 2.6 units apart and 1.8 wide. The last key starts at x = 4.5 + 2
        // * 2.6 = 9.7 and y = 12.7, and ends at 11.5 and 14.5, inside the body.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) p.drawRect(QRectF(4.5 + c * 2.6, 7.5 + r * 2.6, 1.8, 1.8));
    });
}

QIcon Notepad()
{
    return Drawn([](QPainter& p) {
        Page(p, QRectF(2.5, 1.5, 10, 13));
        p.setPen(QPen(QColor(120, 150, 200), 0.8));
        for (double y : {5.0, 7.5, 10.0, 12.5}) p.drawLine(QPointF(3.5, y), QPointF(11.5, y));
        p.setPen(QPen(QColor(200, 140, 40), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14, 3), QPointF(8, 11));
    });
}

QIcon Bulb()
{
    return Drawn([](QPainter& p) {
        p.setPen(QPen(QColor(150, 120, 20), 1));
        p.setBrush(QColor(255, 220, 80));
        p.drawEllipse(QRectF(3.5, 0.5, 9, 9));
        p.setBrush(QColor(170, 170, 180));
        p.drawRect(QRectF(6, 10.5, 4, 3));
        p.drawLine(QPointF(6.5, 15), QPointF(9.5, 15));
    });
}

QIcon Envelope()
{
    return Drawn([](QPainter& p) {
        Page(p, QRectF(1.5, 3.5, 13, 9));
        p.setPen(QPen(kInk, 1));
        p.drawLine(QPointF(1.5, 3.5), QPointF(8, 9));
        p.drawLine(QPointF(14.5, 3.5), QPointF(8, 9));
    });
}

// Asks the application's style, so a QApplication must exist before this is called.
QIcon Standard(QStyle::StandardPixmap sp) { return QApplication::style()->standardIcon(sp); }

struct Entry {
    // Null for an image that has no theme name; the substitute is then used whatever the icon
    // theme offers.
    const char* theme;
    std::function<QIcon()> fallback;
};

// Built on the first call and kept for the rest of the run. It holds functions rather than icons,
// so filling it paints nothing and needs no style yet.
const QHash<QString, Entry>& Entries()
{
    static const QHash<QString, Entry> entries{
        {QStringLiteral("New"), {"document-new", [] { return Standard(QStyle::SP_FileIcon); }}},
        {QStringLiteral("Open"), {"document-open", [] { return Standard(QStyle::SP_DirOpenIcon); }}},
        {QStringLiteral("Save"), {"document-save", [] { return Standard(QStyle::SP_DialogSaveButton); }}},
        {QStringLiteral("Close"), {"window-close", Cross}},
        {QStringLiteral("Print"), {"document-print", Printer}},
        {QStringLiteral("PrintPreview"), {"document-print-preview", PrintPreview}},
        {QStringLiteral("Delete"), {"edit-delete", Bin}},
        {QStringLiteral("ShipParticulars"), {nullptr, Ship}},
        {QStringLiteral("HDT"), {nullptr, Table}},
        {QStringLiteral("PortMaster"), {nullptr, Anchor}},
        {QStringLiteral("Loading"), {nullptr, [] { return Cargo(true); }}},
        {QStringLiteral("Discharging"), {nullptr, [] { return Cargo(false); }}},
        {QStringLiteral("Calculator"), {"accessories-calculator", Calculator}},
        {QStringLiteral("Notepad"), {"accessories-text-editor", Notepad}},
        {QStringLiteral("TipOfDay"), {nullptr, Bulb}},
        {QStringLiteral("Help"), {"help-contents", [] { return Standard(QStyle::SP_DialogHelpButton); }}},
        {QStringLiteral("TechSupport"), {"mail-send", Envelope}},
    };
    return entries;
}

}  // namespace

QIcon MdiIcon(const QString& key)
{
    const auto it = Entries().constFind(key);
    // Tested before the entry is read, because the end iterator must not be dereferenced.
    if (it == Entries().constEnd()) return QIcon();
    if (it->theme && QIcon::hasThemeIcon(QLatin1String(it->theme))) return QIcon::fromTheme(QLatin1String(it->theme));
    return it->fallback();
}

}  // namespace hg
