/*
 * Checks where CenterForm puts a window and when it refuses to move one. A plain widget is centred
 * on the available area of the primary screen, while a sub-window is also held within the viewport
 * of its workspace.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

#include "MdiFrame.h"
#include "mdlGlobalDefinitions.h"

TEST(CenterForm, CentresTwipWindowsAndLeavesPixelWindows)
{
    QWidget twips;
    twips.resize(200, 100);
    twips.move(3, 4);
    ASSERT_TRUE(hg::CenterForm(&twips));
    const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
    // Half the screen is rounded first, then half the widget is taken off: an area of 1920 by 1080
    // gives 960 - 100 = 860 and 540 - 50 = 490.
    EXPECT_EQ(twips.pos(), QPoint(static_cast<int>(hg::RoundHalfEven(area.width() / 2.0)) - 100,
                                  static_cast<int>(hg::RoundHalfEven(area.height() / 2.0)) - 50));

    QWidget pixels;
    // With this property set to 3 the call returns false and the widget must stay at 7, 9.
    pixels.setProperty("ScaleMode", 3);
    pixels.move(7, 9);
    EXPECT_FALSE(hg::CenterForm(&pixels));
    EXPECT_EQ(pixels.pos(), QPoint(7, 9));
    EXPECT_FALSE(hg::CenterForm(nullptr));
}

// A sub-window nearly as wide as a workspace narrower than the screen stays inside it; one wider
// than the workspace keeps its left edge in view.
TEST(CenterForm, KeepsASubWindowInsideItsWorkspaceWhereItFits)
{
    const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
    QMdiArea workspace;
    workspace.resize(area.width() - 4, area.height() - 100);
    workspace.show();
    for (const int wider : {-2, 40}) {
        SCOPED_TRACE(wider);
        auto* child = new QWidget;
        QMdiSubWindow* sub = workspace.addSubWindow(child);
        sub->show();
        sub->resize(workspace.viewport()->width() + wider, 200);
        ASSERT_TRUE(hg::CenterForm(child));
        // With a viewport of W - 4 the narrower window is W - 6 wide. Centring it on a screen of
        // width W would put it at 3, but 2 is the furthest it can go and still fit.
        EXPECT_EQ(sub->x(), wider < 0 ? workspace.viewport()->width() - sub->width() : 0);
        EXPECT_LE(sub->y() + sub->height(), workspace.viewport()->height());
        // Removes the sub-window, and the child it owns, before the next width is tried.
        delete sub;
    }
}
