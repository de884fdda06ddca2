#include "frmHullGauge.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

#include "LeaveValidation.h"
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

// ---- draft inputs and validation ----

void frmHullGauge::initKindInputs()
{
    LeaveValidation::attach(txtCargoIntendedToLoad, [this](bool& cancel) { txtCargoIntendedToLoad_Validate(cancel); });
}

void frmHullGauge::txtCargoIntendedToLoad_Validate(bool& cancel)
{
    const QString first = QStringLiteral("Invalid value for Cargo intended to load.");
    const OptDecimal planned = validateNumericInput(
        {txtCargoIntendedToLoad, Decimal(0), true, Decimal(1000000), 3, first, first,
         QStringLiteral("Please enter value  greater than 0 and less than 1000000."), QStringLiteral("Please enter numeric value."),
         false},
        cancel);
    if (!planned) return;
    txtBalCargoToLoad->setText(planned->round(3).toString());
    if (txtTotCargoOnboard->text().isEmpty()) return;
    const OptDecimal onboard = Decimal::parse(txtTotCargoOnboard->text());
    if (!onboard) return;
    const Decimal balance = *planned - *onboard;
    txtBalCargoToLoad->setText(balance.toString());
    if (balance.isNegative()) {
        setForeColor(txtBalCargoToLoad, QColor(255, 0, 0));
        notice(QStringLiteral("You have exceeded the quantity of cargo intended to load on ship."));
    } else {
        setForeColor(txtBalCargoToLoad, Qt::black);
    }
}

}  // namespace hg
