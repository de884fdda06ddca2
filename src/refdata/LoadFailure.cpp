/*
 * Builds one notice from a single exception, which supplies both the failure text and the plain
 * cause added to it.
 */
#include "LoadFailure.h"

#include "DbError.h"
#include "SourceFailure.h"

namespace hg {

QString loadFailureText(const std::exception& error, const char* source)
{
    return withPlainCause(sourceFailureText(error, QString::fromLatin1(source)), error);
}

}  // namespace hg
