// The survey windows inside the real main window: on a 1366 x 768 screen the whole window is in
// view, smaller it scrolls, and at every size each figure box shows the widest figure it can hold.
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTableView>

#include "../survey/SurveyKinds.h"
#include "AppTestSupport.h"

namespace hg::test {
namespace {

// The widest text of each figure box: eight integer digits for a tonnage and a sign, the
// decimals the window shows; drafts and their results lie below 100 m.
QMap<QString, QString> widestFigures()
{
    QMap<QString, QString> widest;
    const QString tonnage = QStringLiteral("-12345678.12345");
    for (const char* name :
         {"txtInitNetDisp", "txtConstant", "txtFinalNetDisp", "txtTotCargoLoaded", "txtTotCargoOnboard",
          "txtCargoIntendedToLoad", "txtPrevLoadedCargo", "txtLastLoadedCargo", "txtBalCargoToLoad", "txtAssumedConstant",
          "txtBLQty", "txtFinTotCargoDis", "txtTotCargoDischarged", "txtBLQtyAtLoadPort", "txtPrevDischargedCargo",
          "txtLastDischargedCargo", "txtTolCargoOnboard"})
        widest[QLatin1String(name)] = tonnage;
    for (const char* name : {"txtFwdMean", "txtMidshipMean", "txtAftMean", "txtFwdCorrection", "txtMidshipCorrection",
                             "txtAftCorrection", "txtFwdTrueDraft", "txtMidshipTrueDraft", "txtAftTrueDraft", "txtTrueTrim"})
        widest[QLatin1String(name)] = QStringLiteral("-88.888");
    widest[QStringLiteral("txtApparentTrim")] = QStringLiteral("-88.8888888");
    widest[QStringLiteral("txtTrueMeanDraft")] = QStringLiteral("-88.88888888");
    widest[QStringLiteral("txtDeflection")] = QStringLiteral("10000.00000");
    for (const char* name : {"txtIpFactor", "txtMCTCPlus50IpFactor", "txtMCTCMinus50IpFactor"})
        widest[QLatin1String(name)] = QStringLiteral("-88.8888888");
    for (const char* name : {"txtIpFactorTPCP", "txtIpFactorTPCS", "txtIpValueTPCP", "txtIpValueTPCS", "txtResultantTPCP",
                             "txtResultantTPCS"})
        widest[QLatin1String(name)] = QStringLiteral("-8888.8888888");
    return widest;
}

// The widest value of each column of the hydrostatic grids: the rows of a table at its widest
// accepted values (a difference of two rows, an interpolated value or its increment is no wider).
struct GridColumns {
    const char* grid;
    QStringList widest;  // from column 1 on
};
const GridColumns kHydrostaticGrids[] = {
    {"fgrdHDT", {"99.9999", "999999.999", "9999.999", "-9999.999", "99999.999", "99999.999"}},
    {"fgrdIpResult", {"999999.99999", "9999.999", "-9999.999", "99999.999", "99999.999"}},
};

// The first and the last character of the text lie inside the box: nothing is cut off.
bool showsWhole(QLineEdit* box)
{
    const int middle = box->height() / 2;
    return box->cursorPositionAt(QPoint(1, middle)) == 0 &&
           box->cursorPositionAt(QPoint(box->width() - 2, middle)) == box->text().size();
}

class SurveyWindowFit : public MainWindowFixture, public ::testing::WithParamInterface<SurveyKindValue> {
protected:
    QWidget* openSurvey()
    {
        frame->findChild<QAction*>(QLatin1String(GetParam().menuCommand))->trigger();
        settle();
        QWidget* survey = active();
        auto* tabs = survey->findChild<QTabBar*>(QStringLiteral("sstHullGauge"));
        // As a survey on file has them.
        tabs->setTabEnabled(1, true);
        tabs->setTabEnabled(2, true);
        return survey;
    }
    QTabBar* tabsOf(QWidget* survey) { return survey->findChild<QTabBar*>(QStringLiteral("sstHullGauge")); }
    bool scrolls() const
    {
        return frame->mdiArea()->horizontalScrollBar()->isVisible() || frame->mdiArea()->verticalScrollBar()->isVisible();
    }
    // Every figure box on show holds its widest figure and shows it whole.
    void expectFiguresWhole(QWidget* survey)
    {
        const QMap<QString, QString> widest = widestFigures();
        int checked = 0;
        for (QLineEdit* box : survey->findChildren<QLineEdit*>()) {
            if (!box->isVisibleTo(survey) || !widest.contains(box->objectName())) continue;
            box->setText(widest.value(box->objectName()));
            settle();
            EXPECT_TRUE(showsWhole(box)) << qPrintable(box->objectName()) << " is " << box->width() << " px wide";
            ++checked;
        }
        EXPECT_GT(checked, 0);
        // A cell shows its text whole when the text and the style's margin on each side fit.
        for (const GridColumns& g : kHydrostaticGrids) {
            auto* grid = survey->findChild<QTableView*>(QLatin1String(g.grid));
            ASSERT_NE(grid, nullptr) << g.grid;
            const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
            for (int c = 0; c < g.widest.size(); ++c)
                EXPECT_GE(grid->columnWidth(c + 1), grid->fontMetrics().horizontalAdvance(g.widest.at(c)) + margin)
                    << g.grid << " column " << c + 1 << " for " << qPrintable(g.widest.at(c));
        }
        // The window is never squeezed below what its layout needs: its controls would overlap.
        EXPECT_GE(survey->width(), survey->minimumSizeHint().width());
        EXPECT_GE(survey->height(), survey->minimumSizeHint().height());
        // No grid's columns reach past what the grid shows.
        for (QTableView* grid : survey->findChildren<QTableView*>()) {
            if (!grid->isVisibleTo(survey)) continue;
            EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width()) << qPrintable(grid->objectName());
        }
    }
};

// The main window at `size` with a survey window of the kind open: on each tab in turn, the
// workspace scrolls or not as `scrolling` says and every figure box shows its widest figure whole.
TEST_P(SurveyWindowFit, AtThirteenSixtySixBySevenSixtyEightEverythingIsInViewSmallerItScrollsAndNoFigureIsCut)
{
    const struct {
        QSize size;
        bool scrolling;
    } sizes[] = {{{1366, 768}, false}, {{1000, 700}, true}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.size.width());
        frame->resize(size.size);
        settle();
        QWidget* survey = openSurvey();
        for (int tab = 0; tab < 3; ++tab) {
            SCOPED_TRACE(tab);
            tabsOf(survey)->setCurrentIndex(tab);
            settle();
            EXPECT_EQ(scrolls(), size.scrolling);
            if (!size.scrolling) {
                EXPECT_TRUE(frame->mdiArea()->viewport()->rect().contains(survey->parentWidget()->geometry()));
            }
            expectFiguresWhole(survey);
        }
        // Opened anew at the next size.
        survey->parentWidget()->close();
        settle();
    }
}

// Writes a picture of the main window with the Daily tab full of eight-digit figures when
// HG_SCREENSHOT_DIR names a folder; maximised on a screen of 1366 x 768 or more, else at that size.
TEST_P(SurveyWindowFit, PictureOfTheDailyTabWithEightDigitFigures)
{
    const QString dir = qEnvironmentVariable("HG_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "HG_SCREENSHOT_DIR not set";
    const QSize screen = frame->screen()->size();
    if (screen.width() >= 1366 && screen.height() >= 768) frame->showMaximized();
    else frame->resize(1366, 768);
    settle();
    QWidget* survey = openSurvey();
    tabsOf(survey)->setCurrentIndex(1);
    settle();
    expectFiguresWhole(survey);
    const QImage picture = frame->grab().toImage();
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(QDir(dir).filePath(survey->objectName() + QStringLiteral("-Daily-1366x768.png"))));
}

INSTANTIATE_TEST_SUITE_P(BothKinds, SurveyWindowFit, ::testing::ValuesIn(kSurveyKindValues), SurveyKindValue::testName);

}  // namespace
}  // namespace hg::test
