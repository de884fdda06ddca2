// Another program holding the write lock of a database file: it takes the lock, runs one
// statement, says "held", waits the given milliseconds, commits and prints the time of the
// commit (milliseconds since the epoch).
// Usage: hg_hold_and_commit <database file> <milliseconds> <statement>
#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4) return 2;
    int status = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(QString::fromLocal8Bit(argv[1]));
        if (!db.open()) return 3;
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")) || !q.exec(QString::fromLocal8Bit(argv[3]))) return 4;
        std::puts("held");
        std::fflush(stdout);
        QThread::msleep(QString::fromLatin1(argv[2]).toULong());
        if (!q.exec(QStringLiteral("COMMIT"))) status = 5;
        std::printf("%lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
        db.close();
    }
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    return status;
}
