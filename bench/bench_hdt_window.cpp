// Opening the hydrostatic table window and switching ship, on a database of 500 ships with
// 1,300 rows each (a table at 1 cm steps).
#include <QApplication>
#include <QComboBox>
#include <benchmark/benchmark.h>

#include "BenchDatabase.h"
#include "BenchWindow.h"
#include "TestDatabase.h"
#include "frmHDT.h"
#include "mdlGlobalDeclarations.h"

namespace {

// Both benchmarks compare a window's row count with kRows, so it must stay the number of rows each
// ship is filled with.
constexpr int kShips = 500;
constexpr int kRows = 1300;

hg::bench::BenchDatabase& database()
{
    // The static is built on the first call and shared by both benchmarks, so the 650,000 rows are
    // written once.
    static hg::bench::BenchDatabase big({kShips, kRows, 0});
    return big;
}

using OpenWindow = hg::bench::OpenWindow<hg::frmHDT>;
constexpr QSize kSize(900, 620);

void BM_OpenWindow(benchmark::State& state)
{
    // Called before any window opens, so that the filling stays out of the timed loop.
    database();
    hg::bench::timeOpening<OpenWindow>(
        state, kSize, [](hg::frmHDT& w) { return w.rowCount() == kRows; }, "first ship's table not shown");
}
BENCHMARK(BM_OpenWindow)->Unit(benchmark::kMillisecond);

void BM_SwitchShip(benchmark::State& state)
{
    database();
    hg::bench::ShownFrame shown;
    OpenWindow open(shown.frame, kSize);
    auto* combo = open.window->findChild<QComboBox*>(QStringLiteral("dcbShipName"));
    int pick = 0;
    for (auto _ : state) {
        // Goes 1, 499, 1 and so on: setting the index it already has would signal no change.
        pick = pick == 1 ? kShips - 1 : 1;
        combo->setCurrentIndex(pick);
        QApplication::processEvents();
        if (open.window->rowCount() != kRows) state.SkipWithError("ship's table not shown");
    }
}
BENCHMARK(BM_SwitchShip)->Unit(benchmark::kMillisecond);

}  // namespace
