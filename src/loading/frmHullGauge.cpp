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

// -- saving, fetching, new, delete, close and daily drafts --

QString frmHullGauge::checkBeforeReadings(const clsDraft& draft) const
{
    const Decimal constant = m_Constant.value_or(Decimal(0));
    if (constant.isZero()) return QStringLiteral("Value of constant can't be zero.");
    if (!(constant > Decimal(0) && constant < Decimal(100000)))
        return QStringLiteral("Invalid constant value.\n\nPlease check your input values.");
    const OptDecimal net = draft.NetDisplacement();
    if (!net || !(*net > Decimal(0) && *net < Decimal(1000000)))
        return QStringLiteral("Invalid Net Displacement value.\n\nPlease check your input values.");
    return {};
}

void frmHullGauge::showCargoSinceEarlierDraft(const OptDecimal& earlierNet, bool initialSelected)
{
    Q_UNUSED(initialSelected);
    // Only against a daily draft that has a result.
    if (txtTrueMeanDraft->text().isEmpty()) return;
    const Decimal previous =
        earlierNet.value_or(Decimal(0)) - m_objShip.LightShip().value_or(Decimal(0)) - m_Constant.value_or(Decimal(0));
    txtPrevLoadedCargo->setText(previous.toString());
    if (txtTotCargoOnboard->text().isEmpty()) return;
    const OptDecimal total = Decimal::parse(txtTotCargoOnboard->text());
    if (!total) return;
    const Decimal since = *total - previous;
    txtLastLoadedCargo->setText(since.toString());
    setForeColor(txtLastLoadedCargo, since.isNegative() ? QColor(255, 0, 0) : QColor(0, 0, 0));
}

}  // namespace hg
