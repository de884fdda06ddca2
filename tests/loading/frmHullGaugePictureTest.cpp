/*
 * Opens the window, fills in the worked example under a made-up ship name and saves what is drawn
 * as a PNG file; without the environment variable the test is skipped.
 */
#include <QDir>
#include <QImage>

#include "DataCombo.h"
#include "SurveyWindowFixture.h"
#include "frmHullGauge.h"

namespace hg::test {
namespace {

using HullGaugePictureTest = SurveyWindowTest<frmHullGauge>;

// Writes a picture of the window when HG_SCREENSHOT_DIR names a folder.
TEST_F(HullGaugePictureTest, PictureOfTheInitialTab)
{
    const QString dir = qEnvironmentVariable("HG_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "HG_SCREENSHOT_DIR not set";
    open();
    child<DataCombo>("dcbShip")->setText(QStringLiteral("MV Example"));
    typeWorkedExample();
    // Lets pending layout and paint events run before the window is grabbed.
    QApplication::processEvents();
    const QImage picture = sub->grab().toImage();
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(QDir(dir).filePath(QStringLiteral("frmHullGauge.png"))));
}

}  // namespace
}  // namespace hg::test
