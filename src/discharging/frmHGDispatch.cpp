#include "frmHGDispatch.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

#include "FlexGrid.h"
#include "LeaveValidation.h"
#include "SurveyFrames.h"

namespace hg {

frmHGDispatch::frmHGDispatch(QWidget* parent) : SurveyWindow(parent) { initialize(); }

QWidget* frmHGDispatch::buildInitialFrame(QWidget* parent)
{
    QGridLayout* grid = nullptr;
    fmeAssumedConstant = makeFigureFrame(parent, "fmeAssumedConstant", &grid);
    txtAssumedConstant = addFigure(grid, QStringLiteral("Assumed Constant"), "txtAssumedConstant", true);
    txtBLQty = addFigure(grid, QStringLiteral("B/L Qty @ Load Port"), "txtBLQty", false);
    return fmeAssumedConstant;
}

void frmHGDispatch::buildDailyFrame(QWidget* frame, QGridLayout* dailyGrid)
{
    Q_UNUSED(frame);
    txtTotCargoDischarged = addFigure(dailyGrid, QStringLiteral("Total Cargo discharged"), "txtTotCargoDischarged", true);
    txtBLQtyAtLoadPort = addFigure(dailyGrid, QStringLiteral("B/L Qty.@Load Port"), "txtBLQtyAtLoadPort", true);
    txtPrevDischargedCargo = addFigure(dailyGrid, QStringLiteral("Prev.disch. cargo@"), "txtPrevDischargedCargo", true);
    txtLastDischargedCargo =
        addFigure(dailyGrid, QStringLiteral("Cargo discharged since last Draft Survey"), "txtLastDischargedCargo", true);
    txtTolCargoOnboard = addFigure(dailyGrid, QStringLiteral("Total Cargo on board"), "txtTolCargoOnboard", true);
}

QWidget* frmHGDispatch::buildFinalFrame(QWidget* parent)
{
    QGridLayout* grid = nullptr;
    fmeConstant = makeFigureFrame(parent, "fmeConstant", &grid);
    txtConstant = addFigure(grid, QStringLiteral("Constant"), "txtConstant", true);
    txtFinTotCargoDis = addFigure(grid, QStringLiteral("Total Cargo Discharged"), "txtFinTotCargoDis", true);
    return fmeConstant;
}

void frmHGDispatch::resetKindControls()
{
    fmeDailyDraftResult->hide();
    fmeConstant->hide();
    fmeAssumedConstant->show();
    fgrdResult->show();
}

void frmHGDispatch::showKindFrames(int tabIndex)
{
    fmeAssumedConstant->setVisible(tabIndex == kInitialTab);
    fmeDailyDraftResult->setVisible(tabIndex == kDailyTab);
    fmeConstant->setVisible(tabIndex == kFinalTab);
}

// ---- draft inputs and validation ----

QString frmHGDispatch::readingRangeLine(const QLineEdit* box) const
{
    if (box == txtMidshipStbd) return QStringLiteral("Please enter value greater than 0 and less than 100.");
    if (box == txtAftStbd) return QStringLiteral("Please enter value  greater than 0 and less 100.");
    return SurveyWindow::readingRangeLine(box);
}

void frmHGDispatch::initKindInputs()
{
    LeaveValidation::attach(txtBLQty, [this](bool& cancel) { txtBLQty_Validate(cancel); });
    LeaveValidation::attach(txtCargo, [this](bool& cancel) { txtCargo_Validate(cancel); });
}

void frmHGDispatch::txtBLQty_Validate(bool& cancel)
{
    const OptDecimal quantity = validateNumericInput(
        {txtBLQty, Decimal(0), true, Decimal(1000000), 5,
         QStringLiteral("Invalid value for Invalid value for Bill of Lading quantity."),
         QStringLiteral("Invalid value for Bill of Lading quantity."),
         QStringLiteral("Please enter value  greater than 0 and less than 1000000."), QStringLiteral("Please enter numeric value."),
         false},
        cancel);
    if (!quantity || quantity->isZero()) return;
    const QString cell = fgrdFinalResult->textMatrix(11, 1);
    const Decimal cargoAndConstant = cell.isEmpty() ? Decimal(0) : Decimal::parse(cell).value_or(Decimal(0));
    const Decimal assumed = cargoAndConstant - *quantity;
    txtAssumedConstant->setText(assumed.toString());
    setForeColor(txtAssumedConstant, assumed.isNegative() ? QColor(255, 0, 0) : QColor(Qt::black));
}

void frmHGDispatch::txtCargo_Validate(bool& cancel)
{
    Q_UNUSED(cancel);
    // Visiting the cargo box counts as a change of the survey header.
    m_IsDirty = true;
}

}  // namespace hg
