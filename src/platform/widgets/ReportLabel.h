#pragma once

#include <QRectF>
#include <QString>

namespace hg {

// One label of a report layout. The rectangle is in points, from the top left of its section.
struct ReportLabel {
    QString name;
    QString caption;  // the preset text until the report sets another
    QString fontName = QStringLiteral("Arial");
    double fontSize = 8.25;
    bool bold = false;
    Qt::Alignment alignment = Qt::AlignLeft;
    QRectF rect;
    // A text takes as many lines as it needs, breaking at word ends, and grows the label downward
    // (ReportFlow); any other label (a figure) prints on one line.
    bool wordWrap = false;
};

}  // namespace hg
