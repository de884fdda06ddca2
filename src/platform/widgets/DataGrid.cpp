/*
 * Shows a GridArray as a read-only table with one selectable row, by way of a GridArrayModel that
 * the grid owns. The array sends no notice of its changes, so whoever changes it must call
 * refresh() afterwards. That resets the model, which drops the current index, so the row and the
 * column widths are put back from here.
 */
#include "DataGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include "GridArray.h"
#include "GridArrayModel.h"

namespace hg {

DataGrid::DataGrid(QWidget* parent) : QTableView(parent), m_model(new GridArrayModel(this))
{
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

void DataGrid::setArray(GridArray* array) { m_model->setArray(array); }
GridArray* DataGrid::array() const { return m_model->array(); }
void DataGrid::setCaptions(const QStringList& captions) { m_model->setCaptions(captions); }
void DataGrid::setColumnAlignment(int col, Qt::Alignment alignment) { m_model->setAlignment(col, alignment); }

void DataGrid::setColWidth(int col, int width)
{
    if (col < 0) return;
    // A width may come before its column exists: setColWidth(3, 80) on an empty list stores 0, 0,
    // 0, 80, and refresh() applies it later.
    if (m_widths.size() <= col) m_widths.resize(col + 1, 0);
    m_widths[col] = width;
    applyWidths();
}

void DataGrid::applyWidths()
{
    for (int c = 0; c < m_widths.size() && c < m_model->columnCount(); ++c)
        if (m_widths.at(c) > 0) setColumnWidth(c, m_widths.at(c));
}

void DataGrid::refresh()
{
    // Read before the reset, which clears the current index.
    const int keep = row();
    m_model->refresh();
    applyWidths();
    // After the last of five rows is deleted, keep is 4 and row 3 becomes current.
    if (m_model->rowCount() > 0 && keep >= 0) setRow(qMin(keep, m_model->rowCount() - 1));
}

int DataGrid::row() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void DataGrid::setRow(int row)
{
    if (row < 0 || row >= m_model->rowCount()) return;
    // Without a current cell column() is -1, so the first column is used.
    const int col = qMax(0, currentIndex().column());
    setCurrentIndex(m_model->index(row, col));
}

void DataGrid::deleteCurrentRow()
{
    GridArray* a = array();
    const int r = row();
    if (!a || r < 0 || r >= a->rowCount()) return;
    a->deleteRow(r);
    refresh();
}

void DataGrid::postMessage(int message)
{
    QPointer<DataGrid> self(this);
    QTimer::singleShot(0, this, [self, message] {
        if (self) emit self->postEvent(message);
    });
}

void DataGrid::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
    // The base class has already handled the press, so a receiver sees the clicked row as current.
    if (indexAt(event->position().toPoint()).isValid()) emit requestRowEdit();
}

void DataGrid::keyPressEvent(QKeyEvent* event)
{
    emit keyDown(event->key(), event->modifiers());
    QTableView::keyPressEvent(event);
}

}  // namespace hg
