#include "TypingCombo.h"

#include <QLineEdit>

namespace hg {

TypingCombo::TypingCombo(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // Qt selects and activates a matching entry when the editor loses the focus; a typed name is
    // no pick here.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(this, &QComboBox::activated, this, &TypingCombo::picked);
}

}  // namespace hg
