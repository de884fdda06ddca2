#pragma once

#include "Decimal.h"

namespace hg {

// Figures the survey windows and their reports derive from the engine's own.

// a - b, blank when either is blank.
inline OptDecimal difference(const OptDecimal& a, const OptDecimal& b)
{
    if (!a || !b) return std::nullopt;
    return *a - *b;
}

// The hull deflection in centimetres from the three mean drafts in metres: above 0 sag, below 0 hog.
inline Decimal hullDeflectionCm(const Decimal& fwdMean, const Decimal& midMean, const Decimal& aftMean)
{
    return (Decimal(2) * midMean - aftMean - fwdMean) * Decimal(50);
}

}  // namespace hg
