#pragma once

#include <QComboBox>

namespace hg {

// A combo box that accepts typing, as the system's combos do: no completion, nothing inserted,
// and picked() only when the user picks an entry from the list or with the arrow keys; typing a
// text that happens to equal an entry and leaving the box picks nothing.
class TypingCombo : public QComboBox {
    Q_OBJECT
public:
    explicit TypingCombo(QWidget* parent = nullptr);

signals:
    void picked(int index);
};

}  // namespace hg
