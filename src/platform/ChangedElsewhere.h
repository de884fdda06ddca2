#pragma once

#include <QString>

#include "DbError.h"

namespace hg {

// A write refused because another program has changed or deleted the row since it was read here:
// nothing was written.
class ChangedElsewhere : public DbError {
public:
    static constexpr qint32 kNumber = static_cast<qint32>(0x80040E38u);

    ChangedElsewhere();

    // True when the exception being handled is one; call it only inside a catch block.
    static bool isCurrent();

    // What the user is told: "Another program has changed or deleted <what> since it was shown
    // here. <notDone>", an empty line and what to do instead.
    static QString words(const QString& what, const QString& notDone, const QString& instead);
    static const QString kNothingSaved;
    static const QString kNothingDeleted;
};

}  // namespace hg
