#include "SurveyFrames.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace hg {

QGroupBox* makeFigureFrame(QWidget* parent, const char* name, QGridLayout** grid)
{
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(QString::fromLatin1(name));
    *grid = new QGridLayout(frame);
    return frame;
}

QLineEdit* addFigure(QGridLayout* grid, const QString& caption, const char* name, bool locked)
{
    auto* box = new QLineEdit(grid->parentWidget());
    box->setObjectName(QString::fromLatin1(name));
    box->setAlignment(Qt::AlignRight);
    if (locked) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
    }
    fitToWidest(box, kWidestTonnage);
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(caption, grid->parentWidget()), row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

void fitToWidest(QLineEdit* box, const QString& widest)
{
    // What the box itself puts around its text: the inner margin on both sides, the cursor,
    // the text and contents margins, then the frame its style draws.
    constexpr int innerMargin = 2;
    constexpr int cursor = 1;
    const QMargins text = box->textMargins();
    const QMargins contents = box->contentsMargins();
    const int width = box->fontMetrics().horizontalAdvance(widest) + 2 * innerMargin + cursor + text.left() + text.right() +
                      contents.left() + contents.right();
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QSize framed = box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, box->sizeHint().height()), box);
    box->setMinimumWidth(framed.width());
}

}  // namespace hg
