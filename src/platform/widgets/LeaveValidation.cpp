#include "LeaveValidation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTabBar>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace hg {

namespace {
int g_running = 0;
// The control that took the focus from a field whose leave was then refused.
QPointer<QObject> g_refusedFor;

// The window a control belongs to: its child window of the main window, or else its own window.
const QWidget* windowOf(const QWidget* control)
{
    for (const QWidget* w = control; w; w = w->parentWidget())
        if (qobject_cast<const QMdiSubWindow*>(w)) return w;
    return control->window();
}

}  // namespace

LeaveValidation::LeaveValidation(QWidget* field, Handler handler)
    : QObject(field), m_field(field), m_handler(std::move(handler))
{
}

LeaveValidation* LeaveValidation::attach(QWidget* field, Handler handler)
{
    auto* v = new LeaveValidation(field, std::move(handler));
    field->installEventFilter(v);
    return v;
}

bool LeaveValidation::running() { return g_running > 0; }

bool LeaveValidation::check()
{
    bool cancel = false;
    ++g_running;
    try {
        m_handler(cancel);
        if (cancel && m_field) {
            // The focus may have moved already; put it back while still guarded, so the control
            // it went to is not validated for a visit it never had.
            m_field->setFocus(Qt::OtherFocusReason);
            QPointer<QWidget> field = m_field;
            QTimer::singleShot(0, field, [field] {
                if (field && !field->hasFocus()) field->setFocus(Qt::OtherFocusReason);
            });
        }
    } catch (...) {
        --g_running;
        throw;
    }
    --g_running;
    return !cancel;
}

bool LeaveValidation::eventFilter(QObject* watched, QEvent* event)
{
    if (m_window) return guardTabSwitch(static_cast<QTabBar*>(watched), event);
    if (event->type() != QEvent::FocusOut || watched != m_field || g_running > 0)
        return QObject::eventFilter(watched, event);
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason)
        return QObject::eventFilter(watched, event);
    // A field going out of sight with its window (closed, after its question) is not left.
    if (!m_field->isVisible()) return QObject::eventFilter(watched, event);
    // The focus widget is already the control the focus is going to. Going to another window
    // (another child of the main window, as closing the program brings each to the front) is no
    // leave: a child window that gives up its focus clears it first.
    QWidget* taker = QApplication::focusWidget();
    if (!taker || windowOf(taker) != windowOf(m_field)) return QObject::eventFilter(watched, event);
    const bool accepted = check();
    g_refusedFor = accepted ? nullptr : taker;
    return QObject::eventFilter(watched, event);
}

bool LeaveValidation::acceptFocused(QWidget* window, const QObject* source)
{
    // A click on a control that takes no focus gives it to the nearest parent that does.
    const auto* refusedFor = qobject_cast<const QWidget*>(g_refusedFor.data());
    const auto* sourceWidget = qobject_cast<const QWidget*>(source);
    if (source && refusedFor && (source == refusedFor || (sourceWidget && refusedFor->isAncestorOf(sourceWidget)))) {
        g_refusedFor = nullptr;
        return false;
    }
    if (!window || g_running > 0) return true;
    for (QWidget* w = window->focusWidget(); w; w = w->parentWidget()) {
        for (LeaveValidation* rule : w->findChildren<LeaveValidation*>(Qt::FindDirectChildrenOnly))
            if (rule->m_field == w && rule->m_handler) {
                g_refusedFor = nullptr;
                return rule->check();
            }
        if (w == window) break;
    }
    return true;
}

void LeaveValidation::connectCommand(QAbstractButton* button, QWidget* window, std::function<void()> command)
{
    QObject::connect(button, &QAbstractButton::clicked, window,
                     [button, window = QPointer<QWidget>(window), command = std::move(command)] {
                         if (window && acceptFocused(window, button)) command();
                     });
}

void LeaveValidation::guardTabs(QTabBar* tabs, QWidget* window)
{
    auto* guard = new LeaveValidation(tabs, {});
    guard->m_window = window;
    tabs->installEventFilter(guard);
}

bool LeaveValidation::guardTabSwitch(QTabBar* tabs, QEvent* event)
{
    // The style may select on the release: a press held back holds its release back too.
    if (event->type() == QEvent::MouseButtonRelease) return std::exchange(m_pressHeld, false);
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) return false;
    const int index = tabs->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (index < 0 || index == tabs->currentIndex() || !tabs->isTabEnabled(index)) return false;
    // A refused value keeps the tab it belongs to on show.
    m_pressHeld = !acceptFocused(m_window, tabs);
    return m_pressHeld;
}

bool LeaveValidation::commandChecksFocused(const char* member)
{
    const QLatin1String name(member);
    return name.startsWith(QLatin1String("RSave")) || name.startsWith(QLatin1String("RPrint"));
}

}  // namespace hg
