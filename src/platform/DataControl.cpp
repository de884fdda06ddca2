/*
 * Fills a recordset from a table name or a query and tells it which table, key and columns belong
 * to it. refresh() opens the connection if needed, looks up the columns, then reopens the
 * recordset; calling it again reuses the open connection.
 */
#include "DataControl.h"

#include <QRegularExpression>
#include <QSqlQuery>

#include "DbError.h"

namespace hg {

namespace {

// The table a record source reads: a bare table name, or the table after FROM.
QString tableOf(const QString& source, bool* isTable)
{
    static const QRegularExpression bare(QStringLiteral(R"re(^\s*"?([A-Za-z_][A-Za-z0-9_]*)"?\s*$)re"));
    static const QRegularExpression from(QStringLiteral(R"re(\bFROM\s+["\[]?([A-Za-z_][A-Za-z0-9_]*))re"),
                                         QRegularExpression::CaseInsensitiveOption);
    // "Ship" alone counts as a table; "SELECT * FROM Ship WHERE ShipID = 1" also yields Ship, but
    // not as a bare table.
    auto m = bare.match(source);
    *isTable = m.hasMatch();
    if (m.hasMatch()) return m.captured(1);
    m = from.match(source);
    return m.hasMatch() ? m.captured(1) : QString();
}

}  // namespace

DataControl::DataControl() = default;
DataControl::~DataControl()
{
    // The recordset goes first because it was opened on this connection.
    m_recordset.close();
    m_connection.close();
}

void DataControl::refresh()
{
    if (!m_connection.isOpen()) m_connection.open(m_connectionString);
    bool isTable = false;
    const QString table = tableOf(m_recordSource, &isTable);
    const QString sql = isTable ? QStringLiteral("SELECT * FROM \"%1\"").arg(table) : m_recordSource;
    QString key;
    QStringList stored;
    if (!table.isEmpty()) {
        QSqlQuery q(m_connection.database());
        q.setForwardOnly(true);
        if (q.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table))) {
            while (q.next()) {
                stored << q.value(1).toString();
                // Field 5 of table_info is the column's place in the primary key, 0 outside it.
                if (q.value(5).toInt() == 1) key = q.value(1).toString();
            }
        }
        q.finish();
    }
    if (m_recordset.isOpen()) m_recordset.close();
    m_recordset.open(sql, m_connection);
    // Must follow the open; no connection is passed when no key was found.
    m_recordset.setWriteBack(key.isEmpty() ? nullptr : &m_connection, table, key, stored);
}

}  // namespace hg
