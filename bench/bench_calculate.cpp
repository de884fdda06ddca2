// Calculate(0) on a stored draft of a ship with a 1,300-row hydrostatic table, database reads included.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchSurvey.h"
#include "LargeShip.h"
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "clsDraft.h"
#include "clsHydrostaticData.h"
#include "mdlGlobalDeclarations.h"

namespace {

constexpr int kRows = 1300;

struct Survey {
    hg::test::TestDatabase db;
    hg::test::ScriptedMessages messages;
    int shipId = 0;
    int recordId = 1;

    Survey()
    {
        db.openShared();
        const int port = db.addPort(QStringLiteral("Port"));
        shipId = hg::bench::addLargeShip(db, kRows);
        hg::bench::addSurveyRecord(db, shipId, port);
    }

    // Stores one initial draft and fetches it back, as the survey window does.
    std::unique_ptr<hg::clsDraft> storedDraft(bool listCorrected)
    {
        hg::clsDraft d;
        hg::bench::fillDraft(d, 0, shipId, hg::bench::kLargeShipReadings, {2, 3, 25, 26});
        d.setListCorrected(listCorrected);
        // The other argument's run left its draft behind.
        hg::gcnDatabase.execute(QStringLiteral("DELETE FROM DraftDetails"));
        return hg::bench::storeAndFetch(d, shipId, recordId);
    }
};

Survey& survey()
{
    static Survey s;
    return s;
}

void BM_Calculate(benchmark::State& state)
{
    const bool listCorrected = state.range(0) != 0;
    auto draft = survey().storedDraft(listCorrected);
    if (!draft) {
        state.SkipWithError("the draft could not be stored");
        return;
    }
    for (auto _ : state) {
        const qint32 rc = draft->Calculate(0);
        benchmark::DoNotOptimize(rc);
        if (rc != 0) {
            state.SkipWithError("calculation failed");
            break;
        }
    }
    state.SetLabel(listCorrected ? "with list correction" : "without list correction");
}
BENCHMARK(BM_Calculate)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The part of a calculation that reads the table.
void BM_InitHDT(benchmark::State& state)
{
    const int shipId = survey().shipId;
    for (auto _ : state) {
        hg::clsHydrostaticData table;
        benchmark::DoNotOptimize(table.InitHDT(shipId));
    }
}
BENCHMARK(BM_InitHDT)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
