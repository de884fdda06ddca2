/*
 * Decimal arithmetic with 28 significant digits and a magnitude of at most 2^96 - 1, computed by
 * the Intel decimal library in its 128-bit format. Each sum, difference, product or quotient is
 * computed to 34 digits rounding towards zero, marked by roundToOdd if digits were lost, and
 * brought to 28 digits by normalized, which also refuses infinity, NaN and values out of range.
 * Text takes the same path through fromString, which parse and fromDouble feed with plain text.
 * Formatting, rounding to places and sign tests work on the sign, coefficient and exponent that
 * decode extracts.
 */
#include "Decimal.h"

#include <charconv>
#include <cstring>

extern "C" {
#include <bid_conf.h>
#include <bid_functions.h>
}

namespace hg {

using u128 = unsigned __int128;

// Carries values between the class's two 64-bit halves and the library's type; the low half is
// word 0 on both sides.
struct DecimalAccess {
    static BID_UINT128 bid(const Decimal& d)
    {
        BID_UINT128 b;
        b.w[0] = d.m_raw.lo;
        b.w[1] = d.m_raw.hi;
        return b;
    }
    static Decimal::Raw raw(BID_UINT128 b) { return Decimal::Raw{b.w[0], b.w[1]}; }
    static Decimal make(Decimal::Raw r) { return Decimal(r); }
    static Decimal::Raw raw(const Decimal& d) { return d.m_raw; }
};

namespace {

constexpr int kBias = 6176;
constexpr std::uint64_t kSignBit = 0x8000000000000000ull;

// Holds up to n = 38; 10^39 no longer fits in 128 bits, so callers must stay below that.
u128 pow10(int n)
{
    u128 p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

int digitCount(u128 c)
{
    int n = 1;
    while (c >= 10) {
        c /= 10;
        ++n;
    }
    return n;
}

struct Parts {
    bool negative = false;
    bool special = false;  // infinity or NaN
    u128 coef = 0;
    int exp = 0;
};

// The value is coef * 10^exp, negated when negative is set. Equal values may have different parts:
// 1.5 can be 15 and -1, or 150 and -2.
Parts decode(Decimal::Raw r)
{
    Parts p;
    p.negative = (r.hi & kSignBit) != 0;
    // Both top exponent bits set mean that the plain layout below does not apply.
    if ((r.hi & 0x6000000000000000ull) == 0x6000000000000000ull) {
        if ((r.hi & 0x7800000000000000ull) == 0x7800000000000000ull) {
            p.special = true;
            return p;
        }
        // Large-coefficient form: every such coefficient exceeds 10^34 and counts as zero.
        p.exp = static_cast<int>((r.hi >> 47) & 0x3FFF) - kBias;
        return p;
    }
    p.exp = static_cast<int>((r.hi >> 49) & 0x3FFF) - kBias;
    p.coef = (static_cast<u128>(r.hi & 0x0001FFFFFFFFFFFFull) << 64) | r.lo;
    if (p.coef >= pow10(34)) p.coef = 0;
    return p;
}

// The reverse of decode for the plain layout. The coefficient must stay below 10^34, which fits
// the 113 bits kept here, and exp + kBias must not be negative or it would spill into the sign
// bit.
Decimal::Raw encode(bool negative, u128 coef, int exp)
{
    Decimal::Raw r;
    r.lo = static_cast<std::uint64_t>(coef);
    r.hi = static_cast<std::uint64_t>(coef >> 64) & 0x0001FFFFFFFFFFFFull;
    r.hi |= static_cast<std::uint64_t>(exp + kBias) << 49;
    if (negative) r.hi |= kSignBit;
    return r;
}

// Integer division by 10^k with halves to the even quotient.
u128 divRoundHalfEven(u128 c, int k)
{
    if (k <= 0) return c;
    // 10^39 is more than twice the largest 128-bit number, so the quotient would round to 0
    // anyway, and pow10 could not hold the divisor.
    if (k > 38) return 0;
    const u128 d = pow10(k);
    u128 q = c / d;
    const u128 rem = c % d;
    const u128 half = d / 2;
    // With k = 1, 25 gives 2 and 35 gives 4, while 26 gives 3.
    if (rem > half || (rem == half && (q & 1))) ++q;
    return q;
}

// The library rounds towards zero; marking an inexact result odd in its last (34th) digit lets
// the later rounding to 28 digits round once, correctly.
BID_UINT128 roundToOdd(BID_UINT128 b, _IDEC_flags flags)
{
    if (!(flags & BID_INEXACT_EXCEPTION)) return b;
    Parts p = decode(DecimalAccess::raw(b));
    if (p.special) return b;
    // Suppose the six digits to be dropped are 500000 and more was already cut off behind them.
    // They would look like an exact half; as 500001 they round up, as they must. An even last
    // digit plus one never carries.
    if ((p.coef % 10) % 2 == 0) p.coef += 1;
    Decimal::Raw r = encode(p.negative, p.coef, p.exp);
    BID_UINT128 out;
    out.w[0] = r.lo;
    out.w[1] = r.hi;
    return out;
}

[[noreturn]] void overflow() { throw DecimalError(DecimalError::Kind::Overflow, "Decimal overflow"); }

const u128 kMaxMagnitude = [] {
    // 79228162514264337593543950335 = 2^96 - 1, the largest magnitude of the old Decimal type.
    return (static_cast<u128>(1) << 96) - 1;
}();

// The standard number formatting does not cover 128-bit integers. Digits are written from the back
// of the buffer; the longest value has 39.
std::string coefText(u128 c)
{
    if (c == 0) return "0";
    char buf[48];
    int i = 47;
    buf[i] = '\0';
    while (c > 0) {
        buf[--i] = static_cast<char>('0' + static_cast<int>(c % 10));
        c /= 10;
    }
    return std::string(buf + i);
}

}  // namespace

Decimal::Decimal() : m_raw(encode(false, 0, 0)) {}
Decimal::Decimal(int v) : Decimal(static_cast<long long>(v)) {}
Decimal::Decimal(long long v)
{
    const bool neg = v < 0;
    // Negating the smallest long long directly would overflow, so one is added before the negation
    // and again after it.
    const u128 mag = neg ? static_cast<u128>(-(v + 1)) + 1 : static_cast<u128>(v);
    m_raw = encode(neg, mag, 0);
}

// The gate for computed values: it rounds to kDigits first and checks the range afterwards, since
// rounding can raise the magnitude.
Decimal Decimal::normalized(Raw r)
{
    Parts p = decode(r);
    if (p.special) overflow();
    const int n = digitCount(p.coef);
    if (n > kDigits) {
        const int k = n - kDigits;
        p.coef = divRoundHalfEven(p.coef, k);
        p.exp += k;
        // A carry can add a digit: 28 nines followed by a 5 round to 10^28, which has 29 digits.
        // It is stored as 10^27 with the exponent one higher.
        if (p.coef == pow10(kDigits)) {
            p.coef /= 10;
            p.exp += 1;
        }
    }
    // A zero has no magnitude to check; with a large exponent it would otherwise be taken for an
    // overflow below.
    if (p.coef == 0) return Decimal(encode(p.negative, 0, p.exp < -6176 ? -6176 : p.exp));
    const int digits = digitCount(p.coef);
    // digits + exp is the number of digits before the decimal point. More than 29 is too large in
    // any case; at exactly 29 the value itself decides: 7 * 10^28 passes, 8 * 10^28 does not. That
    // product stays below 10^29 and fits in 128 bits.
    if (digits + p.exp > 29) overflow();
    if (p.exp > 0 && digits + p.exp == 29) {
        if (p.coef * pow10(p.exp) > kMaxMagnitude) overflow();
    } else if (p.exp == 0 && p.coef > kMaxMagnitude) {
        overflow();
    }
    return Decimal(encode(p.negative, p.coef, p.exp));
}

Decimal Decimal::fromString(const std::string& text)
{
    // Accept only plain numbers: the library would also take "inf" and "nan".
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool digits = false;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) { ++i; digits = true; }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) { ++i; digits = true; }
    }
    if (digits && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        bool expDigits = false;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) { ++j; expDigits = true; }
        // The exponent part, with its letter and sign, may be at most 7 characters long. Otherwise
        // i stays on the letter and the whole text is refused below.
        if (expDigits && j - i < 8) i = j;
    }
    if (!digits || i != text.size())
        throw DecimalError(DecimalError::Kind::NotANumber, "Not a number: " + text);
    _IDEC_flags flags = 0;
    std::string copy = text;
    BID_UINT128 b = bid128_from_string(copy.data(), BID_ROUNDING_TO_ZERO, &flags);
    return normalized(DecimalAccess::raw(roundToOdd(b, flags)));
}

