#pragma once

#include <QString>

class QGridLayout;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace hg {

// The widest cargo or displacement figure a survey box shows: eight integer digits, the five
// decimals of a net displacement and a sign.
inline const QString kWidestTonnage = QStringLiteral("-00000000.00000");

// Small builders for the kinds' frames of figures.
QGroupBox* makeFigureFrame(QWidget* parent, const char* name, QGridLayout** grid);
// A captioned box in the next row of `grid`, as wide as the widest tonnage; locked boxes are
// read-only figures.
QLineEdit* addFigure(QGridLayout* grid, const QString& caption, const char* name, bool locked);
// Keeps `box` at least as wide as it must be to show `widest` whole, in its own font and style:
// a read-only box cannot be scrolled to the digits it would cut off.
void fitToWidest(QLineEdit* box, const QString& widest);

}  // namespace hg
