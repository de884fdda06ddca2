#pragma once

#include "../MsgBox.h"

class QWidget;

namespace hg {

// Shows messages in Qt message boxes over the active window.
class QtMessageService : public MessageService {
public:
    int show(const QString& prompt, int style, const QString& title) override;
};

}  // namespace hg
