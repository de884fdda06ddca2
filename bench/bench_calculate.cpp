// Calculate(0) on a stored draft of a ship with a 1,300-row hydrostatic table, database reads included.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <memory>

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
        db.exec(QStringLiteral("INSERT INTO DraftParticulars (RecordID, ShipID, VoyageID, PortID, Cargo, Constant, IsLoading) "
                               "VALUES (1, ?, 'V1', ?, 'Coal', 0, 1)"),
                {shipId, port});
    }

    // Stores one initial draft and fetches it back, as the survey window does.
    std::unique_ptr<hg::clsDraft> storedDraft(bool listCorrected)
    {
        hg::clsDraft d;
        d.setDraftType(0);
        d.setShipID(shipId);
        const char* const* r = hg::bench::kLargeShipReadings;
        d.setFwdPort(QString::fromLatin1(r[0]));
        d.setFwdStbd(QString::fromLatin1(r[1]));
        d.setMidPort(QString::fromLatin1(r[2]));
        d.setMidStbd(QString::fromLatin1(r[3]));
        d.setAftPort(QString::fromLatin1(r[4]));
        d.setAftStbd(QString::fromLatin1(r[5]));
        d.setSpecificGravity(QStringLiteral("1.015"));
        d.setListCorrected(listCorrected);
        hg::Recordset& list = d.Deductions();
        for (int item : {2, 3, 25, 26}) {
            list.addNew();
            list.setValue(QStringLiteral("ItemID"), item);
            list.setValue(QStringLiteral("Quantity"), QVariant::fromValue(hg::Decimal(100 + item)));
            list.update();
        }
        if (d.Calculate(0) != 0) return nullptr;
        hg::gcnDatabase.execute(QStringLiteral("DELETE FROM DraftDetails"));
        if (d.SaveDraft(recordId) != 1) return nullptr;
        auto stored = std::make_unique<hg::clsDraft>();
        stored->setDraftType(0);
        stored->setShipID(shipId);
        if (stored->GetDraft(recordId) != 1) return nullptr;
        return stored;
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

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
