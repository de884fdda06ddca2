/*
 * Replaces the message service during a test, so that prompts are recorded and answered without a
 * user.
 */
#include "ScriptedMessages.h"

namespace hg::test {

ScriptedMessages::ScriptedMessages() : m_previous(messageService()) { setMessageService(this); }

ScriptedMessages::~ScriptedMessages() { setMessageService(m_previous == messageService() ? nullptr : m_previous); }

int ScriptedMessages::show(const QString& prompt, int style, const QString& title)
{
    m_messages.push_back({prompt, style, title});
    // The message is recorded even when no answer is queued; queued answers are used up in order,
    // one per message.
    if (m_answers.empty()) return defaultAnswer(style);
    const int a = m_answers.front();
    m_answers.pop_front();
    return a;
}

}  // namespace hg::test
