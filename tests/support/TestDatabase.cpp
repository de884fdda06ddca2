/*
 * Builds a fresh SQLite database for each fixture by running the schema scripts, then lets tests
 * add ports and a ship to it. The constructor creates the file through a short-lived Qt connection
 * and then opens the fixture's own connection, which exec and scalar use. The shared gcnDatabase
 * is pointed at the same file when openShared is called, so program code reads the rows the
 * fixture wrote. The destructor closes both connections.
 */
#include "TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <stdexcept>

#include "DbError.h"
#include "mdlGlobalDeclarations.h"

namespace hg::test {

void TestDatabase::createDatabase(const QString& file)
{
    const QDir dir(QStringLiteral(HG_DB_DIR));
    const QStringList scripts = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    const QString name = QStringLiteral("hg_test_create");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (!db.open()) throw std::runtime_error("cannot create test database");
        for (const QString& script : scripts) {
            QFile f(dir.filePath(script));
            if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + script.toStdString());
            QString text = QString::fromUtf8(f.readAll());
            // Comments go before the split, so a semicolon at the end of a comment line cannot cut
            // a statement in two. The pattern does not look at quotes, so scripts must keep a
            // double dash out of string literals.
            text.remove(QRegularExpression(QStringLiteral("--[^\\n]*")));
            // Statements end with a semicolon at the end of a line.
            for (const QString& stmt : text.split(QRegularExpression(QStringLiteral(";\\s*(\\n|$)")), Qt::SkipEmptyParts)) {
                // SkipEmptyParts drops zero-length pieces but keeps those made of blanks or line
                // breaks, such as what remains of a stripped comment.
                if (stmt.trimmed().isEmpty()) continue;
                QSqlQuery q(db);
                if (!q.exec(stmt))
                    throw std::runtime_error((script + QStringLiteral(": ") + q.lastError().text()).toStdString());
            }
        }
        db.close();
    }
    // Qt wants no live handle or query on a connection when it is removed, which is why db and q
    // end with the block above.
    QSqlDatabase::removeDatabase(name);
}

TestDatabase::TestDatabase()
{
    m_path = m_dir.filePath(QStringLiteral("HG.dat"));
    createDatabase(m_path);
    m_connection.open(connectionString());
}

TestDatabase::~TestDatabase()
{
    // Both connections let go of the file before m_dir, destroyed after this body, deletes the
    // folder.
    m_connection.close();
    gcnDatabase.close();
}

void TestDatabase::openShared()
{
    gcnDatabase.close();
    gcnDatabase.open(connectionString());
}

void TestDatabase::exec(const QString& sql, const QVariantList& params) { m_connection.execute(sql, params); }

QVariant TestDatabase::scalar(const QString& sql, const QVariantList& params) { return m_connection.scalar(sql, params); }

int TestDatabase::addPort(const QString& name, const QString& city, const QString& country)
{
    exec(QStringLiteral("INSERT INTO Port (PortName, City, Country) VALUES (?, ?, ?)"), {name, city, country});
    // The highest PortID is the new row's as long as ids rise and nothing else inserts in between.
    return scalar(QStringLiteral("SELECT max(PortID) FROM Port")).toInt();
}

int TestDatabase::addWorkedExampleShip(const QString& name, int portId)
{
    // 0 stands for no port given: the ship then gets a new one, so PortOfRegistry names a real
    // row.
    if (portId == 0) portId = addPort(QStringLiteral("Registry Port"));
    exec(QStringLiteral("INSERT INTO Ship (ShipName, LBP, LOA, Breadth, FwdX, MidX, AftX, LightShip, CallSign, "
                        "PortOfRegistry, OfficialNo, IMONo, Flag, GrossTonnage, NetTonnage, SummerDraft, "
                        "SummerDeadweight) VALUES (?, 120, 128, 20, -2.0, 0.5, 3.0, 5000, 'CALL', ?, 1234567890, "
                        "9876543210, 'Flag', 15000, 8000, 9.5, 25000)"),
         {name, portId});
    const int shipId = scalar(QStringLiteral("SELECT max(ShipID) FROM Ship")).toInt();
    struct Row { double tmd, disp, tpc, mctc, lcf; };
    const Row rows[] = {{7.0, 20000, 24.0, 300, 1.00}, {7.5, 20600, 24.2, 306, 0.80},
                        {8.0, 21210, 24.4, 313, 0.50}, {8.5, 21830, 24.6, 321, 0.10}};
    for (const Row& r : rows)
        exec(QStringLiteral("INSERT INTO HydrostaticDataTable (ShipID, TMD, Displacement, TPC, MCTC, LCB, LCF, KM, KB) "
                            "VALUES (?, ?, ?, ?, ?, 0, ?, 0, 0)"),
             {shipId, r.tmd, r.disp, r.tpc, r.mctc, r.lcf});
    return shipId;
}

}  // namespace hg::test
