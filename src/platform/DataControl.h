#pragma once

#include <QString>
#include <memory>

#include "Connection.h"
#include "Recordset.h"

namespace hg {

// A data control: opens its own connection from a connection string, opens its record source
// (SQL text or a table name) and writes its recordset's add, update, cancel and delete back to
// the table. An update or delete reaches only a row whose stored columns still hold what was
// read; otherwise it throws ChangedElsewhere and writes nothing.
class DataControl {
public:
    DataControl();
    ~DataControl();

    void setConnectionString(const QString& s) { m_connectionString = s; }
    QString connectionString() const { return m_connectionString; }
    void setRecordSource(const QString& s) { m_recordSource = s; }
    QString recordSource() const { return m_recordSource; }

    // Opens the connection when needed and (re)opens the recordset. Throws DbError.
    void refresh();

    Recordset& recordset() { return m_recordset; }
    Connection& connection() { return m_connection; }

private:
    QString m_connectionString;
    QString m_recordSource;
    Connection m_connection;
    Recordset m_recordset;
};

}  // namespace hg
