#include <QDir>
#include <QImage>

#include "frmShipParticularsFixture.h"

namespace hg::test {
namespace {

// Writes a picture of the window with a ship shown when HG_SCREENSHOT_DIR names a folder.
TEST_F(ShipWindowTest, PictureOfAShownShip)
{
    const QString dir = qEnvironmentVariable("HG_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "HG_SCREENSHOT_DIR not set";
    db.addWorkedExampleShip(QStringLiteral("MV Example"), db.addPort(QStringLiteral("Rotterdam")));
    open();
    sub->adjustSize();
    QApplication::processEvents();
    const QImage picture = sub->grab().toImage();
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(QDir(dir).filePath(QStringLiteral("frmShipParticulars.png"))));
}

}  // namespace
}  // namespace hg::test