// Null and blank text mean no value, while other text that is no number throws, so a caller can
// tell an empty field from a bad one.
OptDecimal decimalOf(const QVariant& v)
{
    if (v.isNull() || !v.isValid()) return std::nullopt;
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>();
    switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return Decimal::fromDouble(v.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
        return Decimal(v.toLongLong());
    case QMetaType::Bool:
        // True counts as -1, not 1.
        return Decimal(v.toBool() ? -1 : 0);
    default:
        break;
    }
    const QString text = v.toString();
    if (text.trimmed().isEmpty()) return std::nullopt;
    const auto d = Decimal::parse(text);
    if (!d) throw DecimalError(DecimalError::Kind::NotANumber, "Type mismatch");
    return d;
}

Decimal Decimal::fromDouble(double v)
{
    // The first test catches NaN; infinity minus itself is NaN, so the second catches infinities.
    if (v != v || v - v != 0) throw DecimalError(DecimalError::Kind::NotANumber, "Not a finite number");
    // to_chars ignores the C locale, which Qt sets from the user's (a comma would not parse).
    char buf[40];
    // Fifteen significant digits drop the binary noise: 0.1 + 0.2, held as 0.30000000000000004,
    // becomes 0.3. The result may carry an exponent, which fromString accepts.
    const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15).ptr;
    return fromString(std::string(buf, end));
}

