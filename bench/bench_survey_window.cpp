// Opening each survey window and switching ship, on a database of 500 ships with 1,300
// hydrostatic rows each and 5,000 stored surveys of three drafts with eight deductions each.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "BenchDatabase.h"
#include "DataCombo.h"
#include "BenchWindow.h"
#include "frmHGDispatch.h"
#include "mdlGlobalDeclarations.h"
#include "frmHullGauge.h"

namespace {

constexpr int kShips = 500;

// The database of the window's kind of survey.
template <class Window>
hg::bench::BenchDatabase& database()
{
    static hg::bench::BenchDatabase big({kShips, 1300, 5000, 0, false, std::is_same_v<Window, hg::frmHGDispatch>});
    // Each kind has its database: the shared connection goes to the one asked for.
    if (!hg::gcnDatabase.isOpen() || hg::Connection::dataSourceOf(hg::gcnDatabase.connectionString()) != big.db.path())
        big.db.openShared();
    return big;
}

template <class Window>
using OpenWindow = hg::bench::OpenWindow<Window, hg::bench::Ending::Close>;
constexpr QSize kSize(1280, 860);

template <class Window>
void BM_OpenWindow(benchmark::State& state)
{
    database<Window>();
    hg::bench::timeOpening<OpenWindow<Window>>(
        state, kSize,
        [](Window& w) { return w.template findChild<hg::DataCombo*>(QStringLiteral("dcbShip"))->count() == kShips; },
        "ship list not filled");
}
BENCHMARK_TEMPLATE(BM_OpenWindow, hg::frmHullGauge)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_OpenWindow, hg::frmHGDispatch)->Unit(benchmark::kMillisecond);

// Picking a ship and leaving the list: the ship is loaded and its hydrostatic table checked.
template <class Window>
void BM_SwitchShip(benchmark::State& state)
{
    database<Window>();
    hg::bench::ShownFrame shown;
    OpenWindow<Window> open(shown.frame, kSize);
    auto* ship = open.window->template findChild<hg::DataCombo*>(QStringLiteral("dcbShip"));
    auto* voyage = open.window->template findChild<hg::DataCombo*>(QStringLiteral("dcbVoyageID"));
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
BENCHMARK_TEMPLATE(BM_SwitchShip, hg::frmHullGauge)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_SwitchShip, hg::frmHGDispatch)->Unit(benchmark::kMillisecond);

}  // namespace
