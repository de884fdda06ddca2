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

inline OptDecimal rounded(const OptDecimal& v, int places) { return required(v).round(places); }

}  // namespace hg::engine
