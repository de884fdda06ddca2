// Opening a client-side recordset over a large hydrostatic table and filtering it to one ship.
#include <benchmark/benchmark.h>

#include "BenchDatabase.h"
#include "Connection.h"
#include "Recordset.h"
#include "TestDatabase.h"

namespace {

constexpr int kShips = 500;
constexpr int kRowsPerShip = 1300;

// Filled on the shared connection; each benchmark reads it through a connection of its own.
hg::test::TestDatabase& database()
{
    static hg::bench::BenchDatabase big({kShips, kRowsPerShip, 0});
    return big.db;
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
