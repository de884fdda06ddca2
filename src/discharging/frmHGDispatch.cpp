#include "frmHGDispatch.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

#include "FlexGrid.h"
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

// -- saving, fetching, new, delete, close and daily drafts --

QString frmHGDispatch::checkAfterReadings(const clsDraft& draft) const
{
    if (!draft.NetDisplacement()) return QStringLiteral("Invalid value for Net Displacement..!.");
    return {};
}

QVariant frmHGDispatch::constantToStore(bool inserting) const
{
    // The constant is not known until the final draft: the row says so with this value.
    if (inserting || !m_Constant || m_Constant->isZero()) return QVariant::fromValue(Decimal::fromString("99999.9999"));
    return QVariant::fromValue(*m_Constant);
}

void frmHGDispatch::showCargoSinceEarlierDraft(const OptDecimal& earlierNet, bool initialSelected)
{
    // A draft stored without a result gives nothing to measure from.
    if (earlierNet.value_or(Decimal(0)).isZero()) return;
    Decimal previous(0);
    if (!initialSelected) {
        const OptDecimal initialNet = m_oInitDraft.NetDisplacement();
        if (!initialNet) return;
        previous = *initialNet - *earlierNet;
    }
    txtPrevDischargedCargo->setText(previous.toString());
    if (txtTotCargoDischarged->text().isEmpty()) return;
    const OptDecimal total = Decimal::parse(txtTotCargoDischarged->text());
    if (total) txtLastDischargedCargo->setText((*total - previous).toString());
}

}  // namespace hg
