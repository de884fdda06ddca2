#pragma once

#include <QString>

namespace hg {

// Button and icon styles, combined by adding, as the system's message boxes take them.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

// Answers.
enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

// Where message boxes go: the Qt boxes in the program, a scripted double in tests.
class MessageService {
public:
    virtual ~MessageService() = default;
    virtual int show(const QString& prompt, int style, const QString& title) = 0;
};

// Installs the service used by MsgBox (not owned). Null restores the default, which answers the
// default button without showing anything.
void setMessageService(MessageService* service);
MessageService* messageService();

// The one entry point for every message of the program.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());

// The answer a box gives when the user accepts its default button.
int defaultAnswer(int style);

}  // namespace hg
