/*
 * Opens data-entry windows as sub-windows of the main window's workspace, or brings forward one
 * already open. The opening is counted first, then an open window is looked for by its object
 * name, and a new one is created only when none is found. New sub-windows delete themselves on
 * close, so a pointer returned from here lasts only as long as the window stays open.
 */
#include "ChildOpener.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "MdiFrame.h"
#include "mdlGlobalDeclarations.h"

namespace hg {

QWidget* OpenDataEntryWindow(const QString& formName, const std::function<QWidget*()>& create)
{
    MdiFrame* frame = mainFrame();
    if (!frame || !frame->mdiArea()) return nullptr;
    QMdiArea* area = frame->mdiArea();

    gintOpenChildren += 1;
    if (!frame->isToolbarBandVisible()) frame->setToolbarBandVisible(true);

    if (QWidget* open = BringChildToFront(area, formName)) return open;

    QWidget* window = create ? create() : nullptr;
    if (!window) {
        // Nothing opened: nothing will close to give the count back.
        gintOpenChildren -= 1;
        if (gintOpenChildren < 1) frame->setToolbarBandVisible(false);
        return nullptr;
    }
    // A name the window has given itself is kept; it must equal formName, or BringChildToFront
    // cannot find the window at the next opening.
    if (window->objectName().isEmpty()) window->setObjectName(formName);
    ShowChildWindow(area, window);
    return window;
}

QWidget* BringChildToFront(QMdiArea* area, const QString& formName)
{
    for (QMdiSubWindow* sub : area->subWindowList()) {
        if (sub->widget() && sub->widget()->objectName() == formName) {
            area->setActiveSubWindow(sub);
            sub->raise();
            return sub->widget();
        }
    }
    return nullptr;
}

QMdiSubWindow* ShowChildWindow(QMdiArea* area, QWidget* window)
{
    QMdiSubWindow* sub = area->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // Ctrl+F4 is the File menu's Close, which asks the child like every other close.
    for (QAction* action : sub->systemMenu() ? sub->systemMenu()->actions() : QList<QAction*>())
        action->setShortcut(QKeySequence());
    sub->show();
    area->setActiveSubWindow(sub);
    return sub;
}

}  // namespace hg
