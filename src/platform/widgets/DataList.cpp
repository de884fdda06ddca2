/*
 * Fills a list widget from a recordset and keeps each line's bound value as its UserRole data.
 * setRowSource() stores a pointer to the source, which is not owned, and refill() reads through it
 * again, so the recordset must outlive any later refill. Picking and reading values use only the
 * lines already copied.
 */
#include "DataList.h"

#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <algorithm>

#include "Recordset.h"

namespace hg {

DataList::DataList(QWidget* parent) : QListWidget(parent) {}

void DataList::setRowSource(Recordset& source, const QString& listField, const QString& boundColumn)
{
    m_source = &source;
    m_listField = listField;
    m_boundColumn = boundColumn;
    refill();
}

void DataList::refill()
{
    // Keeps emptying and refilling from being signalled as a change of the current line.
    const QSignalBlocker block(this);
    clear();
    if (!m_source || !m_source->isOpen() || m_source->recordCount() <= 0) return;
    const bool hadRow = !m_source->eof() && !m_source->bof();
    const Bookmark mark = hadRow ? m_source->bookmark() : 0;
    for (m_source->moveFirst(); !m_source->eof(); m_source->moveNext()) {
        // Passing the list as parent appends the item and gives the list its ownership.
        auto* item = new QListWidgetItem(m_source->text(m_listField), this);
        item->setData(Qt::UserRole, m_source->value(m_boundColumn));
    }
    if (hadRow)
        m_source->setBookmark(mark);
    else
        m_source->moveFirst();
    fitLongestEntry();
}

void DataList::fitLongestEntry()
{
    // As wide as its longest entry, so that no line is cut and no scroll bar runs across.
    int widest = 0;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    for (int i = 0; i < count(); ++i) widest = std::max(widest, itemDelegate()->sizeHint(option, indexFromItem(item(i))).width());
    setMinimumWidth(widest + 2 * frameWidth() + verticalScrollBar()->sizeHint().width() + 2 * spacing());
}

QVariant DataList::boundValue() const
{
    const QListWidgetItem* item = currentItem();
    // A line can be current without being selected; that does not count as picked.
    return item && item->isSelected() ? item->data(Qt::UserRole) : QVariant();
}

QString DataList::boundText() const
{
    const QVariant v = boundValue();
    return v.isValid() ? v.toString() : QString();
}

// Compares as text and takes the first match; when none matches, no line stays current.
void DataList::setBoundValue(const QVariant& v)
{
    for (int i = 0; i < count(); ++i)
        if (item(i)->data(Qt::UserRole).toString() == v.toString()) {
            setCurrentRow(i);
            return;
        }
    setCurrentRow(-1);
}

}  // namespace hg
