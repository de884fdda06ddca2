#pragma once

#include <QVariant>

#include "Decimal.h"
#include "mdlGlobalDefinitions.h"

namespace hg::engine {

// A value that the computation needs: a blank one fails, as arithmetic on an unset value does.
inline const Decimal& required(const OptDecimal& v)
{
    if (!v) throw NullValueError();
    return *v;
}

// A stored column value as a decimal: blank for null, stored doubles by their 15-digit text.
inline OptDecimal decimalOf(const QVariant& v)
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
    case QMetaType::Short:
        return Decimal(v.toLongLong());
    default:
        break;
    }
    if (v.toString().trimmed().isEmpty()) return std::nullopt;
    const auto d = Decimal::parse(v.toString());
    if (!d) throw DecimalError(DecimalError::Kind::NotANumber, "Type mismatch");
    return d;
}

inline OptDecimal rounded(const OptDecimal& v, int places) { return required(v).round(places); }

}  // namespace hg::engine
