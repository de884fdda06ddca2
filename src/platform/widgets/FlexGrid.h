#pragma once

#include <QColor>
#include <QTableWidget>
#include <functional>

namespace hg {

// A flex grid: fixed (caption) rows and columns, cell text by row and column, a current cell that
// the program or a mouse click moves (leaveCell before, enterCell after), and the current cell's
// geometry so that an editor can be laid exactly over it. The grid itself never edits nor takes
// the focus: typing happens in the overlay editor.
class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);

    void setRows(int rows);
    int rows() const { return rowCount(); }
    void setCols(int cols);
    int cols() const { return columnCount(); }
    void setFixedRows(int n);
    int fixedRows() const { return m_fixedRows; }
    void setFixedCols(int n);
    int fixedCols() const { return m_fixedCols; }

    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // Empties every cell that is not fixed.
    void clearCells();

    int row() const { return m_row; }
    int col() const { return m_col; }
    void setRow(int row) { setCell(row, m_col); }
    // Moves the current cell; leaveCell and enterCell fire only when it changes.
    void setCell(int row, int col);

    // Text, colour and bold font of the current cell.
    QString text() const { return textMatrix(m_row, m_col); }
    void setText(const QString& text) { setTextMatrix(m_row, m_col, text); }
    void setCellForeColor(const QColor& color);
    void setCellFontBold(bool bold);

    void setColWidth(int col, int width);
    void setColAlignment(int col, Qt::Alignment alignment);
    Qt::Alignment colAlignment(int col) const;
    void setRowHeight(int row, int height);

    // Geometry of the current cell in the grid's own coordinates.
    int cellLeft() const;
    int cellTop() const;
    int cellWidth() const;
    int cellHeight() const;
    QRect cellRect() const { return QRect(cellLeft(), cellTop(), cellWidth(), cellHeight()); }
    // Lays `editor` exactly over the current cell and shows it above the grid.
    void layOver(QWidget* editor) const;
    // Keeps an overlay editor over the current cell whenever the grid's geometry changes (the
    // grid moved, resized or shown, a column or row resized, scrolled): `lay` lays it, at once
    // and again once the grid has settled. Null stops it.
    void keepLaidOver(std::function<void()> lay);

    // Asked before a mouse click moves the current cell; returning false keeps it where it is
    // (the editor refused its value).
    void setMoveGuard(std::function<bool()> guard) { m_guard = std::move(guard); }

signals:
    void enterCell();
    void leaveCell();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableWidgetItem* itemAt(int row, int col);
    void styleFixed();
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    int m_row = 0;
    int m_col = 0;
    QVector<Qt::Alignment> m_alignments;
    std::function<bool()> m_guard;
    std::function<void()> m_layEditor;
    void relayEditor();
};

}  // namespace hg
