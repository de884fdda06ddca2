#pragma once

#include <QFont>
#include <QString>

#include "ReportLabel.h"

namespace hg {

// How a label's caption is painted so that none of it is cut or shortened. A label of one line
// (a figure) keeps its own font when it fits, else a smaller one on its own baseline (never below
// kMinimumFontSize). A label of several lines (a text) breaks at word ends, inside a word only
// where one word is wider than the label, and takes as many lines as its text needs: the label
// then grows downward. A figure that fits no size on one line is laid out as a text.
class ReportLabelFit {
public:
    // The smallest size a printed text stays legible at, in points.
    static constexpr double kMinimumFontSize = 7;

    // `textScale` (at most 1) sets a text smaller than its own size, when the page is short of
    // room, never below the floor; `breaksAsBlanks` then also lays its line breaks out as blanks.
    explicit ReportLabelFit(const ReportLabel& label, double textScale = 1, bool breaksAsBlanks = false);

    // The label's font at `pointSize`, as painted and measured.
    static QFont font(const ReportLabel& label, double pointSize);

    double fontSize() const { return m_size; }
    const QFont& font() const { return m_font; }
    // What is painted, its lines broken by '\n'.
    const QString& text() const { return m_text; }
    // Points from the label's top to the top of the first line.
    double topOffset() const { return m_topOffset; }
    // Points the label takes downward: its own height, or more for the lines its text needs.
    double height() const { return m_height; }

private:
    bool fitOneLine(const ReportLabel& label);
    void fitLines(const ReportLabel& label, double size, bool breaksAsBlanks);

    double m_size = 0;
    QFont m_font;
    QString m_text;
    double m_topOffset = 0;
    double m_height = 0;
};

}  // namespace hg
