// Opening the hydrostatic table window and switching ship, on a database of 500 ships with
// 1,300 rows each (a table at 1 cm steps).
#include <QApplication>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QStandardPaths>
#include <benchmark/benchmark.h>
#include <memory>

#include "BenchDatabase.h"
#include "FakeMdiFrame.h"
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "frmHDT.h"
#include "mdlGlobalDeclarations.h"

namespace {

constexpr int kShips = 500;
constexpr int kRows = 1300;

struct BigDatabase {
    hg::test::TestDatabase db;
    BigDatabase() { hg::bench::fillBenchDatabase(db, {kShips, kRows, 0}); }
};

BigDatabase& database()
{
    static BigDatabase big;
    return big;
}

struct OpenWindow {
    hg::test::FakeMdiFrame& frame;
    QMdiSubWindow* sub = nullptr;
    hg::frmHDT* window = nullptr;
    explicit OpenWindow(hg::test::FakeMdiFrame& f) : frame(f)
    {
        ++hg::gintOpenChildren;
        window = new hg::frmHDT;
        sub = frame.mdiArea()->addSubWindow(window);
        sub->resize(900, 620);
        sub->show();
        QApplication::processEvents();
    }
    ~OpenWindow() { delete sub; }
};

void BM_OpenWindow(benchmark::State& state)
{
    database();
    hg::test::ScriptedMessages msgs;
    hg::test::FakeMdiFrame frame;
    frame.mdiArea()->show();
    for (auto _ : state) {
        auto open = std::make_unique<OpenWindow>(frame);
        state.PauseTiming();
        if (open->window->rowCount() != kRows) state.SkipWithError("first ship's table not shown");
        open.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenWindow)->Unit(benchmark::kMillisecond);

void BM_SwitchShip(benchmark::State& state)
{
    database();
    hg::test::ScriptedMessages msgs;
    hg::test::FakeMdiFrame frame;
    frame.mdiArea()->show();
    OpenWindow open(frame);
    auto* combo = open.window->findChild<QComboBox*>(QStringLiteral("dcbShipName"));
    int pick = 0;
    for (auto _ : state) {
        pick = pick == 1 ? kShips - 1 : 1;
        combo->setCurrentIndex(pick);
        QApplication::processEvents();
        if (open.window->rowCount() != kRows) state.SkipWithError("ship's table not shown");
    }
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
