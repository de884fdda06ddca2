#pragma once

#include <QApplication>

namespace hg {

// The program's application object. Qt cannot carry a failure out of an event handler: one that
// no window caught in its own handler is told in plain words, and the program goes on.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

// Tells the failure being handled; call it only inside a catch block.
void tellUncaughtFailure();

// Runs `deliver` (an event's delivery); a failure it throws is told, and the event counts as
// handled. A template, so that no event's delivery allocates.
template <class Deliver>
bool deliverGuarded(Deliver&& deliver)
{
    try {
        return deliver();
    } catch (...) {
        tellUncaughtFailure();
        return true;
    }
}

}  // namespace hg
