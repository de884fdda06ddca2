#pragma once

#include <QString>

class QGridLayout;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace hg {

// Small builders for the kinds' frames of figures.
QGroupBox* makeFigureFrame(QWidget* parent, const char* name, QGridLayout** grid);
// A captioned box in the next row of `grid`; locked boxes are read-only figures.
QLineEdit* addFigure(QGridLayout* grid, const QString& caption, const char* name, bool locked);

}  // namespace hg
