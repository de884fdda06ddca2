/*
 * Filters key presses for the whole application and turns a plain Enter in the form's focused
 * control into a Tab, unless the control is excluded or the onward step takes it.
 */
#include "EnterAsTab.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace hg {

EnterAsTab::EnterAsTab(QWidget* form) : QObject(form), m_form(form) {}

EnterAsTab* EnterAsTab::install(QWidget* form)
{
    auto* f = new EnterAsTab(form);
    // On the application, so that controls created later are covered too.
    qApp->installEventFilter(f);
    return f;
}

bool EnterAsTab::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !m_form) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // The keypad's Enter carries KeypadModifier, so that one is ignored; Shift+Enter or Ctrl+Enter
    // passes through.
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w != QApplication::focusWidget() || !m_form->isAncestorOf(w) || m_excluded.contains(w)) return false;
    if (m_onward && m_onward(w)) return true;
    // This event comes through the filter too, but is let by because its key is Tab.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(w, &tab);
    return true;
}

}  // namespace hg
