#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace hg {

class Connection;
class Recordset;

// The stored columns of a row as they were read. An UPDATE or DELETE restricted by them changes
// the row only while no other program has changed or deleted it since.
class RowAsRead {
public:
    RowAsRead() = default;
    RowAsRead(QStringList columns, QVariantList values);
    // Every field of the recordset's current row; none when it has no current row.
    static RowAsRead currentRowOf(const Recordset& rs);

    bool isEmpty() const { return m_columns.isEmpty(); }
    QVariant value(const QString& column) const;
    // "column IS ? AND ...", texts compared exactly although the columns ignore case; the
    // values to bind follow in values().
    QString condition() const;
    const QVariantList& values() const { return m_values; }
    // The row is in `table` exactly as read (throws DbError when the file cannot be read).
    bool isOnFile(Connection& connection, const QString& table) const;
    // The current row of `rs` holds every column with its value as read: texts compared exactly,
    // a null only matching a null.
    bool isCurrentRowOf(const Recordset& rs) const;
    // The rows `sql` selects now are those of `read`: as many, in the same order, each as read
    // (throws DbError when the file cannot be read). Moves `read` through its rows.
    static bool rowsOnFile(Connection& connection, const QString& sql, const QVariantList& params, Recordset& read);

private:
    QStringList m_columns;
    QVariantList m_values;
};

}  // namespace hg
