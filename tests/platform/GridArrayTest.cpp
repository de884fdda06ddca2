/*
 * Checks a table of strings whose cells can be compared as text or as numbers. Sorting moves whole
 * rows, searching returns a row index or -1, and row limits are inclusive in both.
 */
#include <gtest/gtest.h>

#include "GridArray.h"

using hg::GridArray;

namespace {

QStringList column(const GridArray& a, int col)
{
    QStringList out;
    for (int r = 0; r < a.rowCount(); ++r) out << a.value(r, col);
    return out;
}

TEST(GridArrayTest, SortsARangeByNumberKeepingRowsTogetherAndTheRestInPlace)
{
    GridArray a(5, 2);
    const char* rows[][2] = {{"10", "a"}, {"9.5", "b"}, {"-1", "c"}, {"9.50", "d"}, {"", ""}};
    for (int r = 0; r < 5; ++r) a.setRow(r, {rows[r][0], rows[r][1]});
    // Only rows 0 to 3 are sorted, so the empty row 4 stays last. 9.5 and 9.50 are equal as
    // numbers and keep their order, b before d.
    a.sort(0, GridArray::Compare::Number, 0, 3);
    EXPECT_EQ(column(a, 0), QStringList({"-1", "9.5", "9.50", "10", ""}));
    EXPECT_EQ(column(a, 1), QStringList({"c", "b", "d", "a", ""}));  // stable, rows kept whole
    a.sort(0, GridArray::Compare::Text);
    EXPECT_EQ(column(a, 0).first(), "");  // as text the empty row sorts first
}

TEST(GridArrayTest, FindsByNumberOrTextWithinBounds)
{
    GridArray a(3, 1);
    a.setRow(0, {"7.0"});
    a.setRow(1, {"Seven"});
    a.setRow(2, {"7"});
    EXPECT_EQ(a.find(0, "7", GridArray::Compare::Number), 0);
    EXPECT_EQ(a.find(0, "7", GridArray::Compare::Number, 1), 2);
    EXPECT_EQ(a.find(0, "7", GridArray::Compare::Number, 1, 1), -1);
    EXPECT_EQ(a.find(0, "seven"), 1);
    // Text that is no number matches nothing in a numeric search, not even another such text as
    // "Seven".
    EXPECT_EQ(a.find(0, "x", GridArray::Compare::Number), -1);
}

TEST(GridArrayTest, ResizesDeletesAndChecksBounds)
{
    GridArray a(2, 2);
    a.setValue(1, 1, "x");
    a.redim(3, 2, true);
    EXPECT_EQ(a.value(1, 1), "x");
    EXPECT_EQ(a.value(2, 1), "");
    // upperBound counts dimensions from 1 and gives the last index, so 3 rows answer 2.
    EXPECT_EQ(a.upperBound(1), 2);
    EXPECT_EQ(a.upperBound(2), 1);
    a.deleteRow(0);
    EXPECT_EQ(a.rowCount(), 2);
    EXPECT_EQ(a.value(0, 1), "x");
    EXPECT_THROW(a.value(2, 0), std::out_of_range);
    // Without the third argument the old contents are dropped.
    a.redim(1, 2);
    EXPECT_EQ(a.value(0, 1), "");
}

}  // namespace
