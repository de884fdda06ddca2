/*
 * Gives Qt views read access to a GridArray that it neither owns nor copies: each request reads
 * the array directly. Changes to the array are not noticed, so refresh() has to announce them.
 */
#include "GridArrayModel.h"

#include "GridArray.h"

namespace hg {

GridArrayModel::GridArrayModel(QObject* parent) : QAbstractTableModel(parent) {}

void GridArrayModel::setArray(GridArray* array)
{
    // The pointer changes inside the reset, so views drop their indexes into the old array.
    beginResetModel();
    m_array = array;
    endResetModel();
}

void GridArrayModel::setCaptions(const QStringList& captions)
{
    m_captions = captions;
    emit headerDataChanged(Qt::Horizontal, 0, qMax(0, columnCount() - 1));
}

void GridArrayModel::setAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0) return;
    // Columns skipped over get the left alignment.
    if (m_alignments.size() <= col) m_alignments.resize(col + 1, Qt::AlignLeft | Qt::AlignVCenter);
    m_alignments[col] = alignment;
}

void GridArrayModel::refresh()
{
    // An empty reset is enough to make views ask again for sizes and cells.
    beginResetModel();
    endResetModel();
}

int GridArrayModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children, so a valid parent reports none; without an array the table is empty.
    return parent.isValid() || !m_array ? 0 : m_array->rowCount();
}

int GridArrayModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_array ? 0 : m_array->colCount();
}

QVariant GridArrayModel::data(const QModelIndex& index, int role) const
{
    if (!m_array || !index.isValid()) return QVariant();
    if (role == Qt::DisplayRole) return m_array->value(index.row(), index.column());
    if (role == Qt::TextAlignmentRole && index.column() < m_alignments.size())
        return QVariant::fromValue(m_alignments.at(index.column()));
    return QVariant();
}

QVariant GridArrayModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return section < m_captions.size() ? m_captions.at(section) : QVariant();
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole && section < m_alignments.size())
        return QVariant::fromValue(m_alignments.at(section));
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace hg
