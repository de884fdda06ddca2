#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QAbstractButton;
class QEvent;
class QTabBar;
class QWidget;

namespace hg {

// The validate event of a field: runs when the focus leaves the field for another control of the
// same window (Tab, Shift+Tab, a click, Enter-as-Tab). Setting `cancel` puts the focus back in the
// field. Leaving by switching windows or opening a menu does not validate.
//
// A command that leaves the focus where it is (a toolbar button, a menu item, a shortcut, a tab
// of a tab bar that takes no focus) first passes the field that holds the focus, exactly as
// leaving it would: acceptFocused is that one check.
class LeaveValidation : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(bool& cancel)>;

    // The filter is owned by the field.
    static LeaveValidation* attach(QWidget* field, Handler handler);

    // True while any field's handler runs (its message boxes move the focus too).
    static bool running();

    // Runs the rule of the field of `window` that holds the focus, as leaving it would; false
    // when it refused (its message shown, the focus kept in the field). `source` is the control
    // that started the command: when it took the focus and that leave was just refused, the
    // command stops without asking the field a second time.
    static bool acceptFocused(QWidget* window, const QObject* source = nullptr);
    // The button's click runs `command` only when acceptFocused passes.
    static void connectCommand(QAbstractButton* button, QWidget* window, std::function<void()> command);
    // A tab picked with the mouse is selected only when acceptFocused passes.
    static void guardTabs(QTabBar* tabs, QWidget* window);
    // The window in `frame` (an MDI sub-window) closes only when acceptFocused passes, whatever
    // asks it to: its close button, its system menu, File > Close or Exit.
    static void guardClose(QWidget* frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LeaveValidation(QWidget* field, Handler handler);
    // Runs the handler; on a refusal the focus goes back to the field. True when accepted.
    bool check();
    // As the guard of a tab bar: holds a mouse press on another tab until acceptFocused passes.
    bool guardTabSwitch(QTabBar* tabs, QEvent* event);
    // As the guard of a sub-window: holds its close until acceptFocused passes.
    bool guardCloseOf(QWidget* frame, QEvent* event);
    QPointer<QWidget> m_field;
    QPointer<QWidget> m_window;  // set for the guard of a tab bar
    bool m_guardsClose = false;
    bool m_pressHeld = false;
    Handler m_handler;
};

}  // namespace hg
