#pragma once

#include <QComboBox>
#include <QVariant>

namespace hg {

class Recordset;

// A data-bound combo: lists one column (the list field) of a recordset and gives the bound
// column's value of the row whose name is shown (the bound value / bound text). The user may
// type freely; changed() fires whenever the shown text changes, by typing or by the program.
class DataCombo : public QComboBox {
    Q_OBJECT
public:
    explicit DataCombo(QWidget* parent = nullptr);

    // Copies the rows of `source` (every visible row, in its order); the position of the
    // recordset is kept. An empty bound column makes the list field its own bound column.
    void setRowSource(Recordset& source, const QString& listField, const QString& boundColumn = QString());

    // The bound value of the row whose name is shown (matched without regard to case), or an
    // invalid QVariant when the text names no row.
    QVariant boundValue() const;
    // Text form of the bound value ("" when none).
    QString boundText() const;
    // Shows the row whose bound value equals `v`; a value that names no row empties the text.
    void setBoundValue(const QVariant& v);

    QString text() const { return currentText(); }
    void setText(const QString& text);

    // The list opens as wide as its longest entry, within the screen.
    void showPopup() override;

signals:
    void changed();

private:
    int rowOfText(const QString& text) const;
    QString m_lastText;
};

}  // namespace hg
