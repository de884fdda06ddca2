#include "TooLargeNumber.h"

#include "Decimal.h"

namespace hg {

bool isTooLargeNumber(const QString& text)
{
    if (Decimal::parse(text)) return false;
    // With every digit a zero the magnitude is gone; what is left reads only if the shape did.
    QString shape = text;
    for (QChar& c : shape)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) c = QLatin1Char('0');
    return Decimal::parse(shape).has_value();
}

}  // namespace hg
