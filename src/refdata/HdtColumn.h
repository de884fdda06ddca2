#pragma once

#include <QString>

#include "NumericRule.h"

namespace hg {

// One column of a hydrostatic table row: its caption, stored column, rule (exclusive bounds, the
// editor's rounding, the cell's decimals) and the texts the entry row shows for it.
struct HdtColumn {
    QString caption;
    QString field;
    NumericRule rule;
    QString rangeMessage;
    QString blankMessage;
    QString hint;

    // The widest value the editor accepts: a sign where the column takes negative values, the
    // integer digits below the larger bound, every decimal of the editor rounding (beyond the
    // cell's decimals, one that the cell rounds down).
    QString widest() const;

    // The entry cell and the table keep this many decimals of the value the editor accepted.
    static constexpr int kCellDecimals = 4;

    static constexpr int kCount = 8;
    // Columns 0 TMD ... 7 KB.
    static const HdtColumn& at(int col);
    // Width in pixels, the same in the table and in the entry row so that their columns line up
    // (column 1 is 1200 twips).
    static int width(int col) { return col == 1 ? 80 : 72; }
};

}  // namespace hg
