#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace hg {

// The opening half of the open-children protocol, for every data-entry window: adds one to the
// open-children count (also when the window is already open, which then only comes to the
// front), shows the toolbar band, and shows the window in the main window's workspace. The
// window is found by its object name, its form name; `create` makes it when it is not open.
// Returns the window, or null when there is no main window or nothing was created.
QWidget* OpenDataEntryWindow(const QString& formName, const std::function<QWidget*()>& create);

template <class T>
T* OpenDataEntryWindow(const QString& formName)
{
    return static_cast<T*>(OpenDataEntryWindow(formName, [] { return static_cast<QWidget*>(new T); }));
}

}  // namespace hg
