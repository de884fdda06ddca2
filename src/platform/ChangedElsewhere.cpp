/*
 * Builds the error for a refused write, recognises it inside a catch block and words the notice
 * the user gets.
 */
#include "ChangedElsewhere.h"

#include <exception>

namespace hg {

const QString ChangedElsewhere::kNothingSaved =
    QStringLiteral("Nothing of this save was stored; what you typed is still in the window.");
const QString ChangedElsewhere::kNothingDeleted = QStringLiteral("Nothing was deleted.");

// No SQLite code is passed on, so it stays -1 and plainCause finds no cause to add.
ChangedElsewhere::ChangedElsewhere()
    : DbError(kNumber, QStringLiteral("Row cannot be located for updating. Some values may have been changed since it was last read."))
{
}

bool ChangedElsewhere::isCurrent()
{
    // A bare throw with no exception being handled would end the program.
    if (!std::current_exception()) return false;
    try {
        throw;
    } catch (const ChangedElsewhere&) {
        return true;
    } catch (...) {
        return false;
    }
}

QString ChangedElsewhere::words(const QString& what, bool deleted, const QString& notDone, const QString& instead)
{
    // Only the first letter is raised: "the ship" gives "The ship has been changed since it was
    // shown here."
    QString text = what.left(1).toUpper() + what.mid(1) +
                   (deleted ? QStringLiteral(" has been deleted since it was shown here.") : QStringLiteral(" has been changed since it was shown here."));
    if (!notDone.isEmpty()) text += QLatin1Char(' ') + notDone;
    if (!instead.isEmpty()) text += QStringLiteral("\n\n") + instead;
    return text;
}

}  // namespace hg
