/*
 * Feeds typed texts to five rules for numeric boxes and checks the verdict and, where there is a
 * number, the value shown back. It covers the order of the steps in a rule: the text is read,
 * rounded as the rule says, and only then held against the bounds.
 */
#include <gtest/gtest.h>

#include "NumericRule.h"

namespace hg::test {
namespace {

using Verdict = NumericRule::Verdict;

TEST(NumericRule, TellsWhatABoxHolds)
{
    // Both bounds are excluded and the value is rounded first: 99.9996 becomes 100 and is out,
    // 99.9994 becomes 99.999 and passes.
    const NumericRule reading{.lower = Decimal(0), .upper = Decimal(100), .decimals = 3};
    // The lower bound itself is allowed, so -0.00004, which rounds to 0, passes, while -0.0001
    // stays below it.
    const NumericRule quantity{.lower = Decimal(0), .upper = Decimal(100000), .lowerAccepted = true, .decimals = 4};
    const NumericRule position{.lower = Decimal(-1000), .upper = Decimal(1000), .decimals = 4, .shownDecimals = 4};
    // With no decimals set the typed value is tested as it is: 10000000000.4 is out, although it
    // is shown as 10000000000.
    const NumericRule number{.lower = Decimal(0), .upper = Decimal(10000000000LL), .shownDecimals = 0};
    // The bound is tested on the value kept to 4 places: 99.99999999 would be kept as 100 and is
    // out, though all 8 places are shown.
    const NumericRule draft{.lower = Decimal(0), .upper = Decimal(100), .decimals = 8, .keptDecimals = 4};
    const struct {
        const char* name;
        // Held by reference, so the rules above must outlive the table.
        const NumericRule& rule;
        const char* text;
        Verdict verdict;
        const char* shown;  // for OutOfRange and Accepted
    } cases[] = {
        {"blank", reading, "   ", Verdict::Blank, nullptr},
        {"letters", reading, "7,5x", Verdict::NotANumber, nullptr},
        {"exponent", reading, "1e2", Verdict::NotANumber, nullptr},
        {"beyond the decimal type", reading, "99999999999999999999999999999999999", Verdict::TooLarge, nullptr},
        {"inside, rounded", reading, " 7.12345 ", Verdict::Accepted, "7.123"},
        {"lower bound is out", reading, "0", Verdict::OutOfRange, "0"},
        {"rounds onto the upper bound", reading, "99.9996", Verdict::OutOfRange, "100"},
        {"just below the upper bound", reading, "99.9994", Verdict::Accepted, "99.999"},
        {"lower bound accepted", quantity, "0", Verdict::Accepted, "0"},
        {"below an accepted lower bound", quantity, "-0.0001", Verdict::OutOfRange, "-0.0001"},
        {"rounds up to an accepted lower bound", quantity, "-0.00004", Verdict::Accepted, "0"},
        {"negative inside", position, "-999.99994", Verdict::Accepted, "-999.9999"},
        {"tested unrounded, shown rounded", number, "12345.6", Verdict::Accepted, "12346"},
        {"unrounded above the bound", number, "10000000000.4", Verdict::OutOfRange, "10000000000"},
        {"kept value on the bound", draft, "99.99999999", Verdict::OutOfRange, "99.99999999"},
        {"kept value inside", draft, "99.99994", Verdict::Accepted, "99.99994"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const NumericRule::Outcome outcome = c.rule.check(QString::fromLatin1(c.text));
        EXPECT_EQ(outcome.verdict, c.verdict);
        // The shown value is compared only where the case names one; blank and unreadable texts
        // give no number.
        if (c.shown) {
            EXPECT_EQ(outcome.shown.toString(), QString::fromLatin1(c.shown));
        }
    }
}

}  // namespace
}  // namespace hg::test
