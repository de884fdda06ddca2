#pragma once

#include <QString>
#include <exception>

namespace hg {

// The notice of a window that could not read what it shows: what failed and where, then the
// plain cause when there is one.
QString loadFailureText(const std::exception& error, const char* source);

}  // namespace hg
