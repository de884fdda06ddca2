#pragma once

#include <QStringList>
#include <QTableView>

namespace hg {

class GridArray;
class GridArrayModel;

// A data grid over an in-memory array (array mode): shows the array, keeps a current row, deletes
// it, and lets its owner post itself a message that arrives after the current event is done.
class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);

    void setArray(GridArray* array);  // not owned
    GridArray* array() const;
    void setCaptions(const QStringList& captions);
    void setColumnAlignment(int col, Qt::Alignment alignment);
    // Column widths survive refreshes of the array.
    void setColWidth(int col, int width);
    // Shows the array again after it changed; the current row is kept where it still exists.
    void refresh();

    // Zero-based current row, -1 when none.
    int row() const;
    void setRow(int row);
    // Removes the current row from the array and shows the rest.
    void deleteCurrentRow();

    // Queues `message`; postEvent(message) is emitted once control returns to the event loop.
    void postMessage(int message);

signals:
    // A mouse button was pressed on a cell (the row under it is already current).
    void requestRowEdit();
    void postEvent(int message);
    // Every key pressed while the grid has the focus, before the grid handles it.
    void keyDown(int key, Qt::KeyboardModifiers modifiers);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyWidths();
    GridArrayModel* m_model;
    QVector<int> m_widths;  // 0: the default width
};

}  // namespace hg
