#pragma once

#include <QList>
#include <QString>
#include <deque>

#include "MsgBox.h"

namespace hg::test {

// The message-box double: records every message and answers from a queue (the default button
// when the queue is empty). Installs itself for its lifetime.
class ScriptedMessages : public MessageService {
public:
    struct Message {
        QString prompt;
        int style = 0;
        QString title;
    };

    ScriptedMessages();
    ~ScriptedMessages() override;

    int show(const QString& prompt, int style, const QString& title) override;

    void answer(int result) { m_answers.push_back(result); }
    const QList<Message>& messages() const { return m_messages; }
    int count() const { return static_cast<int>(m_messages.size()); }
    const Message& last() const { return m_messages.back(); }
    void clear() { m_messages.clear(); m_answers.clear(); }

private:
    QList<Message> m_messages;
    std::deque<int> m_answers;
    MessageService* m_previous = nullptr;
};

}  // namespace hg::test
