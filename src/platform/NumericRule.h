#pragma once

#include <QString>

#include "Decimal.h"

namespace hg {

// The rule of a numeric box: the range its value must lie in and the places it is rounded to.
// Each window keeps its own words and its own answer to a refusal; the rule says only what the
// text is.
struct NumericRule {
    Decimal lower;
    Decimal upper;
    bool lowerAccepted = false;  // lower <= value instead of lower < value; upper is never in range
    int decimals = -1;           // the range is tested on the value rounded to this (-1: not rounded)
    int shownDecimals = -1;      // the box shows the tested value rounded to this (-1: as tested)
    int keptDecimals = -1;       // where the value is kept with fewer places, that one is tested too

    enum class Verdict {
        Blank,       // nothing but blanks
        NotANumber,
        TooLarge,    // a number beyond the decimal type: out of range, though it cannot be compared
        OutOfRange,  // `shown` holds the value as the box would show it
        Accepted,
    };
    struct Outcome {
        Verdict verdict;
        Decimal shown;  // the value as the box shows it, for OutOfRange and Accepted
    };

    // The verdict on `text` (blanks at both ends ignored). Throws DecimalError when rounding
    // overflows the decimal type.
    Outcome check(const QString& text) const;
    bool inRange(const Decimal& value) const;
};

}  // namespace hg
