#pragma once

#include <QString>
#include <vector>

#include "ReportLabel.h"

namespace hg {

// A band of a report layout, with its labels. The height is in points.
struct ReportSection {
    QString name;
    double height = 0;
    std::vector<ReportLabel> labels;

    // Null when the section has no label of that name.
    ReportLabel* label(const QString& labelName);
    const ReportLabel* label(const QString& labelName) const;
};

}  // namespace hg
