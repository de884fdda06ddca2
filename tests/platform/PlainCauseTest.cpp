#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "Connection.h"
#include "DbError.h"
#include "TestDatabase.h"

using namespace hg;
using hg::test::TestDatabase;

namespace {

const QString kReadOnly = QStringLiteral("The database file is read-only: nothing can be written to it.");
const QString kBusy = QStringLiteral("The database is busy in another program: close it there, or wait, and try again.");
const QString kNotOurs = QStringLiteral("The file is not a HullGaugeVex database.");

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Each failure as the windows meet it, on a real database file.
TEST(PlainCause, NamesWhatStandsBehindARealFailure)
{
    struct Case {
        const char* name;
        std::function<void(TestDatabase&, Connection&, Connection&)> fail;
        QString cause;
    };
    const auto insertPort = [](Connection& c) { c.execute(QStringLiteral("INSERT INTO Port (PortName) VALUES ('P')")); };
    const Case cases[] = {
        {"read-only",
         [&](TestDatabase& db, Connection& c, Connection&) {
             c.open(db.connectionString());
             c.execute(QStringLiteral("PRAGMA query_only = ON"));
             insertPort(c);
         },
         kReadOnly},
        {"written by another connection",
         [&](TestDatabase& db, Connection& c, Connection& other) {
             other.open(db.connectionString());
             other.beginTrans();
             insertPort(other);
             c.open(db.connectionString());
             insertPort(c);
         },
         kBusy},
        {"locked at opening",
         [&](TestDatabase& db, Connection& c, Connection& other) {
             other.open(db.connectionString());
             other.execute(QStringLiteral("BEGIN EXCLUSIVE"));
             c.open(db.connectionString());
         },
         kBusy},
        {"no database",
         [&](TestDatabase& db, Connection& c, Connection&) {
             writeFile(db.folder() + QStringLiteral("/other.dat"), QByteArray("This is a letter, not a database.\n").repeated(200));
             c.open(Connection::connectionStringFor(db.folder() + QStringLiteral("/other.dat")));
         },
         kNotOurs},
        {"empty file",
         [&](TestDatabase& db, Connection& c, Connection&) {
             writeFile(db.folder() + QStringLiteral("/empty.dat"), QByteArray());
             c.open(Connection::connectionStringFor(db.folder() + QStringLiteral("/empty.dat")));
         },
         kNotOurs},
        // A refused unique index is the window's own situation to word: no cause is added.
        {"unique index",
         [&](TestDatabase& db, Connection& c, Connection&) {
             c.open(db.connectionString());
             insertPort(c);
             c.execute(QStringLiteral("INSERT INTO Port (PortID, PortName) VALUES (1, 'Twin')"));
         },
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase db;
        Connection mine, other;
        bool thrown = false;
        try {
            c.fail(db, mine, other);
        } catch (const DbError& e) {
            thrown = true;
            if (c.cause.isEmpty()) EXPECT_EQ(e.number(), dberr::kGeneralFailure);
            EXPECT_EQ(plainCause(e), c.cause);
            const QString expected = c.cause.isEmpty() ? QStringLiteral("Saving failed.")
                                                       : QStringLiteral("Saving failed.\n\n") + c.cause;
            EXPECT_EQ(withPlainCause(QStringLiteral("Saving failed."), e), expected);
            try {
                throw;
            } catch (...) {
                EXPECT_EQ(plainCauseOfCurrentException(), c.cause);
            }
        }
        EXPECT_TRUE(thrown);
        if (other.inTransaction()) other.rollbackTrans();
    }
}

TEST(PlainCause, NoneForWhatIsNoDatabaseFailure)
{
    EXPECT_EQ(plainCause(std::runtime_error("Type mismatch")), QString());
    EXPECT_EQ(plainCause(DbError(dberr::kNoCurrentRecord, QStringLiteral("No current record."))), QString());
    EXPECT_EQ(plainCauseOfCurrentException(), QString());  // outside any handler
    try {
        throw 42;
    } catch (...) {
        EXPECT_EQ(plainCauseOfCurrentException(), QString());
    }
}

}  // namespace
