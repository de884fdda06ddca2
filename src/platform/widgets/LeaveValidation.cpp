#include "LeaveValidation.h"

#include <QFocusEvent>
#include <QTimer>
#include <QWidget>

namespace hg {

namespace {
int g_running = 0;
}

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

bool LeaveValidation::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusOut || watched != m_field || g_running > 0)
        return QObject::eventFilter(watched, event);
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason)
        return QObject::eventFilter(watched, event);
    bool cancel = false;
    ++g_running;
    try {
        m_handler(cancel);
        if (cancel && m_field) {
            // The focus has already moved; put it back while still guarded, so the control it
            // went to is not validated for a visit it never had.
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
    return QObject::eventFilter(watched, event);
}

}  // namespace hg
