#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace hg {

// The in-memory rows-by-columns array of text behind a data grid.
class GridArray {
public:
    enum class Compare { Text, Number };

    GridArray() = default;
    GridArray(int rows, int cols) { redim(rows, cols); }

    // New size; with `preserve` the cells that still fit keep their text, the others are empty.
    void redim(int rows, int cols, bool preserve = false);
    int rowCount() const { return m_rows; }
    int colCount() const { return m_cols; }
    // Upper bound by dimension (1 rows, 2 columns), zero-based; -1 when empty.
    int upperBound(int dim) const;

    QString value(int row, int col) const;
    void setValue(int row, int col, const QString& text);
    QStringList row(int r) const;
    void setRow(int r, const QStringList& values);

    void deleteRow(int r);

    // First row in [first, last] whose `col` equals `value` (texts without regard to case, numbers
    // by value); -1 when none. `last` -1 means the last row.
    int find(int col, const QString& value, Compare how = Compare::Text, int first = 0, int last = -1) const;
    // Ascending by `col`, stable, over rows [first, last]; rows outside keep their place.
    void sort(int col, Compare how = Compare::Text, int first = 0, int last = -1);

private:
    bool inRange(int row, int col) const { return row >= 0 && row < m_rows && col >= 0 && col < m_cols; }
    int m_rows = 0;
    int m_cols = 0;
    std::vector<QString> m_cells;
};

}  // namespace hg
