// Opening a client-side recordset over a large hydrostatic table and filtering it to one ship.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSqlQuery>

#include "Connection.h"
#include "Recordset.h"
#include "TestDatabase.h"

namespace {

constexpr int kShips = 500;
constexpr int kRowsPerShip = 1300;

hg::test::TestDatabase& database()
{
    static hg::test::TestDatabase* db = [] {
        auto* d = new hg::test::TestDatabase;
        hg::Connection c;
        c.open(d->connectionString());
        c.beginTrans();
        QSqlQuery ship(c.database());
        ship.prepare(QStringLiteral("INSERT INTO Ship (ShipID, ShipName, LBP) VALUES (?, ?, 180)"));
        QSqlQuery row(c.database());
        row.prepare(QStringLiteral("INSERT INTO HydrostaticDataTable (ShipID, TMD, Displacement, TPC, MCTC, LCB, LCF, KM, KB) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (int s = 1; s <= kShips; ++s) {
            ship.bindValue(0, s);
            ship.bindValue(1, QStringLiteral("Ship %1").arg(s));
            ship.exec();
            for (int r = 0; r < kRowsPerShip; ++r) {
                const double tmd = 2.0 + r * 0.01;
                const QVariant values[] = {s, tmd, 5000 + r * 25.5, 20 + r * 0.003, 200 + r * 0.1, 1.5, -0.5 + r * 0.001, 9.1, tmd / 2};
                for (int i = 0; i < 9; ++i) row.bindValue(i, values[i]);
                row.exec();
            }
        }
        ship.finish();
        row.finish();
        c.commitTrans();
        return d;
    }();
    return *db;
}

void OpenOrderedByTMD(benchmark::State& state)
{
    hg::Connection c;
    c.open(database().connectionString());
    for (auto _ : state) {
        hg::Recordset rs;
        rs.open(QStringLiteral("SELECT * FROM HydrostaticDataTable ORDER BY TMD"), c);
        benchmark::DoNotOptimize(rs.recordCount());
    }
}
BENCHMARK(OpenOrderedByTMD)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void FilterToOneShip(benchmark::State& state)
{
    hg::Connection c;
    c.open(database().connectionString());
    hg::Recordset rs;
    rs.open(QStringLiteral("SELECT * FROM HydrostaticDataTable ORDER BY TMD"), c);
    int ship = 1;
    for (auto _ : state) {
        rs.setFilter(QStringLiteral("ShipID"), ship);
        benchmark::DoNotOptimize(rs.recordCount());
        ship = ship % kShips + 1;
    }
    if (rs.recordCount() != kRowsPerShip) state.SkipWithError("filter lost rows");
}
BENCHMARK(FilterToOneShip)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
