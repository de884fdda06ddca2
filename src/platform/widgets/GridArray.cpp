/*
 * Keeps a table of text in one flat vector, row after row, with cell (r, c) at r * m_cols + c.
 * Every change of shape keeps the vector's size equal to rows times columns, on which all the
 * index arithmetic rests. Single-cell and row access throws on a bad index, while find() and
 * sort() throw only for a bad column and clamp their row range.
 */
#include "GridArray.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "Decimal.h"

namespace hg {

namespace {
[[noreturn]] void outOfRange() { throw std::out_of_range("Subscript out of range"); }

// Blank and non-numbers sort before every number, in their order.
int compareNumber(const std::optional<Decimal>& a, const std::optional<Decimal>& b)
{
    // A blank against a number gives 0 - 1 = -1; two blanks give 0, so the stable sort leaves them
    // in order.
    if (!a || !b) return (a ? 1 : 0) - (b ? 1 : 0);
    return *a < *b ? -1 : (*b < *a ? 1 : 0);
}

std::optional<Decimal> number(const QString& text)
{
    // A parse that throws counts as no number, so one odd cell cannot end a search or a sort.
    try {
        return Decimal::parse(text);
    } catch (const DecimalError&) {
        return std::nullopt;
    }
}
}  // namespace

void GridArray::redim(int rows, int cols, bool preserve)
{
    if (rows < 0 || cols < 0) outOfRange();
    // A new width moves the cells: (1, 2) is at 1 * 3 + 2 = 5 with three columns and at 1 * 4 + 2
    // = 6 with four. Hence the copy into a fresh vector.
    std::vector<QString> cells(static_cast<size_t>(rows) * cols);
    if (preserve)
        for (int r = 0; r < std::min(rows, m_rows); ++r)
            for (int c = 0; c < std::min(cols, m_cols); ++c)
                cells[static_cast<size_t>(r) * cols + c] = std::move(m_cells[static_cast<size_t>(r) * m_cols + c]);
    m_cells = std::move(cells);
    m_rows = rows;
    m_cols = cols;
}

int GridArray::upperBound(int dim) const
{
    if (dim == 1) return m_rows - 1;
    if (dim == 2) return m_cols - 1;
    outOfRange();
}

QString GridArray::value(int row, int col) const
{
    if (!inRange(row, col)) outOfRange();
    return m_cells[static_cast<size_t>(row) * m_cols + col];
}

void GridArray::setValue(int row, int col, const QString& text)
{
    if (!inRange(row, col)) outOfRange();
    m_cells[static_cast<size_t>(row) * m_cols + col] = text;
}

QStringList GridArray::row(int r) const
{
    // Testing column 0 also refuses every row of an array without columns.
    if (!inRange(r, 0)) outOfRange();
    QStringList out;
    for (int c = 0; c < m_cols; ++c) out << m_cells[static_cast<size_t>(r) * m_cols + c];
    return out;
}

void GridArray::setRow(int r, const QStringList& values)
{
    if (!inRange(r, 0)) outOfRange();
    // A short list leaves the remaining cells empty; surplus values are ignored.
    for (int c = 0; c < m_cols; ++c) m_cells[static_cast<size_t>(r) * m_cols + c] = c < values.size() ? values.at(c) : QString();
}

void GridArray::deleteRow(int r)
{
    if (!inRange(r, 0)) outOfRange();
    const auto at = m_cells.begin() + static_cast<std::ptrdiff_t>(r) * m_cols;
    m_cells.erase(at, at + m_cols);
    --m_rows;
}

int GridArray::find(int col, const QString& value, Compare how, int first, int last) const
{
    if (col < 0 || col >= m_cols) outOfRange();
    // In an array without rows this makes last -1, so neither loop runs and the result is -1.
    if (last < 0 || last >= m_rows) last = m_rows - 1;
    if (how == Compare::Number) {
        const auto wanted = number(value);
        // A wanted text that is no number matches nothing, not even a blank cell.
        if (!wanted) return -1;
        for (int r = std::max(first, 0); r <= last; ++r) {
            const auto v = number(m_cells[static_cast<size_t>(r) * m_cols + col]);
            if (v && *v == *wanted) return r;
        }
        return -1;
    }
    for (int r = std::max(first, 0); r <= last; ++r)
        if (QString::compare(m_cells[static_cast<size_t>(r) * m_cols + col], value, Qt::CaseInsensitive) == 0) return r;
    return -1;
}

void GridArray::sort(int col, Compare how, int first, int last)
{
    if (col < 0 || col >= m_cols) outOfRange();
    if (last < 0 || last >= m_rows) last = m_rows - 1;
    first = std::max(first, 0);
    if (last <= first) return;
    // Sorting works on row numbers, with each number parsed once beforehand instead of at every
    // comparison. The cells stay put until the order is settled, since text comparisons still read
    // them by their old row.
    struct Key {
        int row;
        std::optional<Decimal> number;
    };
    std::vector<Key> keys;
    keys.reserve(static_cast<size_t>(last - first + 1));
    for (int r = first; r <= last; ++r)
        keys.push_back({r, how == Compare::Number ? number(value(r, col)) : std::nullopt});
    std::stable_sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
        if (how == Compare::Number) return compareNumber(a.number, b.number) < 0;
        return QString::compare(value(a.row, col), value(b.row, col), Qt::CaseInsensitive) < 0;
    });
    // The rows go through a buffer because a target row may still be waiting to be moved: if the
    // order for rows 2 to 4 is 4, 2, 3, row 4 lands where row 2 still stands.
    std::vector<QString> moved;
    moved.reserve(keys.size() * m_cols);
    for (const Key& k : keys)
        for (int c = 0; c < m_cols; ++c) moved.push_back(std::move(m_cells[static_cast<size_t>(k.row) * m_cols + c]));
    std::move(moved.begin(), moved.end(), m_cells.begin() + static_cast<std::ptrdiff_t>(first) * m_cols);
}

}  // namespace hg
