// Saving, fetching and the daily date list of the loading survey window, on a database of 500
// ships and 5,000 surveys (three drafts with eight deductions each) and one survey with 300
// daily drafts.
#include <benchmark/benchmark.h>

#include "BenchDatabase.h"
#include "DataCombo.h"
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "frmHullGauge.h"
#include "mdlGlobalDeclarations.h"

namespace {

constexpr int kShips = 500;
constexpr int kSurveys = 5000;
constexpr int kBigSurvey = kSurveys + 1;
constexpr int kBigDailies = 300;

// The window with its daily date list at hand.
class BenchWindow : public hg::frmHullGauge {
public:
    using SurveyWindow::InitDateDataCombo;
    int dateCount() const { return dcbDate->count(); }
};

hg::bench::BenchDatabase& database()
{
    static hg::bench::BenchDatabase big({kShips, 0, kSurveys, kBigDailies, true});
    return big;
}

const QString kFetch = QStringLiteral("SELECT * FROM DraftParticulars WHERE ShipID = ? AND VoyageID = ? AND PortID = ? AND IsLoading = ?");

void BM_SaveThreeChangedDrafts(benchmark::State& state)
{
    hg::bench::BenchDatabase& big = database();
    hg::test::ScriptedMessages msgs;
    BenchWindow window;
    window.GetDraft(kFetch, {1, QStringLiteral("V1"), big.port, 1});
    static int n = 0;  // runs go on from the comments stored by the last
    for (auto _ : state) {
        const QString comment = QStringLiteral("check %1").arg(++n);
        for (hg::clsDraft* d : {&window.oInitDraft(), &window.oDailyDraft(), &window.oFinalDraft()}) d->setComments(comment);
        if (window.SaveDraft() != 1) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveThreeChangedDrafts)->Unit(benchmark::kMillisecond);

void BM_FetchAndShowSurvey(benchmark::State& state)
{
    hg::bench::BenchDatabase& big = database();
    hg::test::ScriptedMessages msgs;
    BenchWindow window;
    int r = 0;
    for (auto _ : state) {
        r = r % (kSurveys - 1) + 1;
        window.GetDraft(kFetch, {(r - 1) % kShips + 1, QStringLiteral("V%1").arg(r), big.port, 1});
        if (window.RecordID() != r) state.SkipWithError("survey not fetched");
    }
}
BENCHMARK(BM_FetchAndShowSurvey)->Unit(benchmark::kMillisecond);

void BM_DailyDateListOf300Drafts(benchmark::State& state)
{
    hg::bench::BenchDatabase& big = database();
    hg::test::ScriptedMessages msgs;
    BenchWindow window;
    window.GetDraft(kFetch, {(kBigSurvey - 1) % kShips + 1, QStringLiteral("V%1").arg(kBigSurvey), big.port, 1});
    for (auto _ : state) {
        window.InitDateDataCombo();
        if (window.dateCount() != kBigDailies) state.SkipWithError("dates not listed");
    }
}
BENCHMARK(BM_DailyDateListOf300Drafts)->Unit(benchmark::kMillisecond);

}  // namespace
