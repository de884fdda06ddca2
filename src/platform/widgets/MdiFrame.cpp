#include "MdiFrame.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

#include "../mdlGlobalDeclarations.h"
#include "../mdlGlobalDefinitions.h"

namespace hg {

namespace {
MdiFrame* g_frame = nullptr;
}

MdiFrame* mainFrame() { return g_frame; }
void setMainFrame(MdiFrame* frame) { g_frame = frame; }

void DataEntryWindowClosed(QWidget* closing, bool sendMask)
{
    gintOpenChildren -= 1;
    MdiFrame* frame = mainFrame();
    if (!frame) return;
    if (gintOpenChildren < 1) frame->setToolbarBandVisible(false);
    // The closing window still counts as loaded while it closes: the hint shows only when it is
    // the last child window, otherwise the panel is emptied.
    int others = frame->ChildCount();
    if (closing && frame->mdiArea()) {
        for (QMdiSubWindow* sub : frame->mdiArea()->subWindowList())
            if (sub == closing || sub->widget() == closing) --others;
    }
    frame->setStatusPanelText(1, others <= 0 ? QStringLiteral("Press Ctrl-O to open the Open file box") : QString());
    // Always all off: the window activated next sends its own mask.
    if (sendMask) frame->SetMDIToolbar(QStringLiteral("001001010"));
}

bool CenterForm(QWidget* window)
{
    try {
        if (!window) return false;
        const QVariant mode = window->property("ScaleMode");
        if (mode.isValid() && mode.toInt() != 1) return false;
        QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        if (!screen) return false;
        const QSize area = screen->availableGeometry().size();
        QWidget* target = window->parentWidget() && qobject_cast<QMdiSubWindow*>(window->parentWidget())
                              ? window->parentWidget()
                              : window;
        long long left = RoundHalfEven(area.width() / 2.0);
        left = RoundHalfEven(static_cast<double>(left) - target->width() / 2.0);
        long long top = RoundHalfEven(area.height() / 2.0);
        const int toolbar = mainFrame() ? mainFrame()->toolbarHeight() : 0;
        top = RoundHalfEven(static_cast<double>(top) - target->height() / 2.0 - toolbar);
        // Centred on the screen, a window about as large as a smaller workspace would stick out of
        // it and make it scroll: it is kept inside the workspace where it fits. A window larger
        // than the workspace keeps its caption and left edge in view.
        if (target != window && target->parentWidget()) {
            const QSize room = target->parentWidget()->size();
            left = qMin(left, static_cast<long long>(room.width() - target->width()));
            top = qMin(top, static_cast<long long>(room.height() - target->height()));
        }
        target->move(static_cast<int>(qMax(0LL, left)), static_cast<int>(qMax(0LL, top)));
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace hg
