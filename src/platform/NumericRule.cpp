/*
 * Judges the text of a numeric box: the trimmed text is parsed, rounded as the rule asks and
 * compared with the range.
 */
#include "NumericRule.h"

#include "TooLargeNumber.h"

namespace hg {

bool NumericRule::inRange(const Decimal& value) const
{
    return (lowerAccepted ? lower <= value : lower < value) && value < upper;
}

NumericRule::Outcome NumericRule::check(const QString& text) const
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return {Verdict::Blank, Decimal()};
    const OptDecimal value = Decimal::parse(trimmed);
    if (!value) return {isTooLargeNumber(trimmed) ? Verdict::TooLarge : Verdict::NotANumber, Decimal()};
    const Decimal tested = decimals < 0 ? *value : value->round(decimals);
    const Decimal shown = shownDecimals < 0 ? tested : tested.round(shownDecimals);
    bool accepted = inRange(tested);
    // The kept value can round onto the excluded upper bound: 99.60 under 100 passes, but with
    // keptDecimals 0 it becomes 100 and is refused.
    if (accepted && keptDecimals >= 0) accepted = inRange(tested.round(keptDecimals));
    return {accepted ? Verdict::Accepted : Verdict::OutOfRange, shown};
}

}  // namespace hg
