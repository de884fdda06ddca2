#pragma once

#include <QString>

namespace hg {

// True when `text` has the shape of a number in the user's locale but does not read as one
// only because its magnitude is beyond the decimal type.
bool isTooLargeNumber(const QString& text);

}  // namespace hg
