#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QMdiArea;
class QMdiSubWindow;

namespace hg {

// The opening half of the open-children protocol, for every data-entry window: adds one to the
// open-children count (also when the window is already open, which then only comes to the
// front), shows the toolbar band, and shows the window in the main window's workspace. The
// window is found by its object name, its form name; `create` makes it when it is not open.
// Returns the window, or null when there is no main window or nothing was created.
QWidget* OpenDataEntryWindow(const QString& formName, const std::function<QWidget*()>& create);

// The open child window of that form name, brought to the front; null when it is not open.
QWidget* BringChildToFront(QMdiArea* area, const QString& formName);
// Shows the window in a sub-window of the area that deletes itself on close, and activates it.
QMdiSubWindow* ShowChildWindow(QMdiArea* area, QWidget* window);

template <class T>
T* OpenDataEntryWindow(const QString& formName)
{
    return static_cast<T*>(OpenDataEntryWindow(formName, [] { return static_cast<QWidget*>(new T); }));
}

}  // namespace hg
