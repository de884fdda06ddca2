#pragma once

#include <QFont>
#include <QString>

#include "ReportLabel.h"

namespace hg {

// How a label's caption is painted so that none of it is cut: in the label's own font when it
// fits, smaller (never below kMinimumFontSize) when it does not, and only at that size shortened
// with an ellipsis. A one-line label keeps the baseline of its own font size.
class ReportLabelFit {
public:
    // The smallest size a printed value stays legible at, in points.
    static constexpr double kMinimumFontSize = 6.5;

    explicit ReportLabelFit(const ReportLabel& label);

    // The label's font at `pointSize`, as painted and measured.
    static QFont font(const ReportLabel& label, double pointSize);

    double fontSize() const { return m_size; }
    const QFont& font() const { return m_font; }
    // What is painted; a box of several lines holds its lines broken by '\n'.
    const QString& text() const { return m_text; }
    bool shortened() const { return m_shortened; }
    // Points from the label's top to the top of the first line.
    double topOffset() const { return m_topOffset; }

private:
    void fitOneLine(const ReportLabel& label);
    void fitLines(const ReportLabel& label);

    double m_size = 0;
    QFont m_font;
    QString m_text;
    bool m_shortened = false;
    double m_topOffset = 0;
};

}  // namespace hg
