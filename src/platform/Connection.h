#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

namespace hg {

// A database connection opened from a connection string "Data Source='<file>';". The file must
// exist: opening never creates a database. Every statement binds its values.
class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Throws DbError (general failure when the file is missing or is not a database).
    void open(const QString& connectionString);
    void close();  // harmless when closed
    bool isOpen() const;

    // The complete string the connection was opened with.
    QString connectionString() const { return m_connectionString; }
    static QString connectionStringFor(const QString& databaseFile);
    static QString dataSourceOf(const QString& connectionString);

    // Runs a statement that returns no records; returns the number of rows it changed.
    int execute(const QString& sql, const QVariantList& params = {});
    // The first column of the first row of a query; null when it gives no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {});

    // One transaction at a time: a nested begin, or commit/rollback without one, throws.
    void beginTrans();
    // A transaction holding the write lock from its start. One that reads first cannot wait for
    // another program's write lock (SQLite refuses at once); this one waits for the busy timeout.
    void beginWriteTrans();
    void commitTrans();
    void rollbackTrans();
    // Rolls back an open transaction after a failed write; a rollback the database refuses
    // changes nothing more, so its failure is not passed on.
    void rollbackIfOpen() noexcept;
    bool inTransaction() const { return m_inTransaction; }

    // The underlying Qt connection, fetched by name each time.
    QSqlDatabase database() const;

private:
    void runTransactionStatement(const QString& sql);

    QString m_name;
    QString m_connectionString;
    bool m_inTransaction = false;
};

// Turns a parameter into what the driver stores: a Decimal as a double, an empty
// optional decimal as null.
QVariant toDbValue(const QVariant& v);

}  // namespace hg
