/*
 * Attaches one event filter per line edit, which selects the text on focus and hands typed
 * characters to an optional handler. Both public entry points go through of(), so using them in
 * either order on one box shares a single filter. The filter only observes: the box still handles
 * each event afterwards.
 */
#include "InputEvents.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace hg {

InputEvents::InputEvents(QLineEdit* box) : QObject(box), m_box(box) { box->installEventFilter(this); }

InputEvents* InputEvents::of(QLineEdit* box)
{
    if (auto* existing = box->findChild<InputEvents*>(QString(), Qt::FindDirectChildrenOnly)) return existing;
    return new InputEvents(box);
}

InputEvents* InputEvents::selectAllOnFocus(QLineEdit* box) { return of(box); }

// A second call for the same box replaces the earlier handler.
InputEvents* InputEvents::onKeyPress(QLineEdit* box, KeyHandler handler)
{
    InputEvents* events = of(box);
    events->m_onKey = std::move(handler);
    return events;
}

bool InputEvents::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_box) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        m_box->selectAll();
        // A click places the cursor after the box got the focus; select once it has.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
            QPointer<QLineEdit> box = m_box;
            QTimer::singleShot(0, box, [box] {
                if (box && box->hasFocus()) box->selectAll();
            });
        }
    } else if (event->type() == QEvent::KeyPress && m_onKey) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Keys without text, such as the arrows, never reach the handler.
        if (!text.isEmpty()) m_onKey(text.at(0));
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace hg
