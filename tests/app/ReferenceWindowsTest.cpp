// The data-entry windows inside the real main window: the seams between the two.
#include <QAction>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "DataEntryWindows.h"
#include "ScriptedMessages.h"
#include "TestDatabase.h"

using namespace hg;
using namespace hg::test;

namespace {

class ReferenceWindows : public MainWindowFixture {
protected:
    // Toolbar state as a mask: positions 1, 2, 4, 5, 7, 9 read from the buttons.
    QString toolbar()
    {
        QString mask = QStringLiteral("000000000");
        for (int p : {1, 2, 4, 5, 7, 9})
            if (item(QStringLiteral("tbrMDI(%1)").arg(p))->isEnabled()) mask[p - 1] = QLatin1Char('1');
        return mask;
    }
};

TEST_F(ReferenceWindows, EachWindowDrivesTheToolbarAndTheLastCloseTurnsItOff)
{
    item(QStringLiteral("mnuShipData(5)"))->trigger();
    settle();
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->objectName(), QStringLiteral("frmShipParticulars"));
    EXPECT_TRUE(frame->isToolbarBandVisible());
    EXPECT_EQ(toolbar(), QStringLiteral("110000101"));  // Print and Print Preview: 4, 5 off

    // New from the toolbar reaches the ship window: new mode.
    item(QStringLiteral("tbrMDI(1)"))->trigger();
    settle();
    EXPECT_EQ(toolbar(), QStringLiteral("010000001"));

    item(QStringLiteral("mnuShipData(20)"))->trigger();
    settle();
    EXPECT_EQ(active()->objectName(), QStringLiteral("frmPortMaster"));
    EXPECT_EQ(toolbar(), QStringLiteral("010000001"));

    // Save from the File menu adds the typed port through the window's own data control.
    auto* name = active()->findChild<QLineEdit*>(QStringLiteral("txtPortName"));
    name->setText(QStringLiteral("Kandla"));
    messages.answer(vbYes);
    item(QStringLiteral("mnuFile(4)"))->trigger();
    settle();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Port WHERE PortName = 'Kandla'")).toInt(), 1);

    item(QStringLiteral("mnuShipData(10)"))->trigger();
    settle();
    EXPECT_EQ(active()->objectName(), QStringLiteral("frmHDT"));
    EXPECT_EQ(gintOpenChildren, 3);

    // Print does nothing to windows that offer no RPrint.
    const int before = messages.count();
    item(QStringLiteral("mnuFile(14)"))->trigger();
    EXPECT_EQ(messages.count(), before);

    for (int open = 3; open > 0; --open) {
        item(QStringLiteral("mnuFile(6)"))->trigger();
        settle();
        EXPECT_EQ(gintOpenChildren, open - 1);
    }
    EXPECT_EQ(frame->mdiArea()->subWindowList().size(), 0);
    EXPECT_FALSE(frame->isToolbarBandVisible());
    EXPECT_EQ(toolbar(), QStringLiteral("000000000"));
    EXPECT_FALSE(item(QStringLiteral("mnuFile(4)"))->isEnabled());
    EXPECT_TRUE(item(QStringLiteral("mnuFile(2)"))->isEnabled());
    EXPECT_EQ(frame->statusPanelText(1), QStringLiteral("Press Ctrl-O to open the Open file box"));
}

TEST_F(ReferenceWindows, DeductionItemsOpenThroughTheLauncherCall)
{
    ASSERT_NE(OpenDeductionMaster(), nullptr);
    settle();
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->objectName(), QStringLiteral("frmDeductionMaster"));
    EXPECT_EQ(active()->windowTitle(), QStringLiteral("Deductables Master"));
    EXPECT_EQ(gintOpenChildren, 1);
    item(QStringLiteral("tbrMDI(9)"))->trigger();
    settle();
    EXPECT_EQ(gintOpenChildren, 0);
    EXPECT_EQ(toolbar(), QStringLiteral("000000000"));
}

TEST_F(ReferenceWindows, SurveyWindowsOpenFromTheMenuAndSendTheirMasks)
{
    item(QStringLiteral("mnuHullGauge(5)"))->trigger();
    settle();
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->objectName(), QStringLiteral("frmHullGauge"));
    EXPECT_TRUE(frame->isToolbarBandVisible());
    // An empty survey: everything but Delete.
    EXPECT_EQ(toolbar(), QStringLiteral("010110001"));

    item(QStringLiteral("mnuShipData(20)"))->trigger();
    settle();
    EXPECT_EQ(toolbar(), QStringLiteral("010000001"));
    item(QStringLiteral("mnuHullGauge(10)"))->trigger();
    settle();
    EXPECT_EQ(active()->objectName(), QStringLiteral("frmHGDispatch"));
    EXPECT_EQ(toolbar(), QStringLiteral("010110001"));

    // Closing an untouched survey asks nothing; the last close turns the toolbar off.
    for (int i = 0; i < 3; ++i) {
        item(QStringLiteral("mnuFile(6)"))->trigger();
        settle();
    }
    EXPECT_EQ(frame->ChildCount(), 0);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_FALSE(frame->isToolbarBandVisible());
    EXPECT_EQ(toolbar(), QStringLiteral("000000000"));
}

}  // namespace
