/*
 * Gives a write refused over a changed row its own error type and wording, so that a handler can
 * tell it from other failures.
 */
#include "ChangedElsewhere.h"

#include <exception>

namespace hg {

const QString ChangedElsewhere::kNothingSaved =
    QStringLiteral("Nothing of this save was stored; what you typed is still in the window.");
const QString ChangedElsewhere::kNothingDeleted = QStringLiteral("Nothing was deleted.");

ChangedElsewhere::ChangedElsewhere()
    : DbError(kNumber, QStringLiteral("Row cannot be located for updating. Some values may have been changed since it was last read."))
{
}

bool ChangedElsewhere::isCurrent()
{
    // A bare throw with no exception in flight would end the program, so that case is answered
    // first.
    if (!std::current_exception()) return false;
    try {
        // Rethrowing lets the catch clauses below test the type.
        throw;
    } catch (const ChangedElsewhere&) {
        return true;
    } catch (...) {
        return false;
    }
}

QString ChangedElsewhere::words(const QString& what, const QString& notDone, const QString& instead)
{
    return QStringLiteral("Another program has changed or deleted %1 since it was shown here. %2\n\n%3").arg(what, notDone, instead);
}

}  // namespace hg