// Rewrites the user's text into the plain form fromString reads. Group separators, exponents and a
// second decimal point give no value, and so does a number out of range.
std::optional<Decimal> Decimal::parse(const QString& text, const QLocale& locale)
{
    QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    const QString sep = locale.decimalPoint();
    const QString minus = locale.negativeSign();
    const QString plus = locale.positiveSign();
    std::string plain;
    plain.reserve(t.size());
    int pos = 0;
    if (t.startsWith(minus)) {
        plain += '-';
        pos = minus.size();
    } else if (t.startsWith(QLatin1Char('-'))) {
        plain += '-';
        pos = 1;
    } else if (t.startsWith(plus) || t.startsWith(QLatin1Char('+'))) {
        pos = t.startsWith(plus) ? plus.size() : 1;
    }
    bool seenSep = false;
    bool seenDigit = false;
    for (; pos < t.size(); ++pos) {
        const QChar c = t.at(pos);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            plain += static_cast<char>(c.unicode());
            seenDigit = true;
        } else if (!seenSep && QStringView(t).mid(pos).startsWith(sep)) {
            plain += '.';
            seenSep = true;
            // The loop steps on by one itself, so only the rest of a longer separator is skipped
            // here.
            pos += static_cast<int>(sep.size()) - 1;
        } else {
            return std::nullopt;
        }
    }
    if (!seenDigit) return std::nullopt;
    try {
        return fromString(plain);
    } catch (const DecimalError&) {
        return std::nullopt;
    }
}

std::string Decimal::toStdString() const
{
    Parts p = decode(m_raw);
    // Zero must leave here, since the loop below would never end on it. This also prints a
    // negative zero without its sign.
    if (p.coef == 0) return "0";
    // Strip trailing zeros of the coefficient.
    while (p.coef % 10 == 0) {
        p.coef /= 10;
        ++p.exp;
    }
    std::string digits = coefText(p.coef);
    std::string out;
    if (p.negative) out += '-';
    if (p.exp >= 0) {
        out += digits;
        out.append(static_cast<std::size_t>(p.exp), '0');
    } else {
        const int frac = -p.exp;
        const int len = static_cast<int>(digits.size());
        // Coefficient 15 with exponent -3 needs one zero after the point and gives 0.015; 12345
        // with -2 is split into 123.45.
        if (frac >= len) {
            out += "0.";
            out.append(static_cast<std::size_t>(frac - len), '0');
            out += digits;
        } else {
            out += digits.substr(0, static_cast<std::size_t>(len - frac));
            out += '.';
            out += digits.substr(static_cast<std::size_t>(len - frac));
        }
    }
    return out;
}

QString Decimal::toString(const QLocale& locale) const
{
    QString s = QString::fromStdString(toStdString());
    const QString sep = locale.decimalPoint();
    if (sep != QLatin1String(".")) s.replace(QLatin1Char('.'), sep);
    if (s.startsWith(QLatin1Char('-'))) s.replace(0, 1, locale.negativeSign());
    return s;
}

double Decimal::toDouble() const
{
    _IDEC_flags flags = 0;
    return bid128_to_binary64(DecimalAccess::bid(*this), BID_ROUNDING_TO_NEAREST, &flags);
}

