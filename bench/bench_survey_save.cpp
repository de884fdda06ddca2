// Saving, fetching and the daily date list of each survey window, on a database of 500
// ships and 5,000 surveys (three drafts with eight deductions each) and one survey with 300
// daily drafts.
#include <benchmark/benchmark.h>

#include <array>

#include "BenchDatabase.h"
#include "DataCombo.h"
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "frmHGDispatch.h"
#include "frmHullGauge.h"
#include "mdlGlobalDeclarations.h"

namespace {

constexpr int kShips = 500;
constexpr int kSurveys = 5000;
constexpr int kBigSurvey = kSurveys + 1;
constexpr int kBigDailies = 300;

// The window with its daily date list at hand.
template <class Kind>
class BenchWindow : public Kind {
public:
    using hg::SurveyWindow::InitDateDataCombo;
    bool surveyRowAsRead() const { return this->m_onFile.surveyRowAsRead(this->RecordID()); }
    int dateCount() const { return this->dcbDate->count(); }
    static constexpr bool kLoading = std::is_same_v<Kind, hg::frmHullGauge>;
};

// The database of the window's kind of survey.
template <class Kind>
hg::bench::BenchDatabase& database()
{
    static hg::bench::BenchDatabase big({kShips, 0, kSurveys, kBigDailies, true, !BenchWindow<Kind>::kLoading});
    // Each kind has its database: the shared connection goes to the one asked for.
    if (!hg::gcnDatabase.isOpen() || hg::Connection::dataSourceOf(hg::gcnDatabase.connectionString()) != big.db.path())
        big.db.openShared();
    return big;
}

const QString kFetch = QStringLiteral("SELECT * FROM DraftParticulars WHERE ShipID = ? AND VoyageID = ? AND PortID = ? AND IsLoading = ?");

// Fetches survey `r` of the bench database into the window.
template <class Kind>
void fetchSurvey(BenchWindow<Kind>& window, const hg::bench::BenchDatabase& big, int r)
{
    window.GetDraft(kFetch, {(r - 1) % kShips + 1, QStringLiteral("V%1").arg(r), big.port, BenchWindow<Kind>::kLoading ? 1 : 0});
}

template <class Kind>
std::array<hg::clsDraft*, 3> draftsOf(BenchWindow<Kind>& window)
{
    return {&window.oInitDraft(), &window.oDailyDraft(), &window.oFinalDraft()};
}

template <class Kind>
void BM_SaveThreeChangedDrafts(benchmark::State& state)
{
    hg::bench::BenchDatabase& big = database<Kind>();
    hg::test::ScriptedMessages msgs;
    BenchWindow<Kind> window;
    fetchSurvey(window, big, 1);
    static int n = 0;  // runs go on from the comments stored by the last
    for (auto _ : state) {
        const QString comment = QStringLiteral("check %1").arg(++n);
        for (hg::clsDraft* d : draftsOf(window)) d->setComments(comment);
        if (window.SaveDraft() != 1) state.SkipWithError("save failed");
    }
}
BENCHMARK_TEMPLATE(BM_SaveThreeChangedDrafts, hg::frmHullGauge)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_SaveThreeChangedDrafts, hg::frmHGDispatch)->Unit(benchmark::kMillisecond);

// What a save of the three drafts checks before it writes: the survey row and the three draft
// rows are on file as the window read them (outside the save's transaction, each read locks on its own).
template <class Kind>
void BM_CheckSurveyAsRead(benchmark::State& state)
{
    hg::bench::BenchDatabase& big = database<Kind>();
    hg::test::ScriptedMessages msgs;
    BenchWindow<Kind> window;
    fetchSurvey(window, big, 1);
    for (auto _ : state) {
        bool asRead = window.surveyRowAsRead();
        for (hg::clsDraft* d : draftsOf(window)) asRead = asRead && d->StillOnFile(window.RecordID());
        if (!asRead) state.SkipWithError("survey not as read");
    }
}
BENCHMARK_TEMPLATE(BM_CheckSurveyAsRead, hg::frmHullGauge)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_CheckSurveyAsRead, hg::frmHGDispatch)->Unit(benchmark::kMillisecond);

template <class Kind>
void BM_FetchAndShowSurvey(benchmark::State& state)
{
    hg::bench::BenchDatabase& big = database<Kind>();
    hg::test::ScriptedMessages msgs;
    BenchWindow<Kind> window;
    int r = 0;
    for (auto _ : state) {
        r = r % (kSurveys - 1) + 1;
        fetchSurvey(window, big, r);
        if (window.RecordID() != r) state.SkipWithError("survey not fetched");
    }
}
BENCHMARK_TEMPLATE(BM_FetchAndShowSurvey, hg::frmHullGauge)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_FetchAndShowSurvey, hg::frmHGDispatch)->Unit(benchmark::kMillisecond);

template <class Kind>
void BM_DailyDateListOf300Drafts(benchmark::State& state)
{
    hg::bench::BenchDatabase& big = database<Kind>();
    hg::test::ScriptedMessages msgs;
    BenchWindow<Kind> window;
    fetchSurvey(window, big, kBigSurvey);
    for (auto _ : state) {
        window.InitDateDataCombo();
        if (window.dateCount() != kBigDailies) state.SkipWithError("dates not listed");
    }
}
BENCHMARK_TEMPLATE(BM_DailyDateListOf300Drafts, hg::frmHullGauge)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_DailyDateListOf300Drafts, hg::frmHGDispatch)->Unit(benchmark::kMillisecond);

}  // namespace
