/*
 * Brings about real database failures and checks the sentence that tells a user what stands behind
 * them. A table of cases drives the main test: its function provokes one failure on two
 * connections, and the loop compares the error number, the cause, and the message with the cause
 * added. The smaller tests cover result codes that are hard to provoke and exceptions that have no
 * database cause. Number and cause are separate answers, since one number can stand for several
 * causes.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "Connection.h"
#include "DbError.h"
#include "Recordset.h"
#include "TestDatabase.h"

using namespace hg;
using hg::test::TestDatabase;

namespace {

// The full texts are compared, so a change of wording in the program has to be made here too.
const QString kReadOnly = QStringLiteral("The database file is read-only: nothing can be written to it.");
const QString kBusy = QStringLiteral("The database is busy in another program: close it there, or wait, and try again.");
const QString kNotOurs = QStringLiteral("The file is not a HullGaugeVex database.");
const QString kFull = QStringLiteral("The disk that holds the database is full.");
const QString kMoved = QStringLiteral("The database file has been moved, replaced or deleted since it was opened, so nothing "
                                      "can be written where it was. Close HullGaugeVex and start it again once the file is "
                                      "in its place.");

// Returns nothing because ASSERT_TRUE can only be used in a void function. The file is closed when
// f goes out of scope, before the caller opens it as a database.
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
        // Receives the database, the connection that should fail and a second one that can stand
        // in its way. It must end in a DbError; when it returns normally, the case fails.
        std::function<void(TestDatabase&, Connection&, Connection&)> fail;
        QString cause;
        // Only a refused unique index, and a file that cannot be opened, are the general failure.
        qint32 number;
    };
    const auto insertPort = [](Connection& c) { c.execute(QStringLiteral("INSERT INTO Port (PortName) VALUES ('P')")); };
    const Case cases[] = {
        {"read-only",
         [&](TestDatabase& db, Connection& c, Connection&) {
             c.open(db.connectionString());
             // SQLite then refuses writes on this connection as read-only, without any change of
             // file permissions, which would not stop a privileged user.
             c.execute(QStringLiteral("PRAGMA query_only = ON"));
             insertPort(c);
         },
         kReadOnly, dberr::kFileFailure},
        {"disk full",
         [&](TestDatabase& db, Connection& c, Connection&) {
             c.open(db.connectionString());
             Recordset pages;
             pages.open(QStringLiteral("PRAGMA page_count"), c);
             // Caps the file at its present number of pages. The 9000 characters below do not fit
             // into them, so the insert needs a new page and SQLite reports a full disk.
             c.execute(QStringLiteral("PRAGMA max_page_count = %1").arg(pages.value(0).toInt()));
             c.execute(QStringLiteral("INSERT INTO Port (PortName, City) VALUES ('P', ?)"), {QString(9000, QLatin1Char('x'))});
         },
         kFull, dberr::kFileFailure},
        {"moved while open",
         [&](TestDatabase& db, Connection& c, Connection&) {
             c.open(db.connectionString());
             // If the rename fails, the assertion leaves only this function; the loop then reports
             // the case because nothing was thrown.
             ASSERT_TRUE(QFile::rename(db.path(), db.path() + QStringLiteral(".moved")));
             insertPort(c);
         },
         kMoved, dberr::kFileFailure},
        {"deleted while open",
         [&](TestDatabase& db, Connection& c, Connection&) {
             c.open(db.connectionString());
             ASSERT_TRUE(QFile::remove(db.path()));
             insertPort(c);
         },
         kMoved, dberr::kFileFailure},
        {"replaced while open",
         [&](TestDatabase& db, Connection& c, Connection&) {
             c.open(db.connectionString());
             // The file put in place has the same path and content but is another file, so a check
             // that the path exists would not notice the change.
             ASSERT_TRUE(QFile::copy(db.path(), db.path() + QStringLiteral(".copy")));
             ASSERT_TRUE(QFile::remove(db.path()));
             ASSERT_TRUE(QFile::rename(db.path() + QStringLiteral(".copy"), db.path()));
             insertPort(c);
         },
         kMoved, dberr::kFileFailure},
        {"written by another connection",
         [&](TestDatabase& db, Connection& c, Connection& other) {
             other.open(db.connectionString());
             // The uncommitted insert holds the write lock. Opening and reading are still
             // possible, so the second connection fails only at its own insert.
             other.beginTrans();
             insertPort(other);
             c.open(db.connectionString());
             insertPort(c);
         },
         kBusy, dberr::kBusy},
        // The driver's own commit would drop the cause.
        {"commit refused while another program reads",
         [&](TestDatabase& db, Connection& c, Connection& other) {
             c.open(db.connectionString());
             other.open(db.connectionString());
             other.beginTrans();
             Recordset read;
             // The read inside an open transaction keeps a shared lock. The other connection can
             // still make its insert, but the commit needs the file to itself and is refused.
             read.open(QStringLiteral("SELECT * FROM Ship"), other);
             c.beginTrans();
             insertPort(c);
             c.commitTrans();
         },
         kBusy, dberr::kBusy},
        {"locked at opening",
         [&](TestDatabase& db, Connection& c, Connection& other) {
             other.open(db.connectionString());
             // An exclusive lock also shuts out readers, so the opening itself fails. The number
             // is then that of a failed opening, while the cause still says busy.
             other.execute(QStringLiteral("BEGIN EXCLUSIVE"));
             c.open(db.connectionString());
         },
         kBusy, dberr::kGeneralFailure},
        {"no database",
         [&](TestDatabase& db, Connection& c, Connection&) {
             // Long enough to hold a full database header, so the refusal comes from the content
             // and not from the size; the empty file is a case of its own.
             writeFile(db.folder() + QStringLiteral("/other.dat"), QByteArray("This is a letter, not a database.\n").repeated(200));
             c.open(Connection::connectionStringFor(db.folder() + QStringLiteral("/other.dat")));
         },
         kNotOurs, dberr::kGeneralFailure},
        {"empty file",
         [&](TestDatabase& db, Connection& c, Connection&) {
             writeFile(db.folder() + QStringLiteral("/empty.dat"), QByteArray());
             c.open(Connection::connectionStringFor(db.folder() + QStringLiteral("/empty.dat")));
         },
         kNotOurs, dberr::kGeneralFailure},
        // A refused unique index is the window's own situation to word: no cause is added.
        {"unique index",
         [&](TestDatabase& db, Connection& c, Connection&) {
             c.open(db.connectionString());
             insertPort(c);
             // The first port of a new database has the id 1, so this key is taken. The number
             // equals that of a file that cannot be opened, which shows that the cause cannot be
             // worked out from the number alone.
             c.execute(QStringLiteral("INSERT INTO Port (PortID, PortName) VALUES (1, 'Twin')"));
         },
         QString(), dberr::kGeneralFailure},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase db;
        // Declared after the database, so both connections are closed before it is torn down.
        Connection mine, other;
        bool thrown = false;
        try {
            c.fail(db, mine, other);
        } catch (const DbError& e) {
            thrown = true;
            EXPECT_EQ(e.number(), c.number);
            EXPECT_EQ(plainCause(e), c.cause);
            const QString expected = c.cause.isEmpty() ? QStringLiteral("Saving failed.")
                                                       : QStringLiteral("Saving failed.\n\n") + c.cause;
            EXPECT_EQ(withPlainCause(QStringLiteral("Saving failed."), e), expected);
            try {
                // Throws the same exception again, so that the inner handler meets it without
                // knowing its type, as a general handler would.
                throw;
            } catch (...) {
                EXPECT_EQ(plainCauseOfCurrentException(), c.cause);
            }
        }
        // The checks above sit in the handler and would be passed over in silence if nothing were
        // thrown.
        EXPECT_TRUE(thrown);
        // Several cases leave a transaction open on purpose. It is ended here so that its locks
        // are gone before the database is removed.
        if (other.inTransaction()) other.rollbackTrans();
        if (mine.inTransaction()) mine.rollbackTrans();
    }
}

// Causes a test cannot bring about for a user who may write anywhere.
TEST(PlainCause, NamesAFolderWhereNoJournalCanBeMade)
{
    // An extended SQLite code carries the primary one in its low byte: 1544 is 6 * 256 + 8. The
    // full code has to be looked at before the low byte, or this case would get the read-only text
    // checked next.
    EXPECT_EQ(plainCauseOfSqliteCode(1544),  // SQLITE_READONLY_DIRECTORY
              "The folder that holds the database file is not writable, so no change can be stored: check the "
              "permissions of the folder.");
    EXPECT_EQ(plainCauseOfSqliteCode(8), kReadOnly);
}

TEST(PlainCause, NoneForWhatIsNoDatabaseFailure)
{
    EXPECT_EQ(plainCause(std::runtime_error("Type mismatch")), QString());
    // A DbError raised for wrong use of a recordset has no failure of the database behind it, so
    // the type alone does not bring a cause.
    EXPECT_EQ(plainCause(DbError(dberr::kNoCurrentRecord, QStringLiteral("No current record."))), QString());
    EXPECT_EQ(plainCauseOfCurrentException(), QString());  // outside any handler
    try {
        // An int is no std::exception; the function must cope with it and give an empty text.
        throw 42;
    } catch (...) {
        EXPECT_EQ(plainCauseOfCurrentException(), QString());
    }
}

}  // namespace
