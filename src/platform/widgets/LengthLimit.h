#pragma once

#include <QPlainTextEdit>
#include <QValidator>

class QLineEdit;

namespace hg {

// The longest text a surveyor may type into a box, so that every text a window accepts prints
// whole on the one-page report. Typing or pasting past it is refused whole (with a beep), never
// cut. A longer text the program puts in the box (one kept on file before the limit) stays whole,
// and may be shortened but not lengthened.
class LengthLimit : public QValidator {
    Q_OBJECT
public:
    static void apply(QLineEdit* box, int maxLength);

    State validate(QString& input, int& pos) const override;

    // Whether an edit that leaves `after` characters in a box holding `before` is allowed.
    static bool allows(qsizetype before, qsizetype after, int maxLength)
    {
        return after <= maxLength || after <= before;
    }

private:
    LengthLimit(QLineEdit* box, int maxLength);
    qsizetype m_shown;
    int m_maxLength;
};

// A box of several lines with the same limit.
class LimitedTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    LimitedTextEdit(int maxLength, QWidget* parent = nullptr);
    int maxLength() const { return m_maxLength; }

    // As high as `lines` whole lines, scrolled or not: no part of a further line shows.
    void showWholeLines(int lines);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // Whether replacing the selection by `inserted` characters keeps to the limit; beeps if not.
    bool allowsInserting(qsizetype inserted) const;

    int m_maxLength;
};

}  // namespace hg
