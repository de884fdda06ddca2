/*
 * Turns the answer to a question about unsaved changes into leave to go on; an unexpected answer
 * counts as Cancel.
 */
#include "UnsavedChanges.h"

#include "MsgBox.h"

namespace hg {

bool settleUnsavedChanges(const QString& question, const std::function<bool()>& save)
{
    const int answer = MsgBox(question, vbYesNoCancel + vbQuestion, QStringLiteral("HullGaugeVex"));
    if (answer == vbNo) return true;
    if (answer != vbYes) return false;
    return save();
}

}  // namespace hg
