#pragma once

#include <QString>
#include <QTemporaryDir>

#include "Connection.h"
#include "QtPrinters.h"

namespace hg::test {

// A fresh database in a temporary folder, built from the files of db/ as scripts/run builds one.
class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();

    QString path() const { return m_path; }
    QString folder() const { return m_dir.path(); }
    QString connectionString() const { return Connection::connectionStringFor(m_path); }

    // Opens the program's shared connection (gcnDatabase) on this database.
    void openShared();

    // Runs one statement on a private connection of the fixture.
    void exec(const QString& sql, const QVariantList& params = {});
    // First column of the first row of a query.
    QVariant scalar(const QString& sql, const QVariantList& params = {});

    // A port; returns its PortID.
    int addPort(const QString& name, const QString& city = QStringLiteral("City"),
                const QString& country = QStringLiteral("Country"));
    // The worked-example ship (LBP 120, FwdX -2.0, MidX 0.5, AftX 3.0, LightShip 5000) with its
    // four hydrostatic rows at 7.0, 7.5, 8.0 and 8.5 m; returns its ShipID.
    int addWorkedExampleShip(const QString& name = QStringLiteral("MV Example"), int portId = 0);

    // Builds a database file from db/*.sql (in file-name order) at `file`.
    static void createDatabase(const QString& file);

private:
    QTemporaryDir m_dir;
    QString m_path;
    Connection m_connection;
};

}  // namespace hg::test
