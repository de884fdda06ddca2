#include "LengthLimit.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTextCursor>

namespace hg {

LengthLimit::LengthLimit(QLineEdit* box, int maxLength) : QValidator(box), m_shown(box->text().size()), m_maxLength(maxLength)
{
    // The box holds the edit being validated already; what it held before is the last text shown.
    connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { m_shown = text.size(); });
}

void LengthLimit::apply(QLineEdit* box, int maxLength) { box->setValidator(new LengthLimit(box, maxLength)); }

QValidator::State LengthLimit::validate(QString& input, int&) const
{
    if (allows(m_shown, input.size(), m_maxLength)) return Acceptable;
    QApplication::beep();
    return Invalid;
}

LimitedTextEdit::LimitedTextEdit(int maxLength, QWidget* parent) : QPlainTextEdit(parent), m_maxLength(maxLength) {}

void LimitedTextEdit::showWholeLines(int lines)
{
    // The lines fill the inside exactly; the room around them lies outside the text, where a
    // document margin would leave part of a further line in view.
    constexpr int left = 4;
    constexpr int above = 2;
    document()->setDocumentMargin(0);
    setViewportMargins(left, above, 0, above);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setFixedHeight(lines * fontMetrics().height() + 2 * above + 2 * frameWidth());
}

bool LimitedTextEdit::allowsInserting(qsizetype inserted) const
{
    const qsizetype before = toPlainText().size();
    const QTextCursor cursor = textCursor();
    if (LengthLimit::allows(before, before - (cursor.selectionEnd() - cursor.selectionStart()) + inserted, m_maxLength))
        return true;
    QApplication::beep();
    return false;
}

void LimitedTextEdit::keyPressEvent(QKeyEvent* event)
{
    // Keys that type: a character, or Enter's line break.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = enter ? QStringLiteral("\n") : event->text();
    const bool types = enter || (!typed.isEmpty() && typed.at(0).isPrint() &&
                                 !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)));
    if (types && !allowsInserting(typed.size())) return;
    QPlainTextEdit::keyPressEvent(event);
}

void LimitedTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (source && source->hasText() && !allowsInserting(source->text().size())) return;
    QPlainTextEdit::insertFromMimeData(source);
}

void LimitedTextEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (!event->commitString().isEmpty() && !allowsInserting(event->commitString().size())) {
        event->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

}  // namespace hg