long long Decimal::toLongLong() const
{
    _IDEC_flags flags = 0;
    // This conversion drops the fraction, so 2.9 gives 2 and -2.9 gives -2. The library raises the
    // invalid flag when the result does not fit.
    const long long v = bid128_to_int64_int(DecimalAccess::bid(*this), &flags);
    if (flags & BID_INVALID_EXCEPTION) overflow();
    return v;
}

Decimal Decimal::operator-() const
{
    Raw r = m_raw;
    // Negating zero sets its sign bit too; isNegative and toStdString therefore test for zero
    // first.
    r.hi ^= kSignBit;
    return Decimal(r);
}

Decimal Decimal::operator+(const Decimal& o) const
{
    _IDEC_flags flags = 0;
    BID_UINT128 b = bid128_add(DecimalAccess::bid(*this), DecimalAccess::bid(o), BID_ROUNDING_TO_ZERO, &flags);
    return normalized(DecimalAccess::raw(roundToOdd(b, flags)));
}

Decimal Decimal::operator-(const Decimal& o) const
{
    _IDEC_flags flags = 0;
    BID_UINT128 b = bid128_sub(DecimalAccess::bid(*this), DecimalAccess::bid(o), BID_ROUNDING_TO_ZERO, &flags);
    return normalized(DecimalAccess::raw(roundToOdd(b, flags)));
}

Decimal Decimal::operator*(const Decimal& o) const
{
    _IDEC_flags flags = 0;
    BID_UINT128 b = bid128_mul(DecimalAccess::bid(*this), DecimalAccess::bid(o), BID_ROUNDING_TO_ZERO, &flags);
    return normalized(DecimalAccess::raw(roundToOdd(b, flags)));
}

Decimal Decimal::operator/(const Decimal& o) const
{
    // Tested first because the library would return infinity or NaN, which normalized reports as
    // an overflow.
    if (o.isZero()) throw DecimalError(DecimalError::Kind::DivisionByZero, "Division by zero");
    _IDEC_flags flags = 0;
    BID_UINT128 b = bid128_div(DecimalAccess::bid(*this), DecimalAccess::bid(o), BID_ROUNDING_TO_ZERO, &flags);
    return normalized(DecimalAccess::raw(roundToOdd(b, flags)));
}

bool Decimal::operator==(const Decimal& o) const
{
    _IDEC_flags flags = 0;
    return bid128_quiet_equal(DecimalAccess::bid(*this), DecimalAccess::bid(o), &flags) != 0;
}

std::strong_ordering Decimal::operator<=>(const Decimal& o) const
{
    _IDEC_flags flags = 0;
    // Compares values, not bits, so 1.5 and 1.50 are equal. Since normalized lets no NaN through,
    // what is neither equal nor less is greater.
    if (bid128_quiet_equal(DecimalAccess::bid(*this), DecimalAccess::bid(o), &flags))
        return std::strong_ordering::equal;
    return bid128_quiet_less(DecimalAccess::bid(*this), DecimalAccess::bid(o), &flags)
               ? std::strong_ordering::less
               : std::strong_ordering::greater;
}

Decimal Decimal::round(int places) const
{
    Parts p = decode(m_raw);
    // Enough places already: the value is returned as it is, without added zeros.
    if (p.exp >= -places) return *this;
    // The number of digits to drop. For 2.345 and two places, 2345 with exponent -3 gives k = 1
    // and the half goes to the even 2.34; 2.355 gives 2.36. Negative places round before the
    // point: 1250 to -2 places gives 1200.
    const int k = -places - p.exp;
    p.coef = divRoundHalfEven(p.coef, k);
    p.exp = -places;
    return normalized(encode(p.negative, p.coef, p.exp));
}

Decimal Decimal::abs() const
{
    Raw r = m_raw;
    r.hi &= ~kSignBit;
    return Decimal(r);
}

bool Decimal::isZero() const { return decode(m_raw).coef == 0; }
bool Decimal::isNegative() const { return !isZero() && (m_raw.hi & kSignBit) != 0; }
int Decimal::sign() const { return isZero() ? 0 : (isNegative() ? -1 : 1); }

// Counts the decimals that matter: 1.500 gives 1 and 1200 gives 0. Zero returns early because
// stripping its zeros would never end.
int Decimal::scale() const
{
    Parts p = decode(m_raw);
    if (p.coef == 0) return 0;
    while (p.coef % 10 == 0) {
        p.coef /= 10;
        ++p.exp;
    }
    return p.exp < 0 ? -p.exp : 0;
}

QString toText(const OptDecimal& v, const QLocale& locale)
{
    return v ? v->toString(locale) : QString();
}

}  // namespace hg
