/*
 * Builds the framed columns of captioned figure boxes: a caller makes a frame, receives its grid
 * and then adds boxes to it one row at a time.
 */
#include "SurveyFrames.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "WidthToShow.h"

namespace hg {

QGroupBox* makeFigureFrame(QWidget* parent, const char* name, QGridLayout** grid)
{
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(QString::fromLatin1(name));
    *grid = new QGridLayout(frame);
    // Tight: the frames stand beside the widest figures of the window.
    (*grid)->setContentsMargins(6, 6, 6, 6);
    (*grid)->setHorizontalSpacing(4);
    return frame;
}

QLineEdit* addFigure(QGridLayout* grid, const QString& caption, const char* name, bool locked)
{
    // The grid must already belong to a frame, as one from makeFigureFrame does, because box and
    // caption take that frame as parent.
    auto* box = new QLineEdit(grid->parentWidget());
    box->setObjectName(QString::fromLatin1(name));
    box->setAlignment(Qt::AlignRight);
    if (locked) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
    }
    fitToWidest(box, kWidestTonnage);
    // Read once before anything is added, so that caption and box share a row. Qt counts one row
    // in an empty grid, so the first figure lands in row 1.
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(caption, grid->parentWidget()), row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

void fitToWidest(QLineEdit* box, const QString& widest) { box->setMinimumWidth(widthToShow(box, widest)); }

}  // namespace hg
