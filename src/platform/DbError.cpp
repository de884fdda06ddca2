#include "DbError.h"

#include <QSqlError>

namespace hg {

DbError::DbError(qint32 number, const QString& description)
    : std::runtime_error(description.toStdString()), m_number(number), m_description(description)
{
}

DbError DbError::fromSql(const QSqlError& error)
{
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    const int primary = ok ? (code & 0xFF) : -1;
    if (primary == 19 /* SQLITE_CONSTRAINT */) {
        if (code == 787 || text.contains(QLatin1String("FOREIGN KEY"), Qt::CaseInsensitive))
            return DbError(dberr::kIntegrityViolation, text);
        if (code == 2067 || code == 1555 || text.contains(QLatin1String("UNIQUE"), Qt::CaseInsensitive))
            return DbError(dberr::kGeneralFailure, text);
        return DbError(dberr::kIntegrityViolation, text);
    }
    switch (primary) {
    case 5:  // SQLITE_BUSY
    case 6:  // SQLITE_LOCKED
        return DbError(dberr::kBusy, text);
    case 14:  // SQLITE_CANTOPEN
    case 26:  // SQLITE_NOTADB
    case 11:  // SQLITE_CORRUPT
    case 23:  // SQLITE_AUTH
        return DbError(dberr::kGeneralFailure, text);
    default:
        break;
    }
    if (error.type() == QSqlError::ConnectionError) return DbError(dberr::kGeneralFailure, text);
    return DbError(dberr::kCommandError, text.isEmpty() ? QStringLiteral("Database command failed") : text);
}

}  // namespace hg
