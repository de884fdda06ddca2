#pragma once

#include <QString>
#include <QtGlobal>
#include <stdexcept>

class QSqlError;

namespace hg {

// Error numbers of the database layer. The general failure is what the callers test for:
// a refused unique index, or a database file that cannot be found or opened. A write refused for
// any other reason must never come back as it, or the windows would report a duplicate.
namespace dberr {
constexpr qint32 kGeneralFailure = static_cast<qint32>(0x80004005u);
// The file would not do it: read-only, no permission, disk full, a disk error, a damaged file.
constexpr qint32 kFileFailure = static_cast<qint32>(0x8003001Du);
constexpr qint32 kIntegrityViolation = static_cast<qint32>(0x80040E2Fu);  // a relation refused the change
constexpr qint32 kCommandError = static_cast<qint32>(0x80040E14u);        // bad statement, missing table
constexpr qint32 kBusy = static_cast<qint32>(0x80040E31u);                // database locked by another user
constexpr qint32 kNoCurrentRecord = 3021;  // at BOF/EOF, or the row was deleted
constexpr qint32 kTransaction = 3034;      // commit/rollback without a transaction, or a nested begin
constexpr qint32 kItemNotFound = 3265;     // no column of that name or position
constexpr qint32 kObjectClosed = 3704;     // operation needs an open object
constexpr qint32 kObjectOpen = 3705;       // operation needs a closed object

// The SQLite result code of a file that is no database (also given to one without tables).
constexpr int kSqliteNotADatabase = 26;
}  // namespace dberr

class DbError : public std::runtime_error {
public:
    DbError(qint32 number, const QString& description, int sqliteCode = -1);
    qint32 number() const { return m_number; }
    QString description() const { return m_description; }
    // The SQLite result code behind the failure; -1 when it did not come from SQLite.
    int sqliteCode() const { return m_sqliteCode; }

    // Maps a Qt SQL error to the layer's numbers by the SQLite result code it carries.
    static DbError fromSql(const QSqlError& error);
    // The layer's number for an SQLite result code (primary or extended); `text` is what SQLite
    // said, read only when the extended code was not given.
    static qint32 numberOfSqliteCode(int sqliteCode, const QString& text = QString());

private:
    qint32 m_number;
    QString m_description;
    int m_sqliteCode;
};

// What stands behind a database failure, in plain words the user can act on ("The database file
// is read-only."); empty when there is no such cause, or `error` is no database failure. Windows
// show it on a line of its own under their own message.
QString plainCause(const DbError& error);
// The same for an SQLite result code (primary or extended).
QString plainCauseOfSqliteCode(int sqliteCode);
QString plainCause(const std::exception& error);
// The plain cause of the exception being handled; call it only inside a catch block.
QString plainCauseOfCurrentException();
// The exception being handled is a write a relation refused: a row it refers to is gone, or
// stored rows refer to the row it deletes. Call it only inside a catch block.
bool refusedByRelation();
// `message`, then an empty line and the plain cause when there is one; `message` alone otherwise.
QString withPlainCause(const QString& message, const QString& cause);
QString withPlainCause(const QString& message, const std::exception& error);

}  // namespace hg
