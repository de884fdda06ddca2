#include "WidthToShow.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace hg {

int widthToShow(const QLineEdit* box, const QString& text)
{
    // What the box itself puts around its text: the inner margin on both sides, the cursor,
    // the text and contents margins, then the frame its style draws.
    constexpr int innerMargin = 2;
    constexpr int cursor = 1;
    const QMargins margins = box->textMargins();
    const QMargins contents = box->contentsMargins();
    const int width = box->fontMetrics().horizontalAdvance(text) + 2 * innerMargin + cursor + margins.left() +
                      margins.right() + contents.left() + contents.right();
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    return box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, box->sizeHint().height()), box).width();
}

}  // namespace hg
