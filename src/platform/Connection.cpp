/*
 * Opens an SQLite file under a generated Qt connection name, runs statements with bound values and
 * turns driver errors into DbError. The name is the handle: while it is set there is a Qt
 * registration to remove, and database() looks the connection up by it. open() must come before
 * any statement. The transaction calls keep m_inTransaction in step with the database, and close()
 * uses it to roll back unfinished work.
 */
#include "Connection.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include "Decimal.h"
#include "DbError.h"

namespace hg {

namespace {
// Gives every open a new name, because Qt replaces a connection registered under a name already in
// use.
QAtomicInt g_counter;

void bindAll(QSqlQuery& q, const QVariantList& params)
{
    // Values are bound by position, so their order must follow the placeholders in the statement.
    for (int i = 0; i < params.size(); ++i) q.bindValue(i, toDbValue(params.at(i)));
}
}  // namespace

QVariant toDbValue(const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toDouble();
    if (v.metaType() == QMetaType::fromType<OptDecimal>()) {
        const auto o = v.value<OptDecimal>();
        // An empty optional becomes a null that still carries the type double.
        return o ? QVariant(o->toDouble()) : QVariant(QMetaType::fromType<double>());
    }
    return v;
}

Connection::Connection() = default;

Connection::~Connection() { close(); }

QString Connection::connectionStringFor(const QString& databaseFile)
{
    // A quote inside the quoted path is doubled, so a folder such as "O'Brien" still opens.
    QString file = databaseFile;
    file.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("Data Source='%1';").arg(file);
}

QString Connection::dataSourceOf(const QString& connectionString)
{
    // Group 1 takes a quoted path, in which a doubled quote doesn't end the text; group 2 takes an
    // unquoted one up to the next semicolon.
    static const QRegularExpression re(QStringLiteral(R"(Data Source\s*=\s*(?:'((?:[^']|'')*)'|([^;]*)))"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(connectionString);
    if (!m.hasMatch()) return QString();
    // A start below zero means that group 1 took no part in the match. Testing for empty text
    // instead would confuse this with an empty quoted path.
    if (m.capturedStart(1) < 0) return m.captured(2).trimmed();
    // Undoes the doubling of connectionStringFor: O''Brien becomes O'Brien again.
    return m.captured(1).replace(QStringLiteral("''"), QStringLiteral("'"));
}

void Connection::open(const QString& connectionString)
{
    if (isOpen()) throw DbError(dberr::kObjectOpen, QStringLiteral("Operation is not allowed when the object is open."));
    const QString file = dataSourceOf(connectionString);
    // The driver would create a missing file; the program never creates its database.
    const QFileInfo info(file);
    if (file.isEmpty() || !info.exists() || !info.isFile())
        throw DbError(dberr::kGeneralFailure, QStringLiteral("Could not find file '%1'.").arg(file));

    m_name = QStringLiteral("hg_connection_%1").arg(g_counter.fetchAndAddRelaxed(1));
    {
        // The inner block limits the life of the handle and the query; Qt wants none left when a
        // connection is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=1500"));
        if (!db.open()) {
            // The error is copied before the handle is dropped, since it can't be asked for
            // afterwards.
            const DbError err = DbError::fromSql(db.lastError());
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_name);
            m_name.clear();
            throw DbError(dberr::kGeneralFailure, err.description(), err.sqliteCode());
        }
        // SQLite opens lazily: reading the schema proves the file is a database we can use. An
        // empty file would open as a database without tables.
        QSqlQuery q(db);
        // SQLite keeps foreign key enforcement per connection, so it has to be switched on at each
        // open.
        const bool ok = q.exec(QStringLiteral("PRAGMA foreign_keys = ON")) &&
                        q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && q.next() && q.value(0).toInt() > 0;
        if (!ok) {
            QString text = q.lastError().databaseText().isEmpty() ? q.lastError().text() : q.lastError().databaseText();
            // A locked or foreign file says why; a file without tables is no database of ours.
            const int code = q.lastError().isValid() ? DbError::fromSql(q.lastError()).sqliteCode() : dberr::kSqliteNotADatabase;
            if (text.isEmpty()) text = QStringLiteral("the file holds no tables");
            // The order matters: the query goes first, then the connection is closed and its
            // handle released, and only then is the name removed. Text and code were taken above
            // because this reset discards them.
            q = QSqlQuery();
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_name);
            m_name.clear();
            throw DbError(dberr::kGeneralFailure, QStringLiteral("Cannot open database '%1': %2").arg(file, text), code);
        }
    }
    // Reached only after both checks, so a failed open leaves the earlier string in place and the
    // name empty.
    m_connectionString = connectionString;
    m_inTransaction = false;
}

void Connection::close()
{
    if (m_name.isEmpty()) return;
    {
        // Passing false keeps Qt from opening the connection just to close it. The handle must
        // leave this block before the name is removed.
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isOpen()) {
            if (m_inTransaction) db.rollback();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(m_name);
    m_name.clear();
    m_inTransaction = false;
}

bool Connection::isOpen() const { return !m_name.isEmpty() && QSqlDatabase::database(m_name, false).isOpen(); }

QSqlDatabase Connection::database() const
{
    if (m_name.isEmpty()) throw DbError(dberr::kObjectClosed, QStringLiteral("Operation is not allowed when the object is closed."));
    return QSqlDatabase::database(m_name, false);
}

int Connection::execute(const QString& sql, const QVariantList& params)
{
    QSqlQuery q(database());
    if (!q.prepare(sql)) throw DbError::fromSql(q.lastError());
    bindAll(q, params);
    if (!q.exec()) throw DbError::fromSql(q.lastError());
    const int n = q.numRowsAffected();
    q.finish();
    // The driver reports -1 when it can't tell the number of rows; callers get 0 instead.
    return n < 0 ? 0 : n;
}

QVariant Connection::scalar(const QString& sql, const QVariantList& params)
{
    QSqlQuery q(database());
    if (!q.prepare(sql)) throw DbError::fromSql(q.lastError());
    bindAll(q, params);
    if (!q.exec()) throw DbError::fromSql(q.lastError());
    // The value is taken before finish(), which ends the statement so that an unread result
    // doesn't go on holding SQLite's read lock.
    const QVariant v = q.next() ? q.value(0) : QVariant();
    q.finish();
    return v;
}

void Connection::beginTrans()
{
    if (m_inTransaction) throw DbError(dberr::kTransaction, QStringLiteral("A transaction is already open."));
    runTransactionStatement(QStringLiteral("BEGIN"));
    // Set only after BEGIN succeeded, so a refused begin can simply be tried again.
    m_inTransaction = true;
}

void Connection::beginWriteTrans()
{
    if (m_inTransaction) throw DbError(dberr::kTransaction, QStringLiteral("A transaction is already open."));
    runTransactionStatement(QStringLiteral("BEGIN IMMEDIATE"));
    m_inTransaction = true;
}

void Connection::commitTrans()
{
    if (!m_inTransaction) throw DbError(dberr::kTransaction, QStringLiteral("No transaction is open."));
    // A refused commit leaves the transaction open for the rollback.
    runTransactionStatement(QStringLiteral("COMMIT"));
    m_inTransaction = false;
}

void Connection::rollbackTrans()
{
    if (!m_inTransaction) throw DbError(dberr::kTransaction, QStringLiteral("No transaction is open."));
    // Cleared before the statement, the reverse of commitTrans: even if ROLLBACK throws, the
    // object no longer counts a transaction as open.
    m_inTransaction = false;
    runTransactionStatement(QStringLiteral("ROLLBACK"));
}

void Connection::rollbackIfOpen() noexcept
{
    if (!m_inTransaction) return;
    try {
        rollbackTrans();
    } catch (const std::exception&) {
        // The connection drops the transaction either way.
    }
}

void Connection::runTransactionStatement(const QString& sql)
{
    // Run as a statement: the driver's own transaction calls drop SQLite's result code, and with
    // it the cause (a reader holding the file, a full disk).
    QSqlQuery q(database());
    if (!q.exec(sql)) throw DbError::fromSql(q.lastError());
}

}  // namespace hg
