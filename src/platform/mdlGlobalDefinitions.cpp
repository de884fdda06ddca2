/*
 * Converts loosely typed values to text, to decimals and to a packed yyyyMMddHHmm date-time.
 * NormalizeValue() uses the text form to decide what is blank, and NormalizeNumber() unwraps its
 * decimal result. The date functions cut text at fixed positions, so they rely on its layout and
 * do not check that the date exists.
 */
#include "mdlGlobalDefinitions.h"

#include <QLocale>
#include <cmath>

namespace hg {

QString ValueText(const QVariant& value)
{
    if (value.isNull() || !value.isValid()) return QString();
    if (value.canConvert<Decimal>() && value.metaType() == QMetaType::fromType<Decimal>())
        return value.value<Decimal>().toString();
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return Decimal::fromDouble(value.toDouble()).toString();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
        // The locale groups thousands; with its separator removed, 1234567 comes out as plain
        // digits.
        return QLocale().toString(value.toLongLong()).remove(QLocale().groupSeparator());
    default:
        return value.toString();
    }
}

QVariant NormalizeValue(const QVariant& value, int decimals, int mode)
{
    // Checked before the mode, so decimals below -1 throw even where no rounding would take place.
    if (decimals < -1) throw std::invalid_argument("Invalid procedure call or argument");
    const bool blank = ValueText(value).trimmed().isEmpty();
    if (mode == 0) {
        if (blank) return QVariant::fromValue(Decimal(0));
        Decimal d = *decimalOf(value);  // not blank here
        if (decimals != -1) d = d.round(decimals);
        return QVariant::fromValue(d);
    }
    if (mode == 1) return blank ? QString() : ValueText(value);
    return QVariant();
}

Decimal NormalizeNumber(const QVariant& value, int decimals)
{
    return NormalizeValue(value, decimals, 0).value<Decimal>();
}

// "05-03-2024 14:07" is cut into 2024, 03, 05, 14 and 07, which join to 202403051407.
Decimal DateToDateTime(const QString& s)
{
    // Pieces are taken by position; the separators are not examined.
    const QString joined = s.mid(6, 4) + s.mid(3, 2) + s.mid(0, 2) + s.mid(11, 2) + s.right(2);
    for (QChar c : joined)
        if (!c.isDigit()) throw DecimalError(DecimalError::Kind::NotANumber, "Type mismatch");
    // An empty text passes the loop above, having no character to fail on, so it needs its own
    // test.
    if (joined.isEmpty()) throw DecimalError(DecimalError::Kind::NotANumber, "Type mismatch");
    return Decimal::fromString(joined.toStdString());
}

namespace {
QString dateTimeText(const QVariant& value)
{
    if (value.isNull() || !value.isValid()) throw NullValueError();
    if (value.metaType() == QMetaType::fromType<Decimal>()) return QString::fromStdString(value.value<Decimal>().toStdString());
    switch (value.metaType().id()) {
    case QMetaType::Double:
        return QString::fromStdString(Decimal::fromDouble(value.toDouble()).toStdString());
    case QMetaType::Int:
    case QMetaType::LongLong:
        // QString::number ignores the locale and never groups digits, which keeps the positions
        // the callers cut at.
        return QString::number(value.toLongLong());
    default:
        return value.toString();
    }
}
}  // namespace

// 202403051407 gives "05-03-2024".
QString DateTimeToDate(const QVariant& value)
{
    const QString s = dateTimeText(value);
    return s.mid(6, 2) + QLatin1Char('-') + s.mid(4, 2) + QLatin1Char('-') + s.mid(0, 4);
}

QString DateTimeToTime(const QVariant& value)
{
    const QString s = dateTimeText(value);
    return s.mid(8, 2) + QLatin1Char(':') + s.right(2);
}

long long RoundHalfEven(double v) { return static_cast<long long>(std::nearbyint(v)); }

}  // namespace hg
