#include "frmHullGauge.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

#include "SurveyFrames.h"

namespace hg {

frmHullGauge::frmHullGauge(QWidget* parent) : SurveyWindow(parent) { initialize(); }

QWidget* frmHullGauge::buildInitialFrame(QWidget* parent)
{
    QGridLayout* grid = nullptr;
    fmeInitNetDisp = makeFigureFrame(parent, "fmeInitNetDisp", &grid);
    txtInitNetDisp = addFigure(grid, QStringLiteral("Initial Net Displacement"), "txtInitNetDisp", true);
    txtConstant = addFigure(grid, QStringLiteral("Constant"), "txtConstant", true);
    return fmeInitNetDisp;
}

void frmHullGauge::buildDailyFrame(QWidget* frame, QGridLayout* dailyGrid)
{
    Q_UNUSED(frame);
    txtTotCargoOnboard = addFigure(dailyGrid, QStringLiteral("Total Cargo onboard"), "txtTotCargoOnboard", true);
    txtCargoIntendedToLoad = addFigure(dailyGrid, QStringLiteral("Tot. cargo intended to load"), "txtCargoIntendedToLoad", false);
    txtPrevLoadedCargo = addFigure(dailyGrid, QStringLiteral("Prev. loaded cargo@"), "txtPrevLoadedCargo", true);
    txtLastLoadedCargo = addFigure(dailyGrid, QStringLiteral("Cargo loaded since last Draft Survey"), "txtLastLoadedCargo", true);
    txtBalCargoToLoad = addFigure(dailyGrid, QStringLiteral("Balance cargo to load"), "txtBalCargoToLoad", true);
}

QWidget* frmHullGauge::buildFinalFrame(QWidget* parent)
{
    QGridLayout* grid = nullptr;
    fmeFinalNetDisp = makeFigureFrame(parent, "fmeFinalNetDisp", &grid);
    txtFinalNetDisp = addFigure(grid, QStringLiteral("Final Net Displacement"), "txtFinalNetDisp", true);
    txtTotCargoLoaded = addFigure(grid, QStringLiteral("Total Cargo Loaded"), "txtTotCargoLoaded", true);
    return fmeFinalNetDisp;
}

void frmHullGauge::resetKindControls()
{
    chkInitListCorrection->show();
    chkDailyListCorrection->hide();
    chkFinalListCorrection->hide();
    fmeInitNetDisp->show();
}

void frmHullGauge::showKindFrames(int tabIndex)
{
    fmeInitNetDisp->setVisible(tabIndex == kInitialTab);
    fmeDailyDraftResult->setVisible(tabIndex == kDailyTab);
    fmeFinalNetDisp->setVisible(tabIndex == kFinalTab);
}

}  // namespace hg
