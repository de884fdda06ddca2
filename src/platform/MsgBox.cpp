/*
 * Passes each message to the installed service, or to a silent one that answers with the default
 * button when none is set.
 */
#include "MsgBox.h"

namespace hg {

namespace {

class SilentService : public MessageService {
public:
    int show(const QString&, int style, const QString&) override { return defaultAnswer(style); }
};

SilentService g_silent;
MessageService* g_service = nullptr;

}  // namespace

void setMessageService(MessageService* service) { g_service = service; }

MessageService* messageService() { return g_service ? g_service : &g_silent; }

int MsgBox(const QString& prompt, int style, const QString& title)
{
    return messageService()->show(prompt, style, title);
}

int defaultAnswer(int style)
{
    const int buttons = style & 7;
    // Style 259 is vbYesNoCancel plus vbDefaultButton2: 259 & 7 = 3 picks the fourth row, 256 its
    // second answer, vbNo.
    const int def = (style & vbDefaultButton3) ? 2 : ((style & vbDefaultButton2) ? 1 : 0);
    static const int answers[6][3] = {
        {vbOK, vbOK, vbOK},
        {vbOK, vbCancel, vbCancel},
        {vbAbort, vbRetry, vbIgnore},
        {vbYes, vbNo, vbCancel},
        {vbYes, vbNo, vbNo},
        {vbRetry, vbCancel, vbCancel},
    };
    return answers[buttons < 6 ? buttons : 0][def];
}

}  // namespace hg
