// Fills the load-port report of a stored survey (initial and final draft) and renders it to a PDF.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <array>

#include "LoadingReportKind.h"
#include "Recordset.h"
#include "Report.h"
#include "ReportChecks.h"
#include "ScriptedMessages.h"
#include "SurveyReportFill.h"
#include "TestDatabase.h"
#include "clsDraft.h"
#include "clsShip.h"
#include "mdlGlobalDeclarations.h"

namespace {

struct StoredSurvey {
    hg::test::TestDatabase db;
    hg::test::ScriptedMessages messages;
    std::unique_ptr<hg::clsShip> ship;
    std::unique_ptr<hg::clsDraft> initial, daily, final;
    hg::Recordset ports;
    QTemporaryDir dir;
    int portId = 0;

    StoredSurvey()
    {
        db.openShared();
        const int shipId = db.addWorkedExampleShip();
        portId = db.addPort(QStringLiteral("Port Hedland"), QStringLiteral("Hedland"), QStringLiteral("Australia"));
        db.exec(QStringLiteral("INSERT INTO DraftParticulars (RecordID, ShipID, VoyageID, PortID, Cargo, Constant, IsLoading) "
                               "VALUES (1, ?, 'V1', ?, 'Coal', 0, 1)"),
                {shipId, portId});
        ship = std::make_unique<hg::clsShip>();
        ship->SetShip(shipId);
        ports.open(QStringLiteral("SELECT * FROM Port"), hg::gcnDatabase);
        initial = stored(shipId, 0, {"7.10", "7.14", "7.52", "7.58", "7.96", "8.00"}, "05-03-2004");
        final = stored(shipId, 1, {"8.00", "8.00", "8.00", "8.00", "8.00", "8.00"}, "07-03-2004");
        daily = std::make_unique<hg::clsDraft>();
    }

    static std::unique_ptr<hg::clsDraft> stored(int shipId, qint16 type, std::array<const char*, 6> r, const char* date)
    {
        hg::clsDraft d;
        d.setDraftType(type);
        d.setShipID(shipId);
        d.setFwdPort(QString::fromLatin1(r[0]));
        d.setFwdStbd(QString::fromLatin1(r[1]));
        d.setMidPort(QString::fromLatin1(r[2]));
        d.setMidStbd(QString::fromLatin1(r[3]));
        d.setAftPort(QString::fromLatin1(r[4]));
        d.setAftStbd(QString::fromLatin1(r[5]));
        d.setSpecificGravity(QStringLiteral("1.015"));
        d.setHGDate(QString::fromLatin1(date));
        d.setHGTime(QStringLiteral("08:00"));
        for (int item : {2, 3, 24, 25, 26}) {
            d.Deductions().addNew();
            d.Deductions().setValue(QStringLiteral("ItemID"), item);
            d.Deductions().setValue(QStringLiteral("Quantity"), QVariant::fromValue(hg::Decimal(100 + item)));
            d.Deductions().update();
        }
        d.Calculate(0);
        d.SaveDraft(1);
        auto back = std::make_unique<hg::clsDraft>();
        back->setDraftType(type);
        back->setShipID(shipId);
        back->GetDraft(1);
        return back;
    }
};

void BM_FillAndRenderLoadPortReportToPdf(benchmark::State& state)
{
    StoredSurvey s;
    const hg::LoadingReportKind kind;
    const QString pdf = s.dir.filePath(QStringLiteral("report.pdf"));
    for (auto _ : state) {
        const hg::SurveyReportValues values{*s.ship, *s.initial, *s.daily, *s.final, s.ports, QStringLiteral("V1"),
                                            QStringLiteral("Port Hedland"), s.portId, QStringLiteral("Coal")};
        const auto report = hg::SurveyReportFill::build(values, kind);
        hg::test::writeReportPdf(*report, pdf);
    }
}
BENCHMARK(BM_FillAndRenderLoadPortReportToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
