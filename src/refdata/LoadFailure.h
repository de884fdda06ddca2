#pragma once

#include <QString>
#include <exception>

namespace hg {

// The notice of a window that could not read what it shows: what failed and where, then the
// plain cause when there is one.
QString loadFailureText(const std::exception& error, const char* source);

// A write is stored, but the list showing it could not be read again: `done` (the notice that it
// is stored), then why the list is not yet up to date, the plain cause of the exception being
// handled, and that it is read again at the next command. Call it only inside a catch block.
QString doneButNotReadAgain(const QString& done);

}  // namespace hg
