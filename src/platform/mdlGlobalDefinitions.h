#pragma once

#include <QString>
#include <QVariant>
#include <stdexcept>

#include "Decimal.h"

namespace hg {

// Thrown for a null value where a date-time is needed ("Invalid use of Null").
class NullValueError : public std::invalid_argument {
public:
    NullValueError() : std::invalid_argument("Invalid use of Null") {}
};

// Mode 0: the value as a decimal rounded to `decimals` places, halves to even (-1: not rounded);
// blank gives 0. Mode 1: the value as text; blank gives "". Other modes give an invalid QVariant.
// A value that is not a number in mode 0 throws DecimalError; decimals below -1 throw
// std::invalid_argument.
QVariant NormalizeValue(const QVariant& value, int decimals, int mode);

// Typed form of mode 0.
Decimal NormalizeNumber(const QVariant& value, int decimals);

// "dd-MM-yyyy HH:mm" -> yyyyMMddHHmm. Pieces that are not digits throw DecimalError.
Decimal DateToDateTime(const QString& dateTime);
// yyyyMMddHHmm (number or text) -> "dd-MM-yyyy" / "HH:mm". Null throws NullValueError.
QString DateTimeToDate(const QVariant& value);
QString DateTimeToTime(const QVariant& value);

// A value as the system converts it to text: numbers in general form, texts as they are.
QString ValueText(const QVariant& value);

// Bankers' rounding of a double to a whole number, as the system's integer conversions do.
long long RoundHalfEven(double v);

}  // namespace hg
