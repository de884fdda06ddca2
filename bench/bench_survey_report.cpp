// Fills the load-port report of a stored survey (initial and final draft) and renders it to a PDF.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "BenchSurvey.h"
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

// The database is declared first and so destroyed last, after the ship, drafts and recordset read
// from it.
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
        // Opened before anything else, since the ports and the stored drafts are read through the
        // shared connection. The survey record must also exist before stored() saves drafts into
        // it.
        db.openShared();
        const int shipId = db.addWorkedExampleShip();
        portId = db.addPort(QStringLiteral("Port Hedland"), QStringLiteral("Hedland"), QStringLiteral("Australia"));
        hg::bench::addSurveyRecord(db, shipId, portId);
        ship = std::make_unique<hg::clsShip>();
        ship->SetShip(shipId);
        ports.open(QStringLiteral("SELECT * FROM Port"), hg::gcnDatabase);
        // The initial draft trims by the stern, with means of 7.12 forward and 7.98 aft, a
        // difference of 0.86; the final one is on an even keel.
        initial = stored(shipId, 0, {"7.10", "7.14", "7.52", "7.58", "7.96", "8.00"}, "05-03-2004");
        final = stored(shipId, 1, {"8.00", "8.00", "8.00", "8.00", "8.00", "8.00"}, "07-03-2004");
        // Never stored or filled: the report's values need a daily draft to refer to even when the
        // survey has none.
        daily = std::make_unique<hg::clsDraft>();
    }

    // Returns the draft as read back from record 1, not the one filled here, or null when a step
    // fails. Date and time are set before the save so that they are stored with it.
    static std::unique_ptr<hg::clsDraft> stored(int shipId, qint16 type, const hg::bench::Readings& r, const char* date)
    {
        hg::clsDraft d;
        hg::bench::fillDraft(d, type, shipId, r, {2, 3, 24, 25, 26});
        d.setHGDate(QString::fromLatin1(date));
        d.setHGTime(QStringLiteral("08:00"));
        return hg::bench::storeAndFetch(d, shipId, 1);
    }
};

void BM_FillAndRenderLoadPortReportToPdf(benchmark::State& state)
{
    // Built outside the loop, so storing the survey is not timed.
    StoredSurvey s;
    if (!s.initial || !s.final) {
        state.SkipWithError("the survey could not be stored");
        return;
    }
    const hg::LoadingReportKind kind;
    const QString pdf = s.dir.filePath(QStringLiteral("report.pdf"));
    // Each pass gathers the values, fills a new report and writes it to the same path; the
    // temporary directory goes with the survey.
    for (auto _ : state) {
        const hg::SurveyReportValues values{*s.ship, *s.initial, *s.daily, *s.final, s.ports, QStringLiteral("V1"),
                                            QStringLiteral("Port Hedland"), s.portId, QStringLiteral("Coal")};
        const auto report = hg::SurveyReportFill::build(values, kind);
        hg::test::writeReportPdf(*report, pdf);
    }
}
BENCHMARK(BM_FillAndRenderLoadPortReportToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
