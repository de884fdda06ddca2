/*
 * Supplies the discharge-port side of a draft survey window: its figure frames, result captions,
 * calculations and checks, built on SurveyWindow. Net displacements from the drafts are subtracted
 * from one another or from the light ship; the results go into column 1 of fgrdFinalResult, and
 * boxes and later checks read them back from there or from other boxes. Rows 10 and 11 of that
 * grid are reused by the three tabs with different meanings, so a cell only makes sense together
 * with the tab that wrote it. The bill of lading quantity entered on the initial tab also feeds
 * the daily figures, and testShownFigures judges what was last displayed.
 */
#include "frmHGDispatch.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

#include "FlexGrid.h"
#include "LeaveValidation.h"
#include "SurveyFrames.h"

namespace hg {

// initialize() runs in this constructor body, not in the base constructor, so virtual calls made
// during it reach the overrides below.
frmHGDispatch::frmHGDispatch(QWidget* parent) : SurveyWindow(parent) { initialize(); }

QWidget* frmHGDispatch::buildInitialFrame(QWidget* parent)
{
    QGridLayout* grid = nullptr;
    // The frame comes first because it hands back the grid that the boxes are then placed on.
    fmeAssumedConstant = makeFigureFrame(parent, "fmeAssumedConstant", &grid);
    txtAssumedConstant = addFigure(grid, QStringLiteral("Assumed Constant"), "txtAssumedConstant", true);
    txtBLQty = addFigure(grid, QStringLiteral("B/L Qty @ Load Port"), "txtBLQty", false);
    return fmeAssumedConstant;
}

void frmHGDispatch::buildDailyFrame(QWidget* frame, QGridLayout* dailyGrid)
{
    // The daily boxes go straight onto the grid passed in, so the frame itself is not needed here.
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

void frmHGDispatch::showKindFrames(int tabIndex)
{
    // At most one of the three frames is visible; a tab index outside the three hides them all.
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
    // Both boxes must already exist when the handlers are attached, so this has to run after the
    // frames are built.
    LeaveValidation::attach(txtBLQty, [this](bool& cancel) { txtBLQty_Validate(cancel); });
    LeaveValidation::attach(txtCargo, [this](bool& cancel) { txtCargo_Validate(cancel); });
}

void frmHGDispatch::txtBLQty_Validate(bool& cancel)
{
    const OptDecimal quantity = validateNumericInput(
        {txtBLQty, {.lower = Decimal(0), .upper = Decimal(1000000), .lowerAccepted = true, .decimals = 5},
         QStringLiteral("Invalid value for Invalid value for Bill of Lading quantity."),
         QStringLiteral("Invalid value for Bill of Lading quantity."),
         QStringLiteral("Please enter value  greater than 0 and less than 1000000."), QStringLiteral("Please enter numeric value."),
         false},
        cancel);
    // Zero passes the range check but, like a missing value, leaves the assumed constant as it
    // stands.
    if (!quantity || quantity->isZero()) return;
    // On the initial tab this cell holds cargo plus constant. With 31000 in the cell and a
    // quantity of 30500 the assumed constant is 500; a blank or unreadable cell counts as 0 and
    // would give -30500, shown in red.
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

// -- saving, fetching, new, delete, close and daily drafts --

QString frmHGDispatch::checkAfterReadings(const clsDraft& draft) const
{
    // Only a missing net displacement is refused here; a value of zero passes. An empty string
    // means no objection.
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
    // Stays 0 when the earlier draft is the initial one, since nothing had been discharged by
    // then.
    Decimal previous(0);
    if (!initialSelected) {
        const OptDecimal initialNet = m_oInitDraft.NetDisplacement();
        if (!initialNet) return;
        // Discharging makes the ship lighter, so the cargo already out is the initial net minus
        // the earlier net: 42000 - 36000 = 6000. With a total of 15000 in the daily box, 9000 went
        // out since that draft.
        previous = *initialNet - *earlierNet;
    }
    txtPrevDischargedCargo->setText(previous.toString());
    // Without a readable total the "since last" box keeps its text; showDailyFigures computes it
    // again from the previous-cargo box written above.
    if (txtTotCargoDischarged->text().isEmpty()) return;
    const OptDecimal total = Decimal::parse(txtTotCargoDischarged->text());
    if (total) txtLastDischargedCargo->setText((*total - previous).toString());
}

// ---- calculation and display: cargo and constant, cargo discharged and remaining on board -----

namespace {

// Rounded to 5, empty for a blank or zero value.
QString roundedOrEmpty(const OptDecimal& v) { return v && !v->isZero() ? v->round(5).toString() : QString(); }

}  // namespace

void frmHGDispatch::layOutResultRows(int tabIndex)
{
    // These captions stand until the figures are shown: the show methods write their own captions,
    // with slightly different wording, over them.
    switch (tabIndex) {
    case kDailyTab:
        writeResultCaptions(QStringLiteral("Net Displacement"), QStringLiteral("Initial Net Displacement"),
                            QStringLiteral("Total Cargo Discharged"));
        break;
    case kFinalTab:
        writeResultCaptions(QStringLiteral("Final Net Displacement"), QStringLiteral("Initial Displacement"),
                            QStringLiteral("Total Cargo Discharged"));
        break;
    default:
        writeResultCaptions(QStringLiteral("Net Displacement"), QStringLiteral("Light Ship"), QStringLiteral("Cargo + Constant"));
        break;
    }
}

void frmHGDispatch::showSurveyFigures(int tabIndex, const clsDraft& shown)
{
    const OptDecimal net = shown.NetDisplacement();
    switch (tabIndex) {
    case kInitialTab: showInitialFigures(net); break;
    // The daily figures take the net from m_oDailyDraft, so the draft passed in is not used for
    // this tab.
    case kDailyTab: showDailyFigures(); break;
    case kFinalTab: showFinalFigures(net); break;
    default: break;
    }
}

void frmHGDispatch::showInitialFigures(const OptDecimal& net)
{
    writeResultCaptions(QStringLiteral("Net Displacement"), QStringLiteral("LightShip"), QStringLiteral("Cargo + Constant"));
    const OptDecimal lightShip = m_objShip.LightShip();
    // Net 42000 less light ship 11000 gives 31000 for cargo plus constant.
    const OptDecimal cargoAndConstant = difference(net, lightShip);
    fgrdFinalResult->setTextMatrix(10, 1, BlankForZero(lightShip));
    fgrdFinalResult->setTextMatrix(11, 1, BlankForZero(cargoAndConstant));
    if (!fgrdFinalResult->textMatrix(11, 1).isEmpty())
        setCellColor(fgrdFinalResult, 11, 1, figureColor(!cargoAndConstant->isNegative()));
    // Without a bill of lading quantity the constant cannot be split from the cargo, so the
    // assumed constant is left untouched. Otherwise this is the same subtraction as in
    // txtBLQty_Validate, taken from the draft and not from the grid cell.
    if (txtBLQty->text().isEmpty() || boxValue(txtBLQty).isZero()) return;
    txtAssumedConstant->setText(BlankForZero(difference(cargoAndConstant, boxValue(txtBLQty))));
    setForeColor(txtAssumedConstant, figureColor(!boxValue(txtAssumedConstant).isNegative()));
}

void frmHGDispatch::showDailyFigures()
{
    writeResultCaptions(QStringLiteral("Net Displacement"), QStringLiteral("Initial Net Displacement"),
                        QStringLiteral("Total Cargo Discharged"));
    const OptDecimal initialNet = m_oInitDraft.NetDisplacement();
    // Initial minus daily, so cargo taken out counts as positive: 42000 - 30000 = 12000. A
    // negative result means the ship got heavier.
    const OptDecimal discharged = difference(initialNet, m_oDailyDraft.NetDisplacement());
    fgrdFinalResult->setTextMatrix(10, 1, roundedOrEmpty(initialNet));
    fgrdFinalResult->setTextMatrix(11, 1, roundedOrEmpty(discharged));
    // Must follow the write to row 11, because the box is filled from that cell. The sums below
    // therefore work with the figure rounded to 5 places.
    showCargoDischarged(txtTotCargoDischarged);
    txtBLQtyAtLoadPort->setText(txtBLQty->text());
    // With 30500 on the bill and 12000 discharged, 18500 remains. Discharging more than the bill
    // states turns this negative, which testShownFigures reports.
    const Decimal remaining = boxValue(txtBLQty) - boxValue(txtTotCargoDischarged);
    txtTolCargoOnboard->setText(BlankForZero(remaining));
    setForeColor(txtTolCargoOnboard, figureColor(!remaining.isNegative()));
    // The previous-cargo box is not written here; showCargoSinceEarlierDraft fills it.
    if (!txtTotCargoDischarged->text().isEmpty())
        txtLastDischargedCargo->setText((boxValue(txtTotCargoDischarged) - boxValue(txtPrevDischargedCargo)).toString());
}

void frmHGDispatch::showCargoDischarged(QLineEdit* box)
{
    // The cell is the source, so callers write row 11 first. A blank figure clears the box and
    // leaves the colours alone; otherwise cell and box get the same colour.
    box->setText(fgrdFinalResult->textMatrix(11, 1));
    if (box->text().isEmpty()) return;
    const QColor color = figureColor(!negativeFigure(box));
    setCellColor(fgrdFinalResult, 11, 1, color);
    setForeColor(box, color);
}

void frmHGDispatch::showFinalFigures(const OptDecimal& net)
{
    writeResultCaptions(QStringLiteral("Final Net Displacement"), QStringLiteral("Initial Net Displacement"),
                        QStringLiteral("Total Cargo Discharged"));
    // Without a final net displacement neither cargo nor constant can be worked out, so the two
    // cells are blanked and the method stops.
    if (!net || net->isZero()) {
        fgrdFinalResult->setTextMatrix(10, 1, QString());
        fgrdFinalResult->setTextMatrix(11, 1, QString());
        return;
    }
    const OptDecimal initialNet = m_oInitDraft.NetDisplacement();
    fgrdFinalResult->setTextMatrix(10, 1, RoundOrBlank(initialNet, 5));
    fgrdFinalResult->setTextMatrix(11, 1, RoundOrBlank(difference(initialNet, net), 5));
    showCargoDischarged(txtFinTotCargoDis);
    // The ship's constant, known at the final draft of a discharging survey.
    txtConstant->setText(toText(difference(net, rsShip.decimal(QStringLiteral("LightShip")))));
    if (!txtConstant->text().isEmpty()) setForeColor(txtConstant, figureColor(!negativeFigure(txtConstant)));
}

void frmHGDispatch::testShownFigures()
{
    // Only notices are raised and nothing is returned, so implausible figures stay on display. The
    // boxes are read as they stand, so the figures must be shown before this runs. An initial
    // draft gets this net displacement check alone.
    if (!plausibleNetDisplacement(m_ShownNetDisplacement))
        notice(checkInputs(QStringLiteral("Invalid Net Displacement value.")));
    switch (currentDraftType()) {
    case kDaily:
        if (negativeFigure(txtTotCargoDischarged))
            notice(checkInputs(QStringLiteral("Invalid value for Total Cargo Discharged.")));
        // Independent of the check above, so one daily draft can raise both notices. A bill of
        // 10000 against 12000 discharged leaves -2000 and raises only this one.
        if (negativeFigure(txtTolCargoOnboard))
            notice(QStringLiteral("Current value for Total cargo onboard is invalid.\n\nPlease check that B/L quantity is not "
                                  "zero and that value of Total cargo discharged is not greater than B/L quantity."));
        break;
    case kFinal:
        if (negativeFigure(txtFinTotCargoDis))
            notice(checkInputs(QStringLiteral("Current value for Total cargo discharged is invalid.")));
        if (negativeFigure(txtConstant)) notice(checkInputs(QStringLiteral("Current value for Constant is invalid.")));
        break;
    default:
        break;
    }
}

}  // namespace hg
