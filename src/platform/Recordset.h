#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <vector>

#include "Decimal.h"

namespace hg {

class Connection;
class RowAsRead;

enum class FindOp { Equal, LessOrEqual, GreaterOrEqual };
enum class FindStart {
    Current,        // from the current row
    First,          // from the first row
    AfterBookmark,  // from the row after the given bookmark
};

// Stable identity of a row while the recordset is not requeried.
using Bookmark = int;

// A client-side recordset: the whole result fetched at once, in the query's order, unchanged
// until requeried. Filter, sort and in-memory edits work on the fetched rows. When the recordset
// belongs to a data control, update and delete are written to the database's table too.
class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;
    // Takes over another's rows, so a query can be read before the one on show is given up.
    Recordset(Recordset&&) = default;
    Recordset& operator=(Recordset&&) = default;

    // Throws DbError; an open recordset must be closed first (kObjectOpen).
    void open(const QString& sql, Connection& connection, const QVariantList& params = {});
    void close();
    bool isOpen() const { return m_open; }
    // Runs the same query again; filter and sort are kept.
    void requery();

    // Rows visible through the filter.
    int recordCount() const;
    bool eof() const;
    bool bof() const;
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    void move(int rows);  // relative to the current row
    // 1-based position among the visible rows; 0 when at BOF or EOF.
    int absolutePosition() const;

    Bookmark bookmark() const;  // throws kNoCurrentRecord at BOF/EOF
    void setBookmark(Bookmark b);

    int fieldCount() const { return static_cast<int>(m_columns.size()); }
    QString fieldName(int index) const;
    int fieldIndex(const QString& name) const;  // -1 when there is none
    // Values of the current row (null possible); throw kNoCurrentRecord or kItemNotFound.
    QVariant value(const QString& name) const;
    QVariant value(int index) const;
    // The value as a decimal: blank for null or empty text.
    OptDecimal decimal(const QString& name) const;
    // The value as text: empty for null.
    QString text(const QString& name) const;

    // Forward search with one criterion; no match leaves the position at EOF.
    bool find(const QString& column, FindOp op, const QVariant& value,
              FindStart start = FindStart::Current, Bookmark from = 0);

    // Equality filter hiding the other rows; clearFilter shows them all again. The position
    // moves to the first visible row.
    void setFilter(const QString& column, const QVariant& value);
    void clearFilter();
    // Ascending by one column; an empty name restores the query order.
    void sort(const QString& column);

    // In-memory editing. With a data control the changes reach the table: addNew/setValue
    // then update inserts, setValue then update changes, deleteCurrent deletes at once.
    void addNew();
    void setValue(const QString& name, const QVariant& v);
    void update();
    void cancelUpdate();
    void deleteCurrent();
    bool isEditing() const { return m_edit != Edit::None; }

    // Makes update and delete write to `table`, keyed by `keyColumn` (used by DataControl). They
    // change the row only while its `storedColumns` (all fields when none) still hold what was
    // read, and throw ChangedElsewhere otherwise.
    void setWriteBack(Connection* connection, const QString& table, const QString& keyColumn,
                      const QStringList& storedColumns = {});

private:
    enum class Edit { None, Adding, Changing };
    int rowIndex() const;  // storage index of the current row, or throws
    const QVariant& cell(int row, int column) const { return m_data[static_cast<size_t>(row) * m_columns.size() + column]; }
    QVariant& cell(int row, int column) { return m_data[static_cast<size_t>(row) * m_columns.size() + column]; }
    int columnOrThrow(const QString& name) const;
    void rebuildView();
    void fetch();
    void writeInsert(int row);
    void writeUpdate(int row);
    // The stored columns of a row whose cells start at `cells`.
    RowAsRead storedRowAsRead(const QVariant* cells) const;
    // Puts the row as stored into the cells of `row`, so defaults and conversions show.
    void readBack(int row, const QString& keyExpression, const QVariant& key);
    void finishPendingEdit();  // a move ends a pending edit, as update would
    int rowCount() const { return m_columns.empty() ? 0 : static_cast<int>(m_data.size() / m_columns.size()); }

    bool m_open = false;
    QString m_sql;
    QVariantList m_params;
    Connection* m_connection = nullptr;
    QStringList m_columns;
    std::vector<QVariant> m_data;  // rows x columns
    std::vector<char> m_deleted;   // per stored row
    std::vector<int> m_view;       // visible stored rows, in order
    int m_pos = 0;                 // index into m_view; -1 BOF, size() EOF
    bool m_onDeleted = false;      // the current row was deleted; m_pos holds the row after it
    int m_posBeforeAdd = 0;
    int m_filterColumn = -1;
    QVariant m_filterValue;
    int m_sortColumn = -1;
    Edit m_edit = Edit::None;
    std::vector<QVariant> m_editBackup;
    std::vector<char> m_changed;  // columns set during the pending edit
    Connection* m_writeConnection = nullptr;
    QString m_writeTable;
    QString m_keyColumn;
    QStringList m_storedColumns;
};

// Compares two database values the way the finds and filters do: numbers by value, texts without
// regard to case. Returns <0, 0, >0; `comparable` is false when either side is null or they differ in kind.
int compareValues(const QVariant& a, const QVariant& b, bool* comparable);

}  // namespace hg
