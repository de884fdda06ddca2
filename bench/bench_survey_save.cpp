// Saving, fetching and the daily date list of the loading survey window, on a database of 500
// ships and 5,000 surveys (three drafts with eight deductions each) and one survey with 300
// daily drafts.
#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <benchmark/benchmark.h>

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

struct BigDatabase {
    hg::test::TestDatabase db;
    int port = 0;
    BigDatabase()
    {
        db.openShared();
        port = db.addPort(QStringLiteral("Rotterdam"));
        db.addWorkedExampleShip(QStringLiteral("MV Ship 001"), port);
        QSqlDatabase con = hg::gcnDatabase.database();
        hg::gcnDatabase.beginTrans();
        QSqlQuery q(con);
        q.prepare(QStringLiteral("INSERT INTO Ship (ShipName, LBP, FwdX, MidX, AftX, LightShip, CallSign, PortOfRegistry, "
                                 "OfficialNo, IMONo, Flag) VALUES (?, 120, -2, 0.5, 3, 5000, 'CALL', ?, 1, 1, 'Flag')"));
        for (int s = 2; s <= kShips; ++s) {
            q.addBindValue(QStringLiteral("MV Ship %1").arg(s, 3, 10, QLatin1Char('0')));
            q.addBindValue(port);
            q.exec();
        }
        QSqlQuery survey(con), draft(con), deduction(con);
        survey.prepare(QStringLiteral("INSERT INTO DraftParticulars (RecordID, ShipID, VoyageID, PortID, Cargo, Constant, "
                                      "IsLoading) VALUES (?, ?, ?, ?, 'Wheat', 1000, 1)"));
        draft.prepare(QStringLiteral("INSERT INTO DraftDetails (DraftID, RecordID, SpecificGravity, DraftType, FwdPortDraft, "
                                     "FwdStbdDraft, MidshipPortDraft, MidshipStbdDraft, AftPortDraft, AftStbdDraft, "
                                     "ListCorrected, NetDisplacement, Comments, \"DateTime\") "
                                     "VALUES (?, ?, 1.015, ?, 7.1, 7.14, 7.52, 7.58, 7.96, 8, 0, 15000, '', ?)"));
        deduction.prepare(QStringLiteral("INSERT INTO DeductionTrans (DraftID, ItemID, Quantity) VALUES (?, ?, 10)"));
        const int items[] = {2, 3, 24, 25, 26, 27, 28, 29};
        int draftId = 0;
        const auto addDraft = [&](int record, int type, qint64 stamp) {
            draft.addBindValue(++draftId);
            draft.addBindValue(record);
            draft.addBindValue(type);
            draft.addBindValue(stamp);
            draft.exec();
            for (int item : items) {
                deduction.addBindValue(draftId);
                deduction.addBindValue(item);
                deduction.exec();
            }
        };
        for (int r = 1; r <= kBigSurvey; ++r) {
            survey.addBindValue(r);
            survey.addBindValue((r - 1) % kShips + 1);
            survey.addBindValue(QStringLiteral("V%1").arg(r));
            survey.addBindValue(port);
            survey.exec();
            addDraft(r, 0, 200401010800LL);
            if (r == kBigSurvey) {
                for (int d = 0; d < kBigDailies; ++d)  // a day of the month and an hour apart each
                    addDraft(r, 2, 200400000000LL + (d / 28 + 1) * 1000000LL + (d % 28 + 1) * 10000LL + 1200);
            } else {
                addDraft(r, 2, 200401020800LL);
            }
            addDraft(r, 1, 200401030800LL);
        }
        hg::gcnDatabase.commitTrans();
    }
};

BigDatabase& database()
{
    static BigDatabase big;
    return big;
}

const QString kFetch = QStringLiteral("SELECT * FROM DraftParticulars WHERE ShipID = ? AND VoyageID = ? AND PortID = ? AND IsLoading = ?");

void BM_SaveThreeChangedDrafts(benchmark::State& state)
{
    BigDatabase& big = database();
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
    BigDatabase& big = database();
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
    BigDatabase& big = database();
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
