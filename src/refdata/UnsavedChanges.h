#pragma once

#include <QString>
#include <functional>

namespace hg {

// Typed changes about to be dropped: `question` with Yes, No and Cancel. Yes saves them as Save
// does (`save` says whether that went through), No drops them, Cancel keeps them. True when what
// was about to drop them may go on.
bool settleUnsavedChanges(const QString& question, const std::function<bool()>& save);

}  // namespace hg
