/*
 * Fills an editable combo from a recordset and translates between the shown text and the bound
 * values, which each item carries as its UserRole data. The rows are copied, so lookups never go
 * back to the recordset. The shown text decides: boundValue() searches for the row it names, so a
 * typed name counts like a picked one. m_lastText holds the text last announced or restored, and
 * changed() fires only when the text differs from it.
 */
#include "DataCombo.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyle>
#include <algorithm>

#include "Recordset.h"

namespace hg {

namespace {
// Bound values are compared in this text form, so an integer 5 matches the text "5". Null and
// invalid values both become "", which setBoundValue() treats as no row.
QString keyText(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return QString();
    if (v.metaType().id() == QMetaType::Double) return Decimal::fromDouble(v.toDouble()).toString();
    return v.toString();
}
}  // namespace

DataCombo::DataCombo(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Qt's default completer would finish typed text to a listed entry; without it the text stays
    // as typed.
    setCompleter(nullptr);
    // Sized by the layout, not by measuring every row: lists of thousands open at once.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(8);
    connect(this, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (t == m_lastText) return;
        m_lastText = t;
        emit changed();
    });
}

void DataCombo::setRowSource(Recordset& source, const QString& listField, const QString& boundColumn)
{
    // Clearing and filling change the text for a moment; blocked signals keep those changes from
    // reaching changed().
    const QSignalBlocker block(this);
    const QString keep = currentText();
    clear();
    const QString key = boundColumn.isEmpty() ? listField : boundColumn;
    if (source.recordCount() > 0) {
        const bool hadRow = !source.eof() && !source.bof();
        const Bookmark mark = hadRow ? source.bookmark() : 0;
        // One insertion for the whole list: long lists (thousands of voyages) fill at once.
        QList<QStandardItem*> items;
        items.reserve(source.recordCount());
        for (source.moveFirst(); !source.eof(); source.moveNext()) {
            auto* item = new QStandardItem(source.text(listField));
            item->setData(source.value(key), Qt::UserRole);
            items.append(item);
        }
        // appendRows() hands the items over to the model. The other branch only copies their
        // contents, so it deletes them itself.
        if (auto* list = qobject_cast<QStandardItemModel*>(model())) list->invisibleRootItem()->appendRows(items);
        else
            for (QStandardItem* item : items) {
                addItem(item->text(), item->data(Qt::UserRole));
                delete item;
            }
        // The loop has left the recordset past its last row. When it stood on no row before, there
        // is no bookmark to return to and it goes to the first row.
        if (hadRow)
            source.setBookmark(mark);
        else
            source.moveFirst();
    }
    // Filling an empty combo can select its first row, so the earlier text is put back even when
    // no row bears it.
    setEditText(keep);
    m_lastText = keep;
}

int DataCombo::rowOfText(const QString& text) const
{
    const int cur = currentIndex();
    // The current row comes first because names may repeat: with two rows "Spare" bound to 1 and
    // 2, setBoundValue(2) must not read back as 1.
    if (cur >= 0 && itemText(cur) == text) return cur;
    for (int i = 0; i < count(); ++i)
        if (QString::compare(itemText(i), text, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QVariant DataCombo::boundValue() const
{
    const QString t = currentText();
    if (t.isEmpty()) return QVariant();
    const int row = rowOfText(t);
    return row < 0 ? QVariant() : itemData(row);
}

QString DataCombo::boundText() const { return keyText(boundValue()); }

void DataCombo::setBoundValue(const QVariant& v)
{
    const QString wanted = keyText(v);
    int row = -1;
    if (!wanted.isEmpty())
        for (int i = 0; i < count(); ++i)
            if (keyText(itemData(i)) == wanted) {
                row = i;
                break;
            }
    if (row >= 0) {
        setCurrentIndex(row);
        // Setting an index that is already current changes nothing, so text typed over the row is
        // replaced here explicitly.
        setEditText(itemText(row));
    } else {
        setCurrentIndex(-1);
        setEditText(QString());
    }
}

void DataCombo::setText(const QString& text)
{
    const int row = rowOfText(text);
    if (row >= 0 && itemText(row) == text) setCurrentIndex(row);
    setEditText(text);
}

void DataCombo::showPopup()
{
    // Measured when the list opens, not when it is filled: lists of thousands fill at once.
    QAbstractItemView* list = view();
    const QFontMetrics metrics(list->font());
    int widest = 0;
    for (int i = 0; i < count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
    // An entry's text margins, the list's frame and its scroll bar.
    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1) + 2 * 4;
    const int needed = widest + margins + 2 * list->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, list) +
                       list->verticalScrollBar()->sizeHint().width();
    const int room = screen() ? screen()->availableGeometry().width() : needed;
    // Capped at the screen: a list needing 2400 pixels on a screen with 1920 available gets 1920.
    list->setMinimumWidth(std::min(needed, room));
    QComboBox::showPopup();
}

}  // namespace hg
