#pragma once

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

#include "ScriptedMessages.h"
#include "Settings.h"
#include "TestDatabase.h"
#include "frmMDI.h"
#include "frmTipOfDay.h"
#include "mdlGlobalDeclarations.h"

namespace hg::test {

// Settings and module state as a fresh start finds them.
inline void ResetProgramState()
{
    // ctest runs the test programs side by side: each keeps its settings in a folder of its own.
    static QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings(AppName(), AppName()).remove(QStringLiteral("Options"));
    gintOpenChildren = 0;
}

// Runs `action` once the next modal window's own loop is running.
inline void WhenModalShows(std::function<void(QWidget*)> action)
{
    QTimer::singleShot(0, qApp, [action] { action(QApplication::activeModalWidget()); });
}

inline void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

inline void UnloadMainWindow()
{
    delete frmMDI::instance();
    FlushDeletes();
}

inline frmTipOfDay* OpenTip(frmMDI* frame)
{
    for (QMdiSubWindow* sub : frame->mdiArea()->subWindowList())
        if (auto* tip = qobject_cast<frmTipOfDay*>(sub->widget())) return tip;
    return nullptr;
}

// The real main window, shown and active, on a fresh database holding the worked-example ship,
// with the message double answering; unloaded, with the program's state, after each test.
class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProgramState();
        db.openShared();
        db.addWorkedExampleShip();
        frame = frmMDI::Load();
        frame->show();
        QApplication::setActiveWindow(frame);
    }
    void TearDown() override
    {
        UnloadMainWindow();
        ResetProgramState();
    }

    QAction* item(const QString& name) { return frame->findChild<QAction*>(name); }
    QWidget* active() const
    {
        QMdiSubWindow* sub = frame->mdiArea()->activeSubWindow();
        return sub ? sub->widget() : nullptr;
    }
    void settle()
    {
        QApplication::processEvents();
        FlushDeletes();
    }

    TestDatabase db;
    ScriptedMessages messages;
    frmMDI* frame = nullptr;
};

}  // namespace hg::test
