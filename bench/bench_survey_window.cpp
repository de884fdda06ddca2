// Opening the loading survey window and switching ship, on a database of 500 ships with 1,300
// hydrostatic rows each and 5,000 stored surveys of three drafts with eight deductions each.
#include <QApplication>
#include <QMdiSubWindow>
#include <QStandardPaths>
#include <benchmark/benchmark.h>
#include <memory>

#include "BenchDatabase.h"
#include "DataCombo.h"
#include "FakeMdiFrame.h"
#include "ScriptedMessages.h"
#include "frmHullGauge.h"

namespace {

constexpr int kShips = 500;

struct BigDatabase {
    hg::test::TestDatabase db;
    BigDatabase() { hg::bench::fillBenchDatabase(db, {kShips, 1300, 5000}); }
};

BigDatabase& database()
{
    static BigDatabase big;
    return big;
}

struct OpenWindow {
    QMdiSubWindow* sub = nullptr;
    hg::frmHullGauge* window = nullptr;
    explicit OpenWindow(hg::test::FakeMdiFrame& frame)
    {
        ++hg::gintOpenChildren;
        window = new hg::frmHullGauge;
        sub = frame.mdiArea()->addSubWindow(window);
        sub->resize(1280, 860);
        sub->show();
        QApplication::processEvents();
    }
    ~OpenWindow()
    {
        // Closing asks nothing of an untouched survey; the sub-window goes with it.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->close();
        QApplication::processEvents();
    }
};

void BM_OpenLoadingWindow(benchmark::State& state)
{
    database();
    hg::test::ScriptedMessages msgs;
    hg::test::FakeMdiFrame frame;
    frame.mdiArea()->show();
    for (auto _ : state) {
        auto open = std::make_unique<OpenWindow>(frame);
        state.PauseTiming();
        if (open->window->findChild<hg::DataCombo*>(QStringLiteral("dcbShip"))->count() != kShips)
            state.SkipWithError("ship list not filled");
        open.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenLoadingWindow)->Unit(benchmark::kMillisecond);

// Picking a ship and leaving the list: the ship is loaded and its hydrostatic table checked.
void BM_SwitchShip(benchmark::State& state)
{
    database();
    hg::test::ScriptedMessages msgs;
    hg::test::FakeMdiFrame frame;
    frame.mdiArea()->show();
    OpenWindow open(frame);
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
    if (msgs.count() != 0) state.SkipWithError("a message was shown");
}
BENCHMARK(BM_SwitchShip)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
