#pragma once

#include <QString>
#include <QtGlobal>
#include <stdexcept>

class QSqlError;

namespace hg {

// Error numbers of the database layer. The general failure is what the callers test for:
// a refused unique index, or a database file that cannot be found or opened.
namespace dberr {
constexpr qint32 kGeneralFailure = static_cast<qint32>(0x80004005u);
constexpr qint32 kIntegrityViolation = static_cast<qint32>(0x80040E2Fu);  // a relation refused the change
constexpr qint32 kCommandError = static_cast<qint32>(0x80040E14u);        // bad statement, missing table
constexpr qint32 kBusy = static_cast<qint32>(0x80040E31u);                // database locked by another user
constexpr qint32 kNoCurrentRecord = 3021;  // at BOF/EOF, or the row was deleted
constexpr qint32 kTransaction = 3034;      // commit/rollback without a transaction, or a nested begin
constexpr qint32 kItemNotFound = 3265;     // no column of that name or position
constexpr qint32 kObjectClosed = 3704;     // operation needs an open object
constexpr qint32 kObjectOpen = 3705;       // operation needs a closed object
}  // namespace dberr

class DbError : public std::runtime_error {
public:
    DbError(qint32 number, const QString& description);
    qint32 number() const { return m_number; }
    QString description() const { return m_description; }

    // Maps a Qt SQL error to the layer's numbers.
    static DbError fromSql(const QSqlError& error);

private:
    qint32 m_number;
    QString m_description;
};

}  // namespace hg
