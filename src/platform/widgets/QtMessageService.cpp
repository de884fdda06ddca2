/*
 * Turns a message style into a modal Qt message box and the clicked button back into an answer
 * code. One table of buttons and answers, chosen from the style, drives the buttons shown, the
 * default, the escape button and the result.
 */
#include "QtMessageService.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace hg {

int QtMessageService::show(const QString& prompt, int style, const QString& title)
{
    QMessageBox box(QApplication::activeWindow());
    box.setText(prompt);
    box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    switch (style & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct B { QMessageBox::StandardButton button; int answer; };
    // The order matters: the default button is picked by position, and the last entry becomes the
    // escape button.
    std::vector<B> buttons;
    switch (style & 7) {
    case vbOKCancel: buttons = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
    case vbAbortRetryIgnore:
        buttons = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
        break;
    case vbYesNoCancel:
        buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbYesNo: buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
    case vbRetryCancel: buttons = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
    default: buttons = {{QMessageBox::Ok, vbOK}}; break;
    }
    QMessageBox::StandardButtons all;
    for (const B& b : buttons) all |= b.button;
    box.setStandardButtons(all);
    // An index past the end is capped to the last button: a third-button default on a Yes/No box
    // gives min(2, 1) = 1, which is No.
    const int def = (style & vbDefaultButton3) ? 2 : ((style & vbDefaultButton2) ? 1 : 0);
    box.setDefaultButton(buttons[std::min<size_t>(def, buttons.size() - 1)].button);
    // Escape answers Cancel where there is one, else the only button.
    box.setEscapeButton(buttons.back().button);
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const B& b : buttons)
        if (b.button == clicked) return b.answer;
    // Reached when the clicked button matches no entry: a lone OK still answers vbOK.
    return buttons.size() == 1 ? buttons.front().answer : vbCancel;
}

}  // namespace hg
