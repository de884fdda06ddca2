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
// A command that keeps, works out or prints what is typed and leaves the focus where it is (a
// toolbar button, a menu item, a shortcut, a tab of a tab bar that takes no focus) first passes
// the field that holds the focus, exactly as leaving it would: acceptFocused is that one check.
// A command that may discard (New, Delete, closing) never stops at it: it asks its question and
// runs the check only when the answer saves.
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
    // Whether the main window's command `member` (such as "RSave()") passes the focused field
    // first: Save and Print do; New and Delete, which may drop what is typed, do not.
    static bool commandChecksFocused(const char* member);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LeaveValidation(QWidget* field, Handler handler);
    // Runs the handler; on a refusal the focus goes back to the field. True when accepted.
    bool check();
    // As the guard of a tab bar: holds a mouse press on another tab until acceptFocused passes.
    bool guardTabSwitch(QTabBar* tabs, QEvent* event);
    QPointer<QWidget> m_field;
    QPointer<QWidget> m_window;  // set for the guard of a tab bar
    bool m_pressHeld = false;
    Handler m_handler;
};

}  // namespace hg
