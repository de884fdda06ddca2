/*
 * Checks the decimal type that measurements are reckoned in: rounding, 28-digit arithmetic, range
 * errors, conversion to and from text and doubles, and the reading of stored values. Inputs are
 * mostly given as text and results compared as text, so that no binary rounding enters on either
 * side. Two readers of text are kept apart: fromString takes a plain notation with exponents, and
 * parse takes what a user types in a given locale.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <clocale>

#include "Decimal.h"
#include "mdlGlobalDefinitions.h"

using hg::Decimal;
using hg::DecimalError;

namespace {
Decimal D(const char* s) { return Decimal::fromString(s); }
std::string S(const Decimal& d) { return d.toStdString(); }

// Sets the C library's numeric locale to one that writes a decimal comma, as Qt does from a
// German user's settings; builds one in `dir` when the machine has none. False when impossible.
bool UseCommaNumericLocale(const QTemporaryDir& dir)
{
    // setlocale acts on the whole process, so a caller that gets true must set the locale back
    // when it is done.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) return true;
    const QString target = dir.filePath(QStringLiteral("de_DE.UTF-8"));
    if (QProcess::execute(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                                                        QStringLiteral("UTF-8"), target}) != 0)
        return false;
    // The C library looks in LOCPATH for compiled locales, so it must be set before the second
    // setlocale call.
    qputenv("LOCPATH", dir.path().toLocal8Bit());
    return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
}
}  // namespace

TEST(Decimal, RoundsHalvesToEven)
{
    struct Case { const char* value; int places; const char* expected; };
    const Case cases[] = {
        {"2.675", 2, "2.68"}, {"7.0005", 3, "7"}, {"7.0015", 3, "7.002"}, {"2.5", 0, "2"},
        {"3.5", 0, "4"},      {"1.25", 1, "1.2"}, {"1.35", 1, "1.4"},     {"0.5", 0, "0"},
        {"1.5", 0, "2"},      {"-2.5", 0, "-2"},  {"-2.675", 2, "-2.68"}, {"12.345", 2, "12.34"},
        {"12.355", 2, "12.36"}, {"0.00004", 4, "0"}, {"99.99995", 4, "100"}, {"5.123456789", 8, "5.12345679"},
        {"5.12345679", 4, "5.1235"}, {"20665.561739130434782608695652", 5, "20665.56174"}, {"7", 3, "7"},
    };
    // A tie goes to the even neighbour: 2.675 gives 2.68 because 7 is odd, 12.345 gives 12.34
    // because 4 is even. The binary double nearest to 2.675 lies below it and would give 2.67.
    // 7.0005 to three places is 7.000, written as 7.
    for (const Case& c : cases) EXPECT_EQ(S(D(c.value).round(c.places)), c.expected) << c.value << " to " << c.places;
}

TEST(Decimal, ArithmeticCarries28SignificantDigits)
{
    EXPECT_EQ(S(Decimal(1) / Decimal(3)), "0.3333333333333333333333333333");
    EXPECT_EQ(S(Decimal(2) / Decimal(3)), "0.6666666666666666666666666667");
    // Significant digits are counted, not decimals: one digit before the point leaves 27 after it,
    // while a third has 28.
    EXPECT_EQ(S(Decimal(10) / Decimal(3)), "3.333333333333333333333333333");
    EXPECT_EQ(S(D("0.1") + D("0.2")), "0.3");
    EXPECT_EQ(S(D("7.10") + D("7.14")), "14.24");
    EXPECT_EQ(S((D("7.10") + D("7.14")) / Decimal(2)), "7.12");
    EXPECT_EQ(S(D("1.015") / D("1.025")), "0.990243902439024390243902439");
    // A tie at the 29th digit goes to the even digit; anything above it goes up.
    EXPECT_EQ(S(D("1") + D("0.0000000000000000000000000005")), "1");
    // The last digit kept is 1, which is odd, so the tie goes up to 2.
    EXPECT_EQ(S(D("1.000000000000000000000000001") + D("0.0000000000000000000000000005")), "1.000000000000000000000000002");
    // Slightly more than half, so it goes up although the digit before is an even 0. The tail must
    // not be dropped before the tie is judged.
    EXPECT_EQ(S(D("1") + D("0.00000000000000000000000000050000001")), "1.000000000000000000000000001");
    // Products wider than 34 digits round once, not twice.
    EXPECT_EQ(S(D("1.000000000000000000000000001") * D("1.000000000000000000000000005")), "1.000000000000000000000000006");
    // The exact square has 56 decimals and is cut to 28 significant digits in one rounding.
    EXPECT_EQ(S(D("0.8973913043478260869565217391") * D("0.8973913043478260869565217391")),
              "0.8053111531190926275992438563");
}

TEST(Decimal, FailuresAreCatchable)
{
    EXPECT_THROW(Decimal(1) / Decimal(0), DecimalError);
    // It has 29 digits but ends in 0, so 28 significant digits hold it exactly. Ten more is
    // already out of range.
    const Decimal big = D("79228162514264337593543950330");
    EXPECT_EQ(S(big), "79228162514264337593543950330");
    EXPECT_THROW(D("79228162514264337593543950335"), DecimalError);
    EXPECT_THROW(big + Decimal(10), DecimalError);
    EXPECT_THROW(big * Decimal(2), DecimalError);
    EXPECT_THROW(D("1e40"), DecimalError);
    // fromString is strict about form: no blanks around the number, no comma and no special
    // values. 1e40 above is well formed and fails by its size.
    for (const char* bad : {"", "abc", "1.2.3", "inf", "nan", "1,5", "--1", " 1"})
        EXPECT_THROW(D(bad), DecimalError) << bad;
    try {
        (void)(Decimal(5) / Decimal(0));
        FAIL();
    } catch (const DecimalError& e) {
        // The kind lets a caller tell a division by zero from bad text or overflow, which share
        // the exception type.
        EXPECT_EQ(e.kind(), DecimalError::Kind::DivisionByZero);
    }
}

TEST(Decimal, TextHasNoExponentNoGroupsNoTrailingZeros)
{
    EXPECT_EQ(S(D("7.50")), "7.5");
    EXPECT_EQ(S(D("1E+3")), "1000");
    EXPECT_EQ(S(D("0.00000001")), "0.00000001");
    // Negative zero is written without its sign.
    EXPECT_EQ(S(D("-0.000")), "0");
    EXPECT_EQ(S(D("200407201801")), "200407201801");
    EXPECT_EQ(S(Decimal::fromDouble(20482.1085291)), "20482.1085291");
    // The double sum is 0.30000000000000004; taking 15 significant digits gives 0.3 again.
    EXPECT_EQ(S(Decimal::fromDouble(0.1 + 0.2)), "0.3");
    EXPECT_EQ(S(Decimal::fromDouble(1234567890.0)), "1234567890");

    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(D("1234.5").toString(german), QStringLiteral("1234,5"));
    EXPECT_EQ(S(*Decimal::parse(QStringLiteral(" 12,345 "), german)), "12.345");
    // The dot separates groups in German. It is refused, because reading the text as 12345 or as
    // 12.345 would both be a guess.
    EXPECT_FALSE(Decimal::parse(QStringLiteral("12.345"), german).has_value());
    const QLocale c = QLocale::c();
    EXPECT_EQ(S(*Decimal::parse(QStringLiteral("-0.5"), c)), "-0.5");
    EXPECT_EQ(S(*Decimal::parse(QStringLiteral(".5"), c)), "0.5");
    // Unlike fromString, parse refuses an exponent; like it, parse refuses group separators.
    for (const char* bad : {"", "   ", "abc", "1,000", "1e3", "-", "."})
        EXPECT_FALSE(Decimal::parse(QString::fromLatin1(bad), c).has_value()) << bad;
}

TEST(Decimal, StoredNumbersReadTheSameUnderAnyCLocale)
{
    QTemporaryDir dir;
    if (!UseCommaNumericLocale(dir)) GTEST_SKIP() << "no locale with a decimal comma can be made here";
    // A conversion that went through the C library's printf would write 20482,1085291 here, and
    // the comma would then be refused as a decimal.
    EXPECT_EQ(S(Decimal::fromDouble(20482.1085291)), "20482.1085291");
    EXPECT_EQ(S(Decimal::fromDouble(-0.5)), "-0.5");
    // Back to the C locale, since the tests that follow run in the same process.
    std::setlocale(LC_NUMERIC, "C");
    qunsetenv("LOCPATH");
}

TEST(Decimal, ComparesByValue)
{
    EXPECT_EQ(D("7.5"), D("7.50"));
    EXPECT_LT(D("-1"), D("0.0001"));
    EXPECT_GT(D("8.0000001"), D("8"));
    EXPECT_TRUE(D("-0").isZero());
    EXPECT_FALSE(D("-0").isNegative());
    // Trailing zeros do not count: 12.3400 is held as 12.34.
    EXPECT_EQ(D("12.3400").scale(), 2);
    // Cuts towards zero; rounding down would give -4.
    EXPECT_EQ(D("-3.99").toLongLong(), -3);
}

// Every reader of a stored or held value takes it as a decimal the same way.
TEST(Decimal, StoredValuesReadAsDecimalsOneWay)
{
    const struct {
        const char* name;
        QVariant value;
        const char* expected;  // nullptr: blank
    } cases[] = {
        {"null", QVariant(QMetaType::fromType<double>()), nullptr},
        {"nothing", QVariant(), nullptr},
        {"empty text", QString(), nullptr},
        {"blank text", QStringLiteral("   "), nullptr},
        {"double by its 15 digits", 20482.1085291, "20482.1085291"},
        {"double sum", 0.1 + 0.2, "0.3"},
        {"integer", 42, "42"},
        {"large integer", qint64(123456789012), "123456789012"},
        {"decimal", QVariant::fromValue(D("7.125")), "7.125"},
        {"text", QStringLiteral(" -7.50 "), "-7.5"},
        {"true", true, "-1"},
        {"false", false, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const hg::OptDecimal d = hg::decimalOf(c.value);
        // An assertion, because the next step dereferences the optional. Blank values give an
        // empty one and no error.
        ASSERT_EQ(d.has_value(), c.expected != nullptr);
        if (c.expected) {
            EXPECT_EQ(S(*d), c.expected);
        }
        // The normalised number is the same, blank giving 0.
        EXPECT_EQ(S(hg::NormalizeNumber(c.value, -1)), c.expected ? c.expected : "0");
    }
    // Text that is neither blank nor a number throws in both readers, so bad data is not taken for
    // a missing value or for 0.
    for (const char* bad : {"abc", "1e5", "7.5.1", "12 t"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(hg::decimalOf(QString::fromLatin1(bad)), DecimalError);
        EXPECT_THROW(hg::NormalizeNumber(QString::fromLatin1(bad), -1), DecimalError);
    }
}
