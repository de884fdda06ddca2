#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include <QLocale>
#include <QString>
#include <QVariant>

namespace hg {

// Thrown by Decimal for division by zero, overflow and text that is not a number.
class DecimalError : public std::runtime_error {
public:
    enum class Kind { DivisionByZero, Overflow, NotANumber };
    DecimalError(Kind kind, const std::string& what) : std::runtime_error(what), m_kind(kind) {}
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

// Exact decimal number carrying 28 significant digits. Every arithmetic result is rounded to
// 28 significant digits, ties to even; magnitudes beyond 79228162514264337593543950335 overflow.
class Decimal {
public:
    static constexpr int kDigits = 28;

    Decimal();                       // zero
    Decimal(int v);                  // NOLINT(google-explicit-constructor): exact
    Decimal(long long v);            // NOLINT(google-explicit-constructor): exact

    // A double taken as its shortest 15-significant-digit text, as stored REAL columns are read.
    static Decimal fromDouble(double v);
    // Plain text with '.' as separator (optional sign, digits, optional fraction, optional exponent).
    // Throws DecimalError(NotANumber) for anything else.
    static Decimal fromString(const std::string& text);
    // User input in the given locale (its decimal separator; no group separators). Leading and
    // trailing blanks are ignored. Returns nothing for text that is not a number.
    static std::optional<Decimal> parse(const QString& text, const QLocale& locale = QLocale());

    // Plain decimal text with '.' (no exponent, no trailing zeros, "0" for zero).
    std::string toStdString() const;
    // The same in the locale's decimal separator.
    QString toString(const QLocale& locale = QLocale()) const;
    double toDouble() const;
    // Whole part (towards zero); throws Overflow when it does not fit.
    long long toLongLong() const;

    Decimal operator-() const;
    Decimal operator+(const Decimal& o) const;
    Decimal operator-(const Decimal& o) const;
    Decimal operator*(const Decimal& o) const;
    Decimal operator/(const Decimal& o) const;  // throws DivisionByZero
    Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
    Decimal& operator-=(const Decimal& o) { return *this = *this - o; }
    Decimal& operator*=(const Decimal& o) { return *this = *this * o; }
    Decimal& operator/=(const Decimal& o) { return *this = *this / o; }

    bool operator==(const Decimal& o) const;
    std::strong_ordering operator<=>(const Decimal& o) const;

    // Rounded to `places` decimal places, halves to the even digit (places >= 0).
    Decimal round(int places) const;
    Decimal abs() const;
    bool isZero() const;
    bool isNegative() const;  // strictly below zero
    int sign() const;         // -1, 0, 1

    // Number of decimal places of the value as held (after stripping trailing zeros).
    int scale() const;

    // The decimal128 encoding, for the implementation's helpers.
    struct Raw {
        std::uint64_t lo = 0, hi = 0;
    };

private:
    explicit Decimal(Raw r) : m_raw(r) {}
    static Decimal normalized(Raw r);  // rounds to 28 digits, checks overflow
    Raw m_raw;
    friend struct DecimalAccess;
};

// A decimal that may be blank. Blank is not zero.
using OptDecimal = std::optional<Decimal>;

// Text of an optional decimal: empty for blank.
QString toText(const OptDecimal& v, const QLocale& locale = QLocale());

// A stored or held value as a decimal, the one conversion every reader uses: blank for null and
// for blank text, a stored double by its 15 significant digits, True as -1, text in the user's
// locale. Text that is no number throws DecimalError ("Type mismatch").
OptDecimal decimalOf(const QVariant& v);

}  // namespace hg

Q_DECLARE_METATYPE(hg::Decimal)
