#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace hg::test {

// Typing as a user does, for the window tests and the helper programs that drive a window.

// Types into a box: focus in, select all, type.
inline void typeInto(QWidget* w, const QString& text)
{
    w->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->selectAll();
    QTest::keyClicks(w, text);
}

// Leaves the focused control with Tab.
inline void tabAway()
{
    if (QWidget* w = QApplication::focusWidget()) QTest::keyClick(w, Qt::Key_Tab);
    QApplication::processEvents();
}

// The density and the six readings of the worked example, typed into the draft boxes of a survey
// window and each left with Tab.
inline void typeWorkedExampleInto(const QWidget* window)
{
    const struct {
        const char* name;
        const char* value;
    } inputs[] = {{"txtDensity", "1.015"},    {"txtFwdPort", "7.10"}, {"txtFwdStbd", "7.14"},
                  {"txtMidShipPort", "7.52"}, {"txtMidshipStbd", "7.58"}, {"txtAftPort", "7.96"},
                  {"txtAftStbd", "8.00"}};
    for (const auto& input : inputs) {
        typeInto(window->findChild<QLineEdit*>(QString::fromLatin1(input.name)), QString::fromLatin1(input.value));
        tabAway();
    }
}

}  // namespace hg::test
