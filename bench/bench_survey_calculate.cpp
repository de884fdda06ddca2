// Calculate pressed in each survey window on a draft of a ship with a 1,300-row hydrostatic
// table, against the engine's Calculate(0) of the same draft alone: the window's copy of the
// form, calculation and display of every grid should cost at most twice the engine's part.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "DataCombo.h"
#include "FakeMdiFrame.h"
#include "FlexGrid.h"
#include "LargeShip.h"
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "frmHGDispatch.h"
#include "frmHullGauge.h"

namespace {

// One survey form filled in and ready to calculate. The members are destroyed in reverse order, so
// the frame goes before the messages and the database; the struct itself deletes neither pointer.
template <class Kind>
struct Window {
    hg::test::TestDatabase db;
    hg::test::ScriptedMessages messages;
    hg::test::FakeMdiFrame frame;
    Kind* form = nullptr;
    QPushButton* calculate = nullptr;

    Window()
    {
        // The shared connection comes first, as addLargeShip writes its rows through it, and the
        // ship is stored before the form that names it opens.
        db.openShared();
        hg::bench::addLargeShip(db, 1300);
        form = frame.template open<Kind>();
        form->template findChild<hg::DataCombo*>(QStringLiteral("dcbShip"))->setText(QStringLiteral("MV Large"));
        form->template findChild<QLineEdit*>(QStringLiteral("txtDensity"))->setText(QStringLiteral("1.015"));
        // The boxes follow the order of kLargeShipReadings, matched by index: i = 2 puts 8.52 in
        // txtMidShipPort.
        const char* boxes[] = {"txtFwdPort", "txtFwdStbd", "txtMidShipPort", "txtMidshipStbd", "txtAftPort", "txtAftStbd"};
        for (int i = 0; i < 6; ++i)
            form->template findChild<QLineEdit*>(QString::fromLatin1(boxes[i]))->setText(QString::fromLatin1(hg::bench::kLargeShipReadings[i]));
        auto* deductions = form->template findChild<hg::FlexGrid*>(QStringLiteral("fgrdDeduction"));
        // Column 1 of the first four rows gets 100, 101, 102 and 103.
        for (int r = 0; r < 4; ++r) deductions->setTextMatrix(r, 1, QString::number(100 + r));
        calculate = form->template findChild<QPushButton*>(QStringLiteral("cmdCalculate"));
        QApplication::processEvents();
    }
};

template <class Kind>
Window<Kind>& window()
{
    // One window per Kind, built on first use and then shared by the window and engine benchmarks
    // of that Kind, so both work on the same form.
    static Window<Kind> w;
    return w;
}

template <class Kind>
void BM_WindowCalculate(benchmark::State& state)
{
    Window<Kind>& w = window<Kind>();
    for (auto _ : state) w.calculate->click();
    // Messages are answered by script and cannot stop the loop, so a failure shows only here,
    // after the timing.
    if (w.messages.count() > 0) state.SkipWithError(w.messages.last().prompt.toStdString().c_str());
}
BENCHMARK_TEMPLATE(BM_WindowCalculate, hg::frmHullGauge)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK_TEMPLATE(BM_WindowCalculate, hg::frmHGDispatch)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

template <class Kind>
void BM_EngineCalculate(benchmark::State& state)
{
    Window<Kind>& w = window<Kind>();
    // One untimed click gives the draft the form's values, so this benchmark also works when it is
    // run alone. The loop then repeats the calculation without the form's copying or display.
    w.calculate->click();
    for (auto _ : state) benchmark::DoNotOptimize(w.form->oInitDraft().Calculate(0));
    if (w.messages.count() > 0) state.SkipWithError(w.messages.last().prompt.toStdString().c_str());
}
BENCHMARK_TEMPLATE(BM_EngineCalculate, hg::frmHullGauge)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK_TEMPLATE(BM_EngineCalculate, hg::frmHGDispatch)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
