/*
 * Holds the column names and values of a row as it was read and tests whether a table or another
 * recordset still has the same ones. The test on a table is made in SQL through condition(), the
 * test on a recordset cell by cell.
 */
#include "RowAsRead.h"

#include "Connection.h"
#include "Recordset.h"

namespace hg {

RowAsRead::RowAsRead(QStringList columns, QVariantList values) : m_columns(std::move(columns)), m_values(std::move(values)) {}

RowAsRead RowAsRead::currentRowOf(const Recordset& rs)
{
    if (!rs.isOpen() || rs.eof() || rs.bof()) return {};
    QStringList columns;
    QVariantList values;
    for (int c = 0; c < rs.fieldCount(); ++c) {
        columns << rs.fieldName(c);
        values << rs.value(c);
    }
    return {columns, values};
}

QVariant RowAsRead::value(const QString& column) const
{
    for (int c = 0; c < m_columns.size(); ++c)
        if (QString::compare(m_columns.at(c), column, Qt::CaseInsensitive) == 0) return m_values.at(c);
    return {};
}

QString RowAsRead::condition() const
{
    QStringList terms;
    for (QString column : m_columns) {
        // The binary collation makes a change of case alone count as a change, even in a column
        // that ignores case.
        column.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        // IS: a null read matches only a null stored.
        terms << QStringLiteral("\"%1\" IS ? COLLATE BINARY").arg(column);
    }
    return terms.join(QStringLiteral(" AND "));
}

bool RowAsRead::isOnFile(Connection& connection, const QString& table) const
{
    QString quoted = table;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    // Exactly one match is required, so two identical rows fail as well as none.
    return connection.scalar(QStringLiteral("SELECT count(*) FROM \"%1\" WHERE %2").arg(quoted, condition()), m_values).toInt() == 1;
}

bool RowAsRead::isCurrentRowOf(const Recordset& rs) const
{
    if (!rs.isOpen() || rs.eof() || rs.bof()) return false;
    for (int c = 0; c < m_columns.size(); ++c) {
        const QVariant& read = m_values.at(c);
        const QVariant stored = rs.value(m_columns.at(c));
        // Two nulls are equal; a null against a value is a difference.
        if (read.isNull() || stored.isNull() ? !(read.isNull() && stored.isNull()) : read != stored) return false;
    }
    return true;
}

bool RowAsRead::rowsOnFile(Connection& connection, const QString& sql, const QVariantList& params, Recordset& read)
{
    Recordset stored;
    stored.open(sql, connection, params);
    // A recordset that is not open counts as one without rows.
    const int rows = read.isOpen() ? read.recordCount() : 0;
    if (stored.recordCount() != rows) return false;
    if (rows == 0) return true;
    // The equal counts let both advance together, so order matters too. The position of read is
    // moved.
    for (read.moveFirst(), stored.moveFirst(); !stored.eof(); read.moveNext(), stored.moveNext())
        if (!currentRowOf(stored).isCurrentRowOf(read)) return false;
    return true;
}

}  // namespace hg
