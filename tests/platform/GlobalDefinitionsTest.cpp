/*
 * Checks the conversions between loosely typed QVariant values and Decimal, and between date texts
 * and the numbers that stand for them. NormalizeValue takes a value, a count of decimals and a
 * mode: 0 gives a Decimal, 1 gives text. The date tests go from text to number and back in two
 * pieces, date and time. Unreadable input and null values have to reach the caller as exceptions
 * of different types.
 */
#include <gtest/gtest.h>

#include "mdlGlobalDefinitions.h"

using namespace hg;

namespace {
// For a variant of another type, value() falls back to conversion or a default Decimal, so the
// metatype is asserted before this is used.
std::string num(const QVariant& v) { return v.value<Decimal>().toStdString(); }
}

TEST(NormalizeValue, ToNumberRoundsHalvesToEven)
{
    struct Case { QVariant value; int decimals; const char* expected; };
    // Decimals of -1 mean no rounding, so all 26 decimals stay. The double 2.675 is stored
    // slightly below that value, yet must give 2.68 as the text does. Blank text, a null string
    // and an invalid variant all count as 0.
    const Case cases[] = {
        {QStringLiteral("2.675"), 2, "2.68"},  {QStringLiteral("0.5"), 0, "0"},   {QStringLiteral("1.5"), 0, "2"},
        {QStringLiteral("2.5"), 0, "2"},       {QStringLiteral("3.5"), 0, "4"},   {QStringLiteral("1.25"), 1, "1.2"},
        {QStringLiteral("1.35"), 1, "1.4"},    {QStringLiteral(" 7.25 "), 1, "7.2"},
        {QStringLiteral("1.23456789012345678901234567"), -1, "1.23456789012345678901234567"},
        {QVariant(7), 2, "7"},                 {QVariant(2.675), 2, "2.68"},      {QVariant::fromValue(Decimal::fromString("-0.125")), 2, "-0.12"},
        {QStringLiteral("   "), 2, "0"},       {QString(), -1, "0"},              {QVariant(), 3, "0"},
    };
    for (const Case& c : cases) {
        const QVariant r = NormalizeValue(c.value, c.decimals, 0);
        ASSERT_EQ(r.metaType(), QMetaType::fromType<Decimal>());
        EXPECT_EQ(num(r), c.expected) << c.value.toString().toStdString() << " to " << c.decimals;
    }
}

TEST(NormalizeValue, ToTextAndOtherModes)
{
    EXPECT_EQ(NormalizeValue(7, 2, 1).toString(), QStringLiteral("7"));
    EXPECT_EQ(NormalizeValue(QStringLiteral("   "), 2, 1).toString(), QString());
    // In text mode, text that is no number passes through unchanged; mode 0 throws on it.
    EXPECT_EQ(NormalizeValue(QStringLiteral("abc"), 2, 1).toString(), QStringLiteral("abc"));
    EXPECT_EQ(NormalizeValue(7.5, -1, 1).toString(), QStringLiteral("7.5"));
    EXPECT_FALSE(NormalizeValue(7, 2, 2).isValid());
}

TEST(NormalizeValue, FailuresReachTheCaller)
{
    EXPECT_THROW(NormalizeValue(QStringLiteral("12a"), 2, 0), DecimalError);
    EXPECT_THROW(NormalizeValue(QStringLiteral("1,5"), 2, 0), DecimalError);
    EXPECT_THROW(NormalizeValue(QStringLiteral("1"), -2, 0), std::invalid_argument);
}

TEST(DateTime, ConvertsBothWays)
{
    struct Case { const char* text; const char* number; const char* date; const char* time; };
    // The number is year, month, day, hour and minute run together: 20-07-2004 18:01 becomes 2004
    // 07 20 18 01. Its twelve digits do not fit in 32 bits.
    const Case cases[] = {
        {"20-07-2004 18:01", "200407201801", "20-07-2004", "18:01"},
        {"01-02-2026 03:04", "202602010304", "01-02-2026", "03:04"},
        {"31-12-1999 23:59", "199912312359", "31-12-1999", "23:59"},
        {"09-09-2009 00:00", "200909090000", "09-09-2009", "00:00"},
    };
    for (const Case& c : cases) {
        const Decimal n = DateToDateTime(QString::fromLatin1(c.text));
        EXPECT_EQ(n.toStdString(), c.number);
        EXPECT_EQ(DateTimeToDate(QVariant::fromValue(n)), QString::fromLatin1(c.date));
        EXPECT_EQ(DateTimeToTime(QVariant::fromValue(n)), QString::fromLatin1(c.time));
        // As the column reads back: a whole number, or its text.
        EXPECT_EQ(DateTimeToDate(QVariant(n.toLongLong())), QString::fromLatin1(c.date));
        EXPECT_EQ(DateTimeToTime(QString::fromLatin1(c.number)), QString::fromLatin1(c.time));
    }
}

TEST(DateTime, BadInput)
{
    EXPECT_THROW(DateToDateTime(QStringLiteral("aa-07-2004 18:01")), DecimalError);
    EXPECT_THROW(DateToDateTime(QString()), DecimalError);
    EXPECT_THROW(DateTimeToDate(QVariant()), NullValueError);
    // A variant can have a type and still be null; it is refused like an invalid one.
    EXPECT_THROW(DateTimeToTime(QVariant(QMetaType::fromType<double>())), NullValueError);
    // Short texts give empty pieces, as positions past the end do.
    EXPECT_EQ(DateTimeToDate(QStringLiteral("2004")), QStringLiteral("--2004"));
}
