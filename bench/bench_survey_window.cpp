// Opening the loading survey window and switching ship, on a database of 500 ships with 1,300
// hydrostatic rows each and 5,000 stored surveys of three drafts with eight deductions each.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "BenchDatabase.h"
#include "DataCombo.h"
#include "BenchWindow.h"
#include "frmHullGauge.h"

namespace {

constexpr int kShips = 500;

hg::bench::BenchDatabase& database()
{
    static hg::bench::BenchDatabase big({kShips, 1300, 5000});
    return big;
}

using OpenWindow = hg::bench::OpenWindow<hg::frmHullGauge, hg::bench::Ending::Close>;
constexpr QSize kSize(1280, 860);

void BM_OpenLoadingWindow(benchmark::State& state)
{
    database();
    hg::bench::timeOpening<OpenWindow>(
        state, kSize,
        [](hg::frmHullGauge& w) { return w.findChild<hg::DataCombo*>(QStringLiteral("dcbShip"))->count() == kShips; },
        "ship list not filled");
}
BENCHMARK(BM_OpenLoadingWindow)->Unit(benchmark::kMillisecond);

// Picking a ship and leaving the list: the ship is loaded and its hydrostatic table checked.
void BM_SwitchShip(benchmark::State& state)
{
    database();
    hg::bench::ShownFrame shown;
    OpenWindow open(shown.frame, kSize);
    auto* ship = open.window->findChild<hg::DataCombo*>(QStringLiteral("dcbShip"));
    auto* voyage = open.window->findChild<hg::DataCombo*>(QStringLiteral("dcbVoyageID"));
    int pick = 0;
    for (auto _ : state) {
        pick = pick == 1 ? kShips : 1;
        ship->setFocus();
        ship->setText(hg::bench::benchShipName(pick));
        voyage->setFocus();
        QApplication::processEvents();
        if (open.window->objShip().ShipName() != hg::bench::benchShipName(pick)) state.SkipWithError("ship not loaded");
    }
    if (shown.msgs.count() != 0) state.SkipWithError("a message was shown");
}
BENCHMARK(BM_SwitchShip)->Unit(benchmark::kMillisecond);

}  // namespace
