/*
 * Collects failure notices between construction and finish(). Collectors nest: a new one takes
 * over from the current one and hands back to it on finishing.
 */
#include "OpeningFailures.h"

#include "DbError.h"
#include "MsgBox.h"

namespace hg {

namespace {
OpeningFailures* g_collecting = nullptr;
}  // namespace

OpeningFailures::OpeningFailures() : m_outer(g_collecting) { g_collecting = this; }

OpeningFailures::~OpeningFailures() { finish(); }

void OpeningFailures::finish()
{
    if (!m_collecting) return;
    m_collecting = false;
    // Collecting ends before the box appears, so this object keeps no failure reported meanwhile.
    if (g_collecting == this) g_collecting = m_outer;
    if (m_kept) MsgBox(m_text, m_style, m_title);
}

bool OpeningFailures::keep(const QString& text, int style, const QString& title, const QString& cause)
{
    OpeningFailures* gate = g_collecting;
    if (!gate) return false;
    // Later notices are dropped, yet still count as kept, so the caller shows nothing.
    if (!gate->m_kept) {
        gate->m_kept = true;
        gate->m_text = withPlainCause(text, cause);
        gate->m_style = style;
        gate->m_title = title;
    }
    return true;
}

void ShowFailureNotice(const QString& text, int style, const QString& title, const QString& cause)
{
    if (!OpeningFailures::keep(text, style, title, cause)) MsgBox(withPlainCause(text, cause), style, title);
}

}  // namespace hg
