/*
 * Builds a grid on QTableWidget whose current cell is kept in m_row and m_col, apart from the base
 * class's own current index. Changes of size or of the fixed area go through styleFixed(), which
 * repaints the cells and pulls the current cell back into range. setCell() makes the moves and
 * signals them, and mouse clicks reach it only after the guard agrees. An overlay editor is placed
 * with layOver(), and relayEditor() places it again when the geometry changes.
 */
#include "FlexGrid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>

namespace hg {

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setTabKeyNavigation(false);
    // Until columns exist m_col is -1; once both calls are done the current cell is (1, 1), the
    // first one that is not fixed.
    setRows(2);
    setCols(2);
}

// Creates the item on first use, because a table cell has none until one is set. Takes a row and a
// column, unlike the base class's itemAt(), which takes pixel coordinates.
QTableWidgetItem* FlexGrid::itemAt(int row, int col)
{
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        it->setFlags(Qt::ItemIsEnabled);
        setItem(row, col, it);
    }
    return it;
}

void FlexGrid::styleFixed()
{
    const QBrush fixed = palette().button();
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem* it = itemAt(r, c);
            it->setTextAlignment(colAlignment(c));
            it->setBackground(r < m_fixedRows || c < m_fixedCols ? fixed : QBrush());
        }
    // With one fixed row, going from 5 rows to 3 moves current row 4 to row 2. With no rows both
    // bounds are -1, and so is m_row. No leaveCell or enterCell is emitted for this.
    m_row = qBound(qMin(m_fixedRows, rowCount() - 1), m_row, rowCount() - 1);
    m_col = qBound(qMin(m_fixedCols, columnCount() - 1), m_col, columnCount() - 1);
}

void FlexGrid::setRows(int rows)
{
    setRowCount(qMax(0, rows));
    styleFixed();
}

void FlexGrid::setCols(int cols)
{
    setColumnCount(qMax(0, cols));
    styleFixed();
}

void FlexGrid::setFixedRows(int n)
{
    m_fixedRows = qMax(0, n);
    styleFixed();
}

void FlexGrid::setFixedCols(int n)
{
    m_fixedCols = qMax(0, n);
    styleFixed();
}

QString FlexGrid::textMatrix(int row, int col) const
{
    const QTableWidgetItem* it = item(row, col);
    // A cell without an item reads as empty, and reading does not create one.
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount()) return;
    itemAt(row, col)->setText(text);
}

void FlexGrid::clearCells()
{
    for (int r = m_fixedRows; r < rowCount(); ++r)
        for (int c = m_fixedCols; c < columnCount(); ++c) setTextMatrix(r, c, QString());
}

void FlexGrid::setCell(int row, int col)
{
    // Fixed cells are accepted here; only mouse clicks are kept out of them.
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount()) return;
    if (row == m_row && col == m_col) return;
    // Emitted while m_row and m_col still name the old cell, so a handler can read or store its
    // text.
    emit leaveCell();
    m_row = row;
    m_col = col;
    // Scrolling comes before enterCell, so an editor laid by that handler gets the cell's final
    // position.
    scrollTo(model()->index(row, col));
    emit enterCell();
}

void FlexGrid::setCellForeColor(const QColor& color)
{
    if (m_row < rowCount() && m_col < columnCount()) itemAt(m_row, m_col)->setForeground(color);
}

void FlexGrid::setCellFontBold(bool bold)
{
    if (m_row >= rowCount() || m_col >= columnCount()) return;
    QTableWidgetItem* it = itemAt(m_row, m_col);
    QFont f = it->font();
    f.setBold(bold);
    it->setFont(f);
}

void FlexGrid::setColWidth(int col, int width) { setColumnWidth(col, width); }

void FlexGrid::setColAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0) return;
    // An alignment may be set before its column exists; styleFixed() applies it when the column
    // appears.
    if (m_alignments.size() <= col) m_alignments.resize(col + 1, Qt::AlignLeft | Qt::AlignVCenter);
    m_alignments[col] = alignment;
    for (int r = 0; r < rowCount(); ++r)
        if (col < columnCount()) itemAt(r, col)->setTextAlignment(alignment);
}

Qt::Alignment FlexGrid::colAlignment(int col) const
{
    return col >= 0 && col < m_alignments.size() ? m_alignments.at(col) : (Qt::AlignLeft | Qt::AlignVCenter);
}

void FlexGrid::setRowHeight(int row, int height) { QTableWidget::setRowHeight(row, height); }

// Column positions count from the viewport, so the viewport's own offset is added to get grid
// coordinates.
int FlexGrid::cellLeft() const { return viewport()->geometry().left() + columnViewportPosition(m_col); }
int FlexGrid::cellTop() const { return viewport()->geometry().top() + rowViewportPosition(m_row); }
// Inside the cell's grid lines, so that an editor laid over it leaves them showing.
int FlexGrid::cellWidth() const { return columnWidth(m_col) - (showGrid() ? 1 : 0); }
int FlexGrid::cellHeight() const { return rowHeight(m_row) - (showGrid() ? 1 : 0); }

void FlexGrid::layOver(QWidget* editor) const
{
    if (!editor) return;
    QWidget* host = editor->parentWidget();
    QPoint at(cellLeft(), cellTop());
    // Geometry is given in the coordinates of the editor's parent. mapTo() works only towards an
    // ancestor of the grid, so other parents go through global coordinates.
    if (host && host != this)
        at = host->isAncestorOf(this) ? mapTo(host, at) : host->mapFromGlobal(mapToGlobal(at));
    editor->setGeometry(QRect(at, QSize(cellWidth(), cellHeight())));
    editor->raise();
    editor->show();
}

void FlexGrid::keepLaidOver(std::function<void()> lay)
{
    const bool first = !m_layEditor;
    m_layEditor = std::move(lay);
    // While a function is set, a new one just replaces it: the filters and connections call
    // relayEditor(), which reads m_layEditor each time.
    if (!first || !m_layEditor) return;
    // The grid filters its own events to learn when it is moved, resized or shown.
    installEventFilter(this);
    viewport()->installEventFilter(this);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()})
        connect(header, &QHeaderView::sectionResized, this, [this] { relayEditor(); });
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] { relayEditor(); });
}

void FlexGrid::relayEditor()
{
    if (!m_layEditor) return;
    m_layEditor();
    // Stretched sections take their widths after the resize that moved them.
    QTimer::singleShot(0, this, [this] {
        // Tested again, since the function may have been taken away before the timer fires.
        if (m_layEditor) m_layEditor();
    });
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == this || watched == viewport()) &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show))
        relayEditor();
    // The event is only observed and goes on to its normal handling.
    return QTableWidget::eventFilter(watched, event);
}

void FlexGrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex i = indexAt(event->position().toPoint());
    if (!i.isValid() || i.row() < m_fixedRows || i.column() < m_fixedCols) return;
    if (i.row() == m_row && i.column() == m_col) return;
    // The guard comes last, so it is not asked for clicks on fixed cells, outside the cells or on
    // the current cell.
    if (m_guard && !m_guard()) return;
    setCell(i.row(), i.column());
}

// Qt sends the second press of a double click as this event, so it takes the same path and the
// same guard.
void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

// Moves are made by the program and by clicks only; arrow keys belong to the editor.
void FlexGrid::keyPressEvent(QKeyEvent* event) { QWidget::keyPressEvent(event); }

}  // namespace hg
