#pragma once

#include <QObject>
#include <QPointer>

class QLineEdit;
class QWidget;

namespace hg {

// A one-line box whose text is longer than the box shows the text's start whenever the program
// fills it and whenever the user leaves it (a box puts its cursor, and so its view, at the end).
// A box that cannot be scrolled, disabled or locked, shows its whole text as its tool tip while
// the text does not fit; a combo's box gives it to its combo. The watcher is owned by the box.
class TextFromStart : public QObject {
    Q_OBJECT
public:
    static void watch(QLineEdit* box);
    // Every one-line box of `window`, the boxes of its combos included.
    static void watchAll(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TextFromStart(QLineEdit* box);
    void showStart();
    void updateToolTip();
    // Until the events waiting now are handled, what moves the cursor is the user.
    void userActs();

    QPointer<QLineEdit> m_box;
    bool m_userActs = false;
};

}  // namespace hg
