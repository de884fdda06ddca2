#pragma once

// The window benchmarks' frame and their windows opened in a sub-window of it.
#include <QApplication>
#include <QMdiSubWindow>
#include <QSize>
#include <benchmark/benchmark.h>
#include <memory>

#include "FakeMdiFrame.h"
#include "ScriptedMessages.h"
#include "mdlGlobalDeclarations.h"

namespace hg::bench {

// Messages answered by script and a frame whose area is on screen.
struct ShownFrame {
    test::ScriptedMessages msgs;
    test::FakeMdiFrame frame;
    ShownFrame() { frame.mdiArea()->show(); }
};

// How an open window goes: its sub-window deleted outright, or closed as the user closes it.
enum class Ending { Delete, Close };

// A window counted, shown at `size` in a sub-window of the frame and laid out, as the opener does.
template <typename Window, Ending ending = Ending::Delete>
struct OpenWindow {
    QMdiSubWindow* sub = nullptr;
    Window* window = nullptr;
    OpenWindow(test::FakeMdiFrame& frame, QSize size)
    {
        ++gintOpenChildren;
        window = new Window;
        sub = frame.mdiArea()->addSubWindow(window);
        sub->resize(size);
        sub->show();
        QApplication::processEvents();
    }
    ~OpenWindow()
    {
        if constexpr (ending == Ending::Delete) {
            delete sub;
        } else {
            // Closing asks nothing of an untouched window; the sub-window goes with it.
            sub->setAttribute(Qt::WA_DeleteOnClose);
            sub->close();
            QApplication::processEvents();
        }
    }
    OpenWindow(const OpenWindow&) = delete;
    OpenWindow& operator=(const OpenWindow&) = delete;
};

// Times opening the window; the check of what it shows and its closing are left out of the time.
template <typename Open, typename Check>
void timeOpening(benchmark::State& state, QSize size, Check shows, const char* failure)
{
    ShownFrame shown;
    for (auto _ : state) {
        auto open = std::make_unique<Open>(shown.frame, size);
        state.PauseTiming();
        if (!shows(*open->window)) state.SkipWithError(failure);
        open.reset();
        state.ResumeTiming();
    }
}

}  // namespace hg::bench
