#include "TextFromStart.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

#include "WidthToShow.h"

namespace hg {

TextFromStart::TextFromStart(QLineEdit* box) : QObject(box), m_box(box)
{
    box->installEventFilter(this);
    // Filling a box puts its cursor at the end, even with the text it held. A move the user makes
    // (keys, mouse, input method, a drop) comes with its event; any other move outside the box's
    // focus is the program's.
    connect(box, &QLineEdit::textEdited, this, &TextFromStart::userActs);
    connect(box, &QLineEdit::cursorPositionChanged, this, [this](int, int now) {
        if (!m_userActs && now != 0) showStart();
    });
    connect(box, &QLineEdit::textChanged, this, &TextFromStart::updateToolTip);
    updateToolTip();
}

void TextFromStart::watch(QLineEdit* box)
{
    if (!box || box->findChild<TextFromStart*>(QString(), Qt::FindDirectChildrenOnly)) return;
    new TextFromStart(box);
}

void TextFromStart::watchAll(QWidget* window)
{
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) watch(box);
}

void TextFromStart::showStart()
{
    // A selection is being worked on (all of a box is selected as it is entered).
    if (m_box && !m_box->hasFocus() && !m_box->hasSelectedText()) m_box->setCursorPosition(0);
}

void TextFromStart::updateToolTip()
{
    if (!m_box) return;
    QWidget* shown = m_box;
    if (auto* combo = qobject_cast<QComboBox*>(m_box->parentWidget())) shown = combo;
    // Only a box the user cannot scroll is measured.
    const bool fixed = !m_box->isEnabled() || m_box->isReadOnly();
    shown->setToolTip(fixed && widthToShow(m_box, m_box->text()) > m_box->width() ? m_box->text() : QString());
}

void TextFromStart::userActs()
{
    if (m_userActs) return;
    m_userActs = true;
    QTimer::singleShot(0, this, [this] { m_userActs = false; });
}

bool TextFromStart::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Drop:
        if (watched == m_box) userActs();
        break;
    case QEvent::FocusOut:
        if (watched == m_box && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) m_box->setCursorPosition(0);
        break;
    case QEvent::EnabledChange:
    case QEvent::ReadOnlyChange:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::FontChange:
        if (watched == m_box) updateToolTip();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace hg
