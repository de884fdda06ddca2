#pragma once

#include <QRectF>
#include <QSizeF>
#include <vector>

#include "ReportLabelFit.h"
#include "ReportLayout.h"

namespace hg {

// Where each label of a report stands on its page once every text has the lines it needs: a
// label that grows downward moves down what stands below it (the rest of its section, and the
// sections after it). When the grown report is taller than the page, the texts of several lines
// are set smaller, down to the legible floor; only past that is the whole page printed smaller.
class ReportFlow {
public:
    struct Placed {
        const ReportLabel* label;
        QRectF rect;  // points, from the report's top left
        ReportLabelFit fit;
    };

    // `page`: the room inside the margins, in points.
    ReportFlow(const ReportLayout& layout, const QSizeF& page);

    const std::vector<Placed>& labels() const { return m_labels; }
    // The grown report's height, in points.
    double height() const { return m_height; }
    // What the report is printed at, 1 being its true size.
    double scale() const { return m_scale; }

private:
    void place(const ReportLayout& layout, double textScale, bool breaksAsBlanks);

    std::vector<Placed> m_labels;
    double m_height = 0;
    double m_scale = 1;
};

}  // namespace hg
