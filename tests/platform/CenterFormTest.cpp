#include <gtest/gtest.h>

#include <QGuiApplication>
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
    EXPECT_EQ(twips.pos(), QPoint(static_cast<int>(hg::RoundHalfEven(area.width() / 2.0)) - 100,
                                  static_cast<int>(hg::RoundHalfEven(area.height() / 2.0)) - 50));

    QWidget pixels;
    pixels.setProperty("ScaleMode", 3);
    pixels.move(7, 9);
    EXPECT_FALSE(hg::CenterForm(&pixels));
    EXPECT_EQ(pixels.pos(), QPoint(7, 9));
    EXPECT_FALSE(hg::CenterForm(nullptr));
}
