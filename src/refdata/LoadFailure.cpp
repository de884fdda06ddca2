/*
 * Composes the notices about failed reads: the text saying what happened comes first, and the
 * plain cause found in the exception is added to it.
 */
#include "LoadFailure.h"

#include "DbError.h"
#include "SourceFailure.h"

namespace hg {

QString loadFailureText(const std::exception& error, const char* source)
{
    return withPlainCause(sourceFailureText(error, QString::fromLatin1(source)), error);
}

QString doneButNotReadAgain(const QString& done)
{
    return withPlainCause(done + QStringLiteral("\n\nThe list could not be read again to show it; it is read again at your next "
                                                "command."),
                          plainCauseOfCurrentException());
}

}  // namespace hg
