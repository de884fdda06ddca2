#pragma once

#include <QMarginsF>
#include <QPageSize>
#include <QString>
#include <vector>

#include "ReportSection.h"

namespace hg {

// A report's fixed layout, kept as data: its sections from top to bottom, on one page of the
// given paper. Sizes are in points.
struct ReportLayout {
    QString name;
    QString caption;  // of the preview window
    QString fontName = QStringLiteral("Arial");
    double fontSize = 8.25;
    double width = 0;
    QPageSize::PageSizeId paper = QPageSize::A4;
    QMarginsF margins{36, 36, 36, 36};
    std::vector<ReportSection> sections;

    // The sections' heights added up.
    double height() const;
};

}  // namespace hg
