#include "frmHullGauge.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

#include "FlexGrid.h"
#include "LeaveValidation.h"
#include "SurveyFrames.h"

namespace hg {

// initialize() is called here because virtual calls made while the base is under construction
// would not reach this class's overrides.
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

void frmHullGauge::showKindFrames(int tabIndex)
{
    // Each frame is tied to one tab index, so at most one of the three shows, and an index outside
    // them hides all three.
    fmeInitNetDisp->setVisible(tabIndex == kInitialTab);
    fmeDailyDraftResult->setVisible(tabIndex == kDailyTab);
    fmeFinalNetDisp->setVisible(tabIndex == kFinalTab);
}

// ---- draft inputs and validation ----

void frmHullGauge::initKindInputs()
{
    // The handler captures this and works on the window's own boxes, so it must not run after the
    // window is gone.
    LeaveValidation::attach(txtCargoIntendedToLoad, [this](bool& cancel) { txtCargoIntendedToLoad_Validate(cancel); });
}

void frmHullGauge::txtCargoIntendedToLoad_Validate(bool& cancel)
{
    const QString first = QStringLiteral("Invalid value for Cargo intended to load.");
    const OptDecimal planned = validateNumericInput(
        {txtCargoIntendedToLoad, {.lower = Decimal(0), .upper = Decimal(1000000), .lowerAccepted = true, .decimals = 3}, first,
         first,
         QStringLiteral("Please enter value  greater than 0 and less than 1000000."), QStringLiteral("Please enter numeric value."),
         false},
        cancel);
    if (!planned) return;
    txtBalCargoToLoad->setText(planned->round(3).toString());
    if (txtTotCargoOnboard->text().isEmpty()) return;
    const OptDecimal onboard = Decimal::parse(txtTotCargoOnboard->text());
    if (onboard) showBalanceToLoad(*planned, *onboard);
}

void frmHullGauge::showBalanceToLoad(const Decimal& planned, const Decimal& onBoard)
{
    // A plan of 50000 with 50200 on board gives -200, which is still shown along with the notice.
    // Loading exactly the plan gives 0 and no notice.
    const Decimal balance = planned - onBoard;
    txtBalCargoToLoad->setText(balance.toString());
    setForeColor(txtBalCargoToLoad, figureColor(!balance.isNegative()));
    if (balance.isNegative()) notice(QStringLiteral("You have exceeded the quantity of cargo intended to load on ship."));
}


// -- saving, fetching, new, delete, close and daily drafts --

QString frmHullGauge::checkBeforeReadings(const clsDraft& draft) const
{
    // A blank constant counts as zero and stops here, so the plausibility test below gets a real
    // value. The first failed check supplies the message; empty text means that all three passed.
    if (m_Constant.value_or(Decimal(0)).isZero()) return QStringLiteral("Value of constant can't be zero.");
    if (!plausibleConstant(m_Constant)) return QStringLiteral("Invalid constant value.\n\nPlease check your input values.");
    if (!plausibleNetDisplacement(draft.NetDisplacement()))
        return QStringLiteral("Invalid Net Displacement value.\n\nPlease check your input values.");
    return {};
}

void frmHullGauge::showCargoSinceEarlierDraft(const OptDecimal& earlierNet, bool initialSelected)
{
    Q_UNUSED(initialSelected);
    // Only against a daily draft that has a result.
    if (txtTrueMeanDraft->text().isEmpty()) return;
    // Cargo at the earlier draft is its displacement without the ship and the constant: 25000 -
    // 8000 - 300 = 16700. Blank values count as zero.
    const Decimal previous =
        earlierNet.value_or(Decimal(0)) - m_objShip.LightShip().value_or(Decimal(0)) - m_Constant.value_or(Decimal(0));
    txtPrevLoadedCargo->setText(previous.toString());
    if (txtTotCargoOnboard->text().isEmpty()) return;
    const OptDecimal total = Decimal::parse(txtTotCargoOnboard->text());
    if (!total) return;
    // The total on board less the earlier cargo: 20000 - 16700 = 3300. A negative result is still
    // written and only changes colour.
    const Decimal since = *total - previous;
    txtLastLoadedCargo->setText(since.toString());
    setForeColor(txtLastLoadedCargo, figureColor(!since.isNegative()));
}

// ---- calculation and display: the constant, the cargo on board and the cargo loaded ----------

void frmHullGauge::layOutResultRows(int tabIndex)
{
    // The final tab compares two displacements, so its captions differ; the other tabs share the
    // light ship and constant captions.
    if (tabIndex == kFinalTab) {
        setCellBold(fgrdFinalResult, 11, 0, false);
        writeResultCaptions(QStringLiteral("Final Net Displacement"), QStringLiteral("Net. Displacement"),
                            QStringLiteral("Total Cargo Loaded"));
    } else {
        writeResultCaptions(QStringLiteral("Net Displacement"), QStringLiteral("Light Ship"), QStringLiteral("Constant"));
    }
}

void frmHullGauge::showSurveyFigures(int tabIndex, const clsDraft& shown)
{
    const OptDecimal net = shown.NetDisplacement();
    setForeColor(txtInitNetDisp, figureColor(plausibleNetDisplacement(net)));
    switch (tabIndex) {
    case kInitialTab: showInitialFigures(net); break;
    case kDailyTab: showDailyFigures(net); break;
    case kFinalTab: showFinalFigures(net); break;
    default: break;
    }
}

void frmHullGauge::showInitialFigures(const OptDecimal& net)
{
    setCellBold(fgrdFinalResult, 9, 0, true);
    writeResultCaptions(QStringLiteral("Net Displacement"), QStringLiteral("LightShip"), QStringLiteral("Constant"));
    const OptDecimal lightShip = m_objShip.LightShip();
    fgrdFinalResult->setTextMatrix(10, 1, toText(lightShip));
    // The constant is what the ship weighs beyond her light ship: 8300 - 8000 = 300. A blank
    // displacement counts as zero here. The result is kept in the member because later checks and
    // the cargo of earlier drafts depend on it.
    m_Constant = difference(net.value_or(Decimal(0)), lightShip);
    const bool plausible = plausibleConstant(m_Constant);
    setCellColor(fgrdFinalResult, 11, 1, figureColor(plausible));
    setForeColor(txtConstant, figureColor(plausible));
    fgrdFinalResult->setTextMatrix(11, 1, toText(m_Constant));
    txtInitNetDisp->setText(toText(net));
    txtConstant->setText(toText(m_Constant));
    // The figures are written before this notice, so the user can see the value it complains
    // about. It starts at exactly 100000.
    if (m_Constant && *m_Constant >= Decimal(100000)) notice(checkInputs(QStringLiteral("Value of constant is too large.")));
}

void frmHullGauge::showDailyFigures(const OptDecimal& net)
{
    setCellBold(fgrdFinalResult, 9, 0, true);
    writeResultCaptions(QStringLiteral("Net Displacement"), QStringLiteral("Light Ship"), QStringLiteral("Constant"));
    const OptDecimal lightShip = m_objShip.LightShip();
    // All that was on board at the initial draft besides the ship herself. It comes from the
    // initial draft and not from the one shown, so it stays the same from one daily draft to the
    // next.
    const OptDecimal initialCargoAndConstant = difference(m_oInitDraft.NetDisplacement(), lightShip);
    fgrdFinalResult->setTextMatrix(10, 1, toText(lightShip));
    fgrdFinalResult->setTextMatrix(11, 1, toText(initialCargoAndConstant));
    // A draft without a result has no cargo to work out, so the two cells just filled are emptied
    // again and the remaining boxes are left alone.
    if (!net || net->isZero()) {
        txtPrevLoadedCargo->clear();
        fgrdFinalResult->setTextMatrix(10, 1, QString());
        fgrdFinalResult->setTextMatrix(11, 1, QString());
        return;
    }
    // With 28000 now, a light ship of 8000 and 8300 at the initial draft, this is 20000 - 300 =
    // 19700. The light ship cancels out, leaving the gain since the initial draft.
    txtTotCargoOnboard->setText(RoundOrBlank(difference(difference(net, lightShip), initialCargoAndConstant), 5));
    // Read back from the box so that the figures below build on the rounded value the user sees.
    const Decimal onBoard = boxValue(txtTotCargoOnboard);
    // Relies on the previous cargo already being in its box; showCargoSinceEarlierDraft is what
    // writes it.
    const Decimal sinceLast = onBoard - boxValue(txtPrevLoadedCargo);
    txtLastLoadedCargo->setText(sinceLast.toString());
    setForeColor(txtLastLoadedCargo, figureColor(!sinceLast.isNegative()));
    setForeColor(txtTotCargoOnboard, figureColor(!onBoard.isNegative()));
    if (onBoard.isNegative()) notice(checkInputs(QStringLiteral("Invalid value of Total Cargo on board.")));
    // The balance has a meaning only once a plan has been entered.
    if (!txtCargoIntendedToLoad->text().isEmpty()) showBalanceToLoad(boxValue(txtCargoIntendedToLoad), onBoard);
}

void frmHullGauge::showFinalFigures(const OptDecimal& net)
{
    setCellBold(fgrdFinalResult, 9, 0, false);
    writeResultCaptions(QStringLiteral("Final Net Displacement"), QStringLiteral("Initial Net Displacement"),
                        QStringLiteral("Total Cargo Loaded"));
    // Stops before the boxes are touched; only the two grid cells are cleared.
    if (!net || net->isZero()) {
        fgrdFinalResult->setTextMatrix(10, 1, QString());
        fgrdFinalResult->setTextMatrix(11, 1, QString());
        return;
    }
    const OptDecimal initialNet = m_oInitDraft.NetDisplacement();
    // Ship and constant are part of both displacements and cancel out, so neither is needed: 30000
    // - 8300 = 21700.
    const OptDecimal loaded = difference(net, initialNet);
    fgrdFinalResult->setTextMatrix(10, 1, RoundOrBlank(initialNet, 5));
    fgrdFinalResult->setTextMatrix(11, 1, RoundOrBlank(loaded, 5));
    setForeColor(txtFinalNetDisp, figureColor(!net->isNegative()));
    // The sign is tested after rounding to five decimals, as in the cell, so the colour goes with
    // the number shown and not with hidden digits.
    const bool negative = loaded && loaded->round(5).isNegative();
    setCellColor(fgrdFinalResult, 11, 1, figureColor(!negative));
    setForeColor(txtTotCargoLoaded, figureColor(!negative));
    txtFinalNetDisp->setText(toText(net));
    // Copied from the grid so that the box and the cell can't disagree.
    txtTotCargoLoaded->setText(fgrdFinalResult->textMatrix(11, 1));
}

void frmHullGauge::testShownFigures()
{
    // A bad displacement ends the test here, since the constant derived from it would only raise a
    // second notice for the same cause.
    if (m_ShownNetDisplacement && !plausibleNetDisplacement(m_ShownNetDisplacement)) {
        notice(checkInputs(QStringLiteral("Invalid Net Displacement value.")));
        return;
    }
    // On the Final tab row 11 is the cargo loaded, not the constant.
    const qint16 type = currentDraftType();
    if (type != kInitial && type != kDaily) return;
    const QString text = fgrdFinalResult->textMatrix(11, 1);
    // The displayed cell replaces the stored constant, so later steps work with what the user
    // sees. An empty cell raises no notice.
    m_Constant = Decimal::parse(text);
    if (!text.isEmpty() && !plausibleConstant(m_Constant))
        notice(checkInputs(QStringLiteral("Invalid constant value.")));
}

}  // namespace hg
