#pragma once

#include <QString>

#include "DbError.h"

namespace hg {

// A write refused because the row has been changed or deleted since it was read here (by another
// window or another program: which is not known): nothing was written.
class ChangedElsewhere : public DbError {
public:
    static constexpr qint32 kNumber = static_cast<qint32>(0x80040E38u);

    ChangedElsewhere();

    // True when the exception being handled is one; call it only inside a catch block.
    static bool isCurrent();

    // What the user is told: "<What> has been changed since it was shown here. <notDone>" (or
    // "deleted"), an empty line and what to do instead; either may be empty.
    static QString words(const QString& what, bool deleted, const QString& notDone, const QString& instead);
    static const QString kNothingSaved;
    static const QString kNothingDeleted;
};

}  // namespace hg
