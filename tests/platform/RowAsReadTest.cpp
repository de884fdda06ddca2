/*
 * Reads rows through a Recordset, changes the table behind it and asks RowAsRead::rowsOnFile
 * whether the same query still gives the same rows. The order of calls matters: the change has to
 * come after the Recordset is opened, or it would be part of what was read. Each case has a
 * database of its own, so no change carries over to the next.
 */
#include <gtest/gtest.h>

#include "Connection.h"
#include "Recordset.h"
#include "RowAsRead.h"
#include "TestDatabase.h"

using namespace hg;
using hg::test::TestDatabase;

namespace {

// The rows a query read are on file as read until another program changes, adds or deletes one.
TEST(RowAsRead, RowsOnFileAsReadInOrderAndValueForValue)
{
    const QString sql = QStringLiteral("SELECT PortID, PortName, City FROM Port WHERE Country = ? ORDER BY PortName");
    const struct {
        const char* change;
        bool asRead;
    } cases[] = {
        {"", true},
        {"UPDATE Port SET City = 'kandla' WHERE PortName = 'Kandla'", false},  // the column may ignore case
        {"UPDATE Port SET City = NULL WHERE PortName = 'Kandla'", false},
        {"UPDATE Port SET PortName = 'Aa' WHERE PortName = 'Mumbai'", false},  // same rows, another order
        {"INSERT INTO Port (PortName, City, Country) VALUES ('Okha', 'Okha', 'India')", false},
        {"DELETE FROM Port WHERE PortName = 'Kandla'", false},
        // Outside what was read.
        {"INSERT INTO Port (PortName, City, Country) VALUES ('Rotterdam', 'Rotterdam', 'Netherlands')", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        TestDatabase db;
        Connection connection;
        connection.open(db.connectionString());
        db.addPort(QStringLiteral("Kandla"), QStringLiteral("Kandla"), QStringLiteral("India"));
        db.addPort(QStringLiteral("Mumbai"), QStringLiteral("Mumbai"), QStringLiteral("India"));
        // A NULL among the rows read makes the unchanged case show that NULL matches NULL.
        db.exec(QStringLiteral("INSERT INTO Port (PortName, City, Country) VALUES ('Pipavav', NULL, 'India')"));
        Recordset read;
        read.open(sql, connection, {QStringLiteral("India")});
        // The empty string stands for no change, so no statement is run for the first case.
        if (*c.change) db.exec(QString::fromLatin1(c.change));
        EXPECT_EQ(RowAsRead::rowsOnFile(connection, sql, {QStringLiteral("India")}, read), c.asRead);
    }
}

TEST(RowAsRead, NoRowsReadMatchNoRowsOnFile)
{
    TestDatabase db;
    Connection connection;
    connection.open(db.connectionString());
    const QString sql = QStringLiteral("SELECT PortID, PortName FROM Port WHERE Country = ?");
    // A Recordset that was never opened counts as one without rows, so it matches as long as the
    // query finds none.
    Recordset notOpen;
    EXPECT_TRUE(RowAsRead::rowsOnFile(connection, sql, {QStringLiteral("India")}, notOpen));
    Recordset none;
    none.open(sql, connection, {QStringLiteral("India")});
    // The port is added after none was opened, so the file now has one row where both Recordsets
    // have zero.
    db.addPort(QStringLiteral("Kandla"), QStringLiteral("Kandla"), QStringLiteral("India"));
    EXPECT_FALSE(RowAsRead::rowsOnFile(connection, sql, {QStringLiteral("India")}, none));
    EXPECT_FALSE(RowAsRead::rowsOnFile(connection, sql, {QStringLiteral("India")}, notOpen));
}

}  // namespace
