#pragma once

#include <QApplication>
#include <functional>

namespace hg {

// The program's application object. Qt cannot carry a failure out of an event handler: one that
// no window caught in its own handler is told in plain words, and the program goes on.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

// Runs `deliver` (an event's delivery); a failure it throws is told, and the event counts as
// handled.
bool deliverGuarded(const std::function<bool()>& deliver);

}  // namespace hg
