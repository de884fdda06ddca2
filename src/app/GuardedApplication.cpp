/*
 * Delivers events through deliverGuarded, so that an exception leaving a handler ends in a message
 * box and the event loop goes on.
 */
#include "GuardedApplication.h"

#include "DbError.h"
#include "MsgBox.h"

namespace hg {

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    return deliverGuarded([&] { return QApplication::notify(receiver, event); });
}

void tellUncaughtFailure()
{
    MsgBox(withPlainCause(QStringLiteral("An internal error has occured; the program goes on and the window stays open."),
                          plainCauseOfCurrentException()),
           vbCritical + vbOKOnly, QStringLiteral("HullGaugeVex"));
}

}  // namespace hg
