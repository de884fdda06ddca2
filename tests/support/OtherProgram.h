#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

namespace hg::test {

// Another program's own connection to a database file, to hold its locks while a window saves.
// Closing it (or its end) lets go of them.
class OtherProgram {
public:
    explicit OtherProgram(const QString& file)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        db.setDatabaseName(file);
        db.open();
    }
    ~OtherProgram() { close(); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // Runs a statement (a query's first row is read); empty when it ran, else the refusal.
    QString exec(const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(kName, false));
        if (!q.exec(sql)) return q.lastError().text().isEmpty() ? QStringLiteral("refused") : q.lastError().text();
        if (q.isSelect()) q.next();
        return QString();
    }

    void close()
    {
        if (!QSqlDatabase::contains(kName)) return;
        QSqlDatabase::database(kName, false).close();
        QSqlDatabase::removeDatabase(kName);
    }

private:
    inline static const QString kName = QStringLiteral("other_program");
};

}  // namespace hg::test
