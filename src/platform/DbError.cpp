/*
 * Sorts database failures by their SQLite result code, once into the layer's own error numbers and
 * once into sentences for the user. fromSql takes the code out of the Qt error and keeps it in the
 * DbError beside the number, so plainCause can later work from the code rather than from the
 * message. The functions without an error argument rethrow the exception being handled to learn
 * its type, and withPlainCause joins the resulting sentence to a window's own message.
 */
#include "DbError.h"

#include <QSqlError>
#include <exception>

namespace hg {

DbError::DbError(qint32 number, const QString& description, int sqliteCode)
    : std::runtime_error(description.toStdString()), m_number(number), m_description(description),
      m_sqliteCode(sqliteCode)
{
}

DbError DbError::fromSql(const QSqlError& error)
{
    // The database's own text comes first because numberOfSqliteCode compares the start of it;
    // Qt's combined text is only the fallback.
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    bool ok = false;
    int code = error.nativeErrorCode().toInt(&ok);
    // An empty or non-numeric code becomes -1, which maps to kCommandError and has no plain cause.
    if (!ok) code = -1;
    // The driver files a statement refused while it ran under connection errors: the type says
    // nothing of the cause, the SQLite code does.
    const qint32 number = numberOfSqliteCode(code, text);
    if (number == dberr::kCommandError && text.isEmpty())
        return DbError(number, QStringLiteral("Database command failed"), code);
    return DbError(number, text, code);
}

qint32 DbError::numberOfSqliteCode(int sqliteCode, const QString& text)
{
    if (sqliteCode < 0) return dberr::kCommandError;
    // Extended codes must be tested before the mask below: 2067, 1555 and 787 all have the low
    // byte 19, so masking first would lose the difference between a duplicate and a refused
    // relation.
    switch (sqliteCode) {
    case 2067:  // SQLITE_CONSTRAINT_UNIQUE
    case 1555:  // SQLITE_CONSTRAINT_PRIMARYKEY
        return dberr::kGeneralFailure;
    case 787:  // SQLITE_CONSTRAINT_FOREIGNKEY
        return dberr::kIntegrityViolation;
    default:
        break;
    }
    // The low byte is the primary code, so an extended code without a case above still lands in
    // its group: 1032 & 0xFF is 8, a file failure.
    switch (sqliteCode & 0xFF) {
    case 19:  // SQLITE_CONSTRAINT without its extended code: SQLite's message names the kind
        // The text counts only for a bare 19. Another extended constraint code, such as 1299, is
        // an integrity violation whatever the text says.
        return sqliteCode == 19 && text.startsWith(QLatin1String("UNIQUE constraint failed")) ? dberr::kGeneralFailure
                                                                                              : dberr::kIntegrityViolation;
    case 5:  // SQLITE_BUSY
    case 6:  // SQLITE_LOCKED
        return dberr::kBusy;
    case 3:   // SQLITE_PERM
    case 8:   // SQLITE_READONLY
    case 10:  // SQLITE_IOERR
    case 11:  // SQLITE_CORRUPT
    case 13:  // SQLITE_FULL
    case 14:  // SQLITE_CANTOPEN
    case 23:  // SQLITE_AUTH
    case dberr::kSqliteNotADatabase:
        return dberr::kFileFailure;
    default:
        return dberr::kCommandError;
    }
}

QString plainCause(const DbError& error) { return plainCauseOfSqliteCode(error.sqliteCode()); }

QString plainCauseOfSqliteCode(int sqliteCode)
{
    if (sqliteCode < 0) return QString();
    // Both codes reduce to 8 under the mask below and would get the general read-only sentence,
    // which does not tell the user what to do.
    switch (sqliteCode) {
    case 1032:  // SQLITE_READONLY_DBMOVED
        return QStringLiteral("The database file has been moved, replaced or deleted since it was opened, so nothing can be "
                              "written where it was. Close HullGaugeVex and start it again once the file is in its place.");
    case 1544:  // SQLITE_READONLY_DIRECTORY
        return QStringLiteral("The folder that holds the database file is not writable, so no change can be stored: "
                              "check the permissions of the folder.");
    default:
        break;
    }
    switch (sqliteCode & 0xFF) {
    case 8:  // SQLITE_READONLY
        return QStringLiteral("The database file is read-only: nothing can be written to it.");
    case 5:  // SQLITE_BUSY
    case 6:  // SQLITE_LOCKED
        return QStringLiteral("The database is busy in another program: close it there, or wait, and try again.");
    case dberr::kSqliteNotADatabase:
        return QStringLiteral("The file is not a HullGaugeVex database.");
    case 11:  // SQLITE_CORRUPT
        return QStringLiteral("The database file is damaged.");
    case 3:   // SQLITE_PERM
    case 14:  // SQLITE_CANTOPEN
    case 23:  // SQLITE_AUTH
        return QStringLiteral("The database file cannot be read or written: check the permissions of the file and its folder.");
    case 13:  // SQLITE_FULL
        return QStringLiteral("The disk that holds the database is full.");
    case 10:  // SQLITE_IOERR
        return QStringLiteral("The database file could not be read or written: the disk or network reported an error.");
    default:
        return QString();
    }
}

QString plainCause(const std::exception& error)
{
    // The pointer's static type selects the DbError overload, so this does not call itself. Other
    // exceptions give an empty text.
    const auto* db = dynamic_cast<const DbError*>(&error);
    return db ? plainCause(*db) : QString();
}

QString plainCauseOfCurrentException()
{
    // Without this test the bare throw would call std::terminate when nothing is being handled.
    if (!std::current_exception()) return QString();
    try {
        throw;
    } catch (const std::exception& e) {
        return plainCause(e);
    } catch (...) {
        return QString();
    }
}

bool refusedByRelation()
{
    if (!std::current_exception()) return false;
    try {
        throw;
    } catch (const DbError& e) {
        // A refused unique index gives false here, because it is numbered kGeneralFailure.
        return e.number() == dberr::kIntegrityViolation;
    } catch (...) {
        return false;
    }
}

QString withPlainCause(const QString& message, const QString& cause)
{
    return cause.isEmpty() ? message : message + QStringLiteral("\n\n") + cause;
}

QString withPlainCause(const QString& message, const std::exception& error)
{
    return withPlainCause(message, plainCause(error));
}

}  // namespace hg
