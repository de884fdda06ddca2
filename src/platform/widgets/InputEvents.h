#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QLineEdit;

namespace hg {

// The focus and key events of an input box: its whole text selected when it gets the focus
// (so that typing replaces the old value), and a handler told of every key that types a
// character (the key press event of the system's controls). The filter is owned by the box.
class InputEvents : public QObject {
    Q_OBJECT
public:
    using KeyHandler = std::function<void(QChar character)>;

    static InputEvents* selectAllOnFocus(QLineEdit* box);
    // Also selects on focus.
    static InputEvents* onKeyPress(QLineEdit* box, KeyHandler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit InputEvents(QLineEdit* box);
    static InputEvents* of(QLineEdit* box);
    QPointer<QLineEdit> m_box;
    KeyHandler m_onKey;
};

}  // namespace hg
