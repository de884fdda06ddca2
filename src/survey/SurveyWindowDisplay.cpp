// The display of one draft in the grids and boxes of a survey window.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "FlexGrid.h"
#include "MsgBox.h"
#include "SourceFailure.h"
#include "SurveyWindow.h"
#include "mdlGlobalDeclarations.h"

namespace hg {

namespace {

constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// Empties every cell, captions included, and drops the cells' colours and bold fonts.
void clearGrid(FlexGrid* grid)
{
    // The size is read from the grid on each pass, so whatever rows and columns it has now are
    // emptied, and neither count changes.
    for (int r = 0; r < grid->rows(); ++r)
        for (int c = 0; c < grid->cols(); ++c) {
            QTableWidgetItem* item = grid->item(r, c);
            // A cell that was never written has no item and so has nothing to empty.
            if (!item) continue;
            item->setText(QString());
            // An invalid QVariant unsets the role instead of storing a colour, so the cell falls
            // back to the table's default. The font below is dropped in the same way.
            item->setData(Qt::ForegroundRole, QVariant());
            item->setData(Qt::FontRole, QVariant());
        }
}

// The length of the list decides how many cells are written: six texts from column 1 fill columns
// 1 to 6 and leave column 0 alone.
void writeRow(FlexGrid* grid, int row, int firstCol, const QStringList& texts)
{
    for (int i = 0; i < texts.size(); ++i) grid->setTextMatrix(row, firstCol + i, texts.at(i));
}

void writeColumn(FlexGrid* grid, int col, const QStringList& texts)
{
    for (int i = 0; i < texts.size(); ++i) grid->setTextMatrix(i, col, texts.at(i));
}

// An engine array into the grid, its cell (i, j) at (i + firstRow, j + firstCol).
template <class Array>
void writeArray(FlexGrid* grid, const Array& values, int firstRow, int firstCol)
{
    // The offsets leave room for captions: with both at 1, element (0, 0) lands in cell (1, 1),
    // below the caption row and right of the caption column. The inner length is taken from each
    // row of the array.
    for (size_t i = 0; i < values.size(); ++i)
        for (size_t j = 0; j < values[i].size(); ++j)
            grid->setTextMatrix(static_cast<int>(i) + firstRow, static_cast<int>(j) + firstCol, toText(values[i][j]));
}

void alignAllRight(FlexGrid* grid)
{
    for (int c = 0; c < grid->cols(); ++c) grid->setColAlignment(c, kRight);
}

}  // namespace

// The colour call takes no position and works on the grid's current cell, so that cell has to be
// moved first. It is not moved back: a caller that relies on the current cell must set it again.
void SurveyWindow::setCellColor(FlexGrid* grid, int row, int col, const QColor& color)
{
    grid->setCell(row, col);
    grid->setCellForeColor(color);
}

void SurveyWindow::setCellBold(FlexGrid* grid, int row, int col, bool bold)
{
    grid->setCell(row, col);
    grid->setCellFontBold(bold);
}

// Black is also the colour clearFiguresOnShow puts back, so a figure marked red for one draft does
// not pass its colour to the next.
QColor SurveyWindow::figureColor(bool plausible) { return plausible ? QColor(0, 0, 0) : QColor(255, 0, 0); }

// Both ends are excluded, so 0 and 1000000 fail. An absent value fails too, which gives its blank
// cell the red colour.
bool SurveyWindow::plausibleNetDisplacement(const OptDecimal& value)
{
    return value && *value > Decimal(0) && *value < Decimal(1000000);
}

// The same test with a lower ceiling: 99999.9 passes, while 0, 100000, a negative constant and an
// absent one fail.
bool SurveyWindow::plausibleConstant(const OptDecimal& value)
{
    return value && *value > Decimal(0) && *value < Decimal(100000);
}

// Zero and absent look the same in the box, and ValidInputs then takes either for a missing entry.
// RoundOrBlank differs: it blanks only an absent value and shows a zero as a figure.
QString SurveyWindow::BlankForZero(const OptDecimal& value)
{
    return value && !value->isZero() ? value->toString() : QString();
}

// A blank box, or one holding only spaces, counts as 0. Other text that does not parse throws a
// DecimalError, so a caller has to be ready for it.
Decimal SurveyWindow::boxValue(const QLineEdit* box)
{
    const QString text = box->text().trimmed();
    if (text.isEmpty()) return Decimal(0);
    const auto value = Decimal::parse(text);
    if (!value) throw DecimalError(DecimalError::Kind::NotANumber, "Type mismatch");
    return *value;
}

// The empty test comes first and settles the answer without parsing. Text that is not a number
// still throws, through boxValue.
bool SurveyWindow::negativeFigure(const QLineEdit* box) { return !box->text().isEmpty() && boxValue(box).isNegative(); }

// InitializeAllGrids writes the captions of rows 0 to 8 itself; the wording of these three rows is
// left to the caller.
void SurveyWindow::writeResultCaptions(const QString& row9, const QString& row10, const QString& row11)
{
    fgrdFinalResult->setTextMatrix(9, 0, row9);
    fgrdFinalResult->setTextMatrix(10, 0, row10);
    fgrdFinalResult->setTextMatrix(11, 0, row11);
}

// Without reload the deduction grid and its item list stay as they are. A failure is reported here
// and goes no further, so a caller such as showDraft carries on with its next step.
void SurveyWindow::InitializeAllGrids(bool reload)
{
    try {
        clearGrid(fgrdHDT);
        writeRow(fgrdHDT, 0, 1,
                 {QStringLiteral("Hyd. Draft"), QStringLiteral("Displacement"), QStringLiteral("TPC"), QStringLiteral("LCF"),
                  QStringLiteral("MCTC+50"), QStringLiteral("MCTC-50")});
        writeColumn(fgrdHDT, 0, {QString(), QStringLiteral("Below"), QStringLiteral("Above"), QStringLiteral("Difference")});
        alignAllRight(fgrdHDT);

        clearGrid(fgrdFinalResult);
        writeColumn(fgrdFinalResult, 0,
                    {QStringLiteral("Displacement@TMD"), QStringLiteral("First Trim Correction"),
                     QStringLiteral("Second Trim Correction"), QStringLiteral("Total Trim Correction"),
                     QStringLiteral("List Correction"), QStringLiteral("Displacement@even keel"),
                     QStringLiteral("Density Correction"), QStringLiteral("True Displacement"),
                     QStringLiteral("Total Deductibles")});
        // clearGrid has just dropped the bold fonts, so they are set again after every clearing.
        setCellBold(fgrdFinalResult, 0, 0, true);
        setCellBold(fgrdFinalResult, 9, 0, true);
        setCellBold(fgrdFinalResult, 11, 0, true);
        layOutResultRows(currentTab());

        clearGrid(fgrdIpResult);
        writeColumn(fgrdIpResult, 0, {QStringLiteral("Interpolated Values"), QStringLiteral("Result")});
        clearGrid(fgrdResult);
        writeColumn(fgrdResult, 0,
                    {QStringLiteral("TPC"), QStringLiteral("LCF"), QStringLiteral("MCTC+50"), QStringLiteral("MCTC-50"),
                     QStringLiteral("dMCTC")});

        if (reload) {
            // The item list is read afresh and then stays open, because FillDeductionGrid searches
            // it and takes grid rows from its record positions.
            if (rsDeductionMaster.isOpen()) rsDeductionMaster.close();
            rsDeductionMaster.open(QStringLiteral("SELECT ItemID, ItemName FROM DeductionMaster"), gcnDatabase);
            if (rsDeductionMaster.recordCount() == 0) {
                fgrdDeduction->hide();
                // This early return skips the call at the end of the try block, so the
                // list-correction panel is emptied here as well.
                ClearListCorrectionPanel();
                return;
            }
            fgrdDeduction->clearCells();
            // One row for each item, in record order: the first record goes to row 0, the second
            // to row 1. FillDeductionGrid depends on this match.
            fgrdDeduction->setRows(rsDeductionMaster.recordCount());
            int row = 0;
            for (rsDeductionMaster.moveFirst(); !rsDeductionMaster.eof(); rsDeductionMaster.moveNext())
                fgrdDeduction->setTextMatrix(row++, 0, rsDeductionMaster.text(QStringLiteral("ItemName")));
            txtGridTextbox->clear();
            layGridEditor();
        }
        ClearListCorrectionPanel();
    } catch (const std::exception& e) {
        ShowSourceFailure(e, QStringLiteral("frmHullGauge::InitializeAllGrids"));
    }
}

// Both successful ways out of InitializeAllGrids end here, and clearFiguresOnShow leaves these six
// boxes out of a partial clearing because of it.
void SurveyWindow::ClearListCorrectionPanel()
{
    for (QLineEdit* box : {txtIpFactorTPCP, txtIpFactorTPCS, txtIpValueTPCP, txtIpValueTPCS, txtResultantTPCP, txtResultantTPCS})
        box->clear();
    clearGrid(fgrdListCorrection);
    writeRow(fgrdListCorrection, 0, 0,
             {QStringLiteral("Draft(P)"), QStringLiteral("TPC(P)"), QStringLiteral("Draft(S)"), QStringLiteral("TPC(S)")});
    alignAllRight(fgrdListCorrection);
}

QString SurveyWindow::RoundOrBlank(const OptDecimal& value, int decimals)
{
    return value ? value->round(decimals).toString() : QString();
}

// When display failures are not caught here, they pass to the caller; during a fetch that is
// GetDraft, which shows a notice with the cause. When they are caught, the display stops at the
// failed step and keeps what was written before it.
void SurveyWindow::LoadDraft(qint16 draftType)
{
    if (!catchesDisplayFailures()) {
        showDraft(draftType);
        return;
    }
    try {
        showDraft(draftType);
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("frmHullGauge::LoadDraft"), vbOKOnly, title());
    }
}

void SurveyWindow::clearFiguresOnShow(bool all)
{
    // The two lists are built on the first call and kept; an empty m_lockedBoxes means they are
    // not built yet. A locked box that showDraft does not write itself must stay out of the list
    // below, or an old figure could remain beside a new draft.
    if (m_lockedBoxes.isEmpty()) {
        // The results every display writes itself, and the list-correction panel, which the
        // grids' layout empties, need no emptying before a display.
        const QList<QLineEdit*> written{txtFwdMean,           txtMidshipMean,         txtAftMean,       txtApparentTrim,
                                        txtFwdCorrection,     txtMidshipCorrection,   txtAftCorrection, txtFwdTrueDraft,
                                        txtMidshipTrueDraft,  txtAftTrueDraft,        txtTrueTrim,      txtTrueMeanDraft,
                                        txtIpFactor,          txtMCTCPlus50IpFactor,  txtMCTCMinus50IpFactor,
                                        txtIpFactorTPCP,      txtIpFactorTPCS,        txtIpValueTPCP,   txtIpValueTPCS,
                                        txtResultantTPCP,     txtResultantTPCS};
        for (QLineEdit* box : lockedBoxes()) (written.contains(box) ? m_writtenBoxes : m_lockedBoxes).append(box);
    }
    const QColor black = figureColor(true);
    for (const QList<QLineEdit*>* boxes : {&m_lockedBoxes, &m_writtenBoxes}) {
        // A partial clearing ends before the second list, whose boxes the display is about to
        // overwrite.
        if (boxes == &m_writtenBoxes && !all) break;
        for (QLineEdit* locked : *boxes) {
            if (!locked->text().isEmpty()) locked->clear();
            if (foreColor(locked) != black) setForeColor(locked, black);
        }
    }
    // showDraft shows the label again only when there is a deflection to name.
    lblHogSag->hide();
}

// The grids are laid out first, because that empties them and opens the item list the deductions
// need. The inputs and single figures follow, then the tables if the draft has been worked out.
// Both ways out end by filling the deductions.
void SurveyWindow::showDraft(qint16 draftType)
{
    InitializeAllGrids(true);
    // Nothing of the draft or survey shown before stays beside this one.
    clearFiguresOnShow(false);
    showDailyLists();
    const clsDraft& d = draftOfType(draftType);

    // A cargo text the user changed since the survey was loaded is newer than the stored one.
    if (currentTab() == kInitialTab && !m_IsDirty && rsDraftParticulars.isOpen() && rsDraftParticulars.recordCount() > 0) {
        rsDraftParticulars.moveFirst();
        txtCargo->setText(rsDraftParticulars.text(QStringLiteral("Cargo")));
    }

    txtDensity->setText(BlankForZero(d.SpecificGravity()));
    mbxDate->setText(d.HGDate());
    mbxTime->setText(d.HGTime());
    txtFwdPort->setText(BlankForZero(d.FwdPort()));
    txtFwdStbd->setText(BlankForZero(d.FwdStbd()));
    txtMidShipPort->setText(BlankForZero(d.MidPort()));
    txtMidshipStbd->setText(BlankForZero(d.MidStbd()));
    txtAftPort->setText(BlankForZero(d.AftPort()));
    txtAftStbd->setText(BlankForZero(d.AftStbd()));

    {
        const Filling filling(*this);
        QCheckBox* box = listCorrectionBox(d.DraftType());
        box->setChecked(d.ListCorrected());
        if (d.ListCorrected()) box->show();
    }

    txtComments->setPlainText(d.Comments());
    txtFwdMean->setText(RoundOrBlank(d.FwdMean(), 3));
    txtMidshipMean->setText(RoundOrBlank(d.MidMean(), 3));
    txtAftMean->setText(RoundOrBlank(d.AftMean(), 3));

    // A draft neither stored nor marked for saving gets no deflection, and the label stays hidden.
    // An absent mean counts as 0.
    if (d.HasRecord() || d.ToSave()) {
        const Decimal zero(0);
        const Decimal deflection =
            hullDeflectionCm(d.FwdMean().value_or(zero), d.MidMean().value_or(zero), d.AftMean().value_or(zero));
        // The sign goes into the word and the box shows only the size: -2.5 reads as Hog with 2.5.
        // At 0 the word is Sag, but the label is hidden.
        lblHogSag->setText(deflection.isNegative() ? QStringLiteral("Hog") : QStringLiteral("Sag"));
        lblHogSag->setVisible(!deflection.isZero());
        txtDeflection->setText(deflection.abs().toString());
    }

    txtApparentTrim->setText(RoundOrBlank(d.ApparentTrim(), 7));
    txtFwdCorrection->setText(RoundOrBlank(d.FwdCorrection(), 3));
    txtMidshipCorrection->setText(RoundOrBlank(d.MidCorrection(), 3));
    txtAftCorrection->setText(RoundOrBlank(d.AftCorrection(), 3));
    txtFwdTrueDraft->setText(RoundOrBlank(d.FwdTrueDraft(), 3));
    txtMidshipTrueDraft->setText(RoundOrBlank(d.MidTrueDraft(), 3));
    txtAftTrueDraft->setText(RoundOrBlank(d.AftTrueDraft(), 3));
    txtTrueTrim->setText(RoundOrBlank(d.TrueTrim(), 3));
    txtTrueMeanDraft->setText(RoundOrBlank(d.TrueMeanDraft(), 8));
    // Written before the stop below too, so that no factor of another draft stays beside this one.
    txtIpFactor->setText(RoundOrBlank(d.IpFactor(), 7));
    txtMCTCPlus50IpFactor->setText(RoundOrBlank(d.MCTCPlus50IpFactor(), 7));
    txtMCTCMinus50IpFactor->setText(RoundOrBlank(d.MCTCMinus50IpFactor(), 7));

    // The text is empty only when the draft has no true mean draft, since a zero would be shown.
    // The tables then keep just their captions, while the deductions are filled all the same.
    if (txtTrueMeanDraft->text().isEmpty()) {
        FillDeductionGrid(draftOfType(draftType).Deductions());
        return;
    }

    writeArray(fgrdHDT, d.HDT(), 1, 1);
    const clsDraft::IpResultArray ip = d.IpResult();
    // This grid has captions in column 0 but no caption row, so the array starts at row 0.
    writeArray(fgrdIpResult, ip, 0, 1);

    // The check box of the tab on show decides. Unticked, the panel stays as InitializeAllGrids
    // emptied it.
    if (listCorrectionBox(draftTypeOfTab(currentTab()))->isChecked()) {
        writeArray(fgrdListCorrection, d.HDTListCorr(), 1, 0);
        txtIpFactorTPCP->setText(toText(d.IpFactorTPCP()));
        txtIpFactorTPCS->setText(toText(d.IpFactorTPCS()));
        txtIpValueTPCP->setText(toText(d.IpValueTPCP()));
        txtIpValueTPCS->setText(toText(d.IpValueTPCS()));
        txtResultantTPCP->setText(toText(d.ResultantTPCP()));
        txtResultantTPCS->setText(toText(d.ResultantTPCS()));
    }

    // Row 1 of the interpolation holds the results, and its columns 1 to 4 match the first four
    // captions of this grid. The fifth figure is the difference of the last two.
    writeColumn(fgrdResult, 1,
                {toText(ip[1][1]), toText(ip[1][2]), toText(ip[1][3]), toText(ip[1][4]), toText(difference(ip[1][3], ip[1][4]))});

    const clsDraft::FinalResultArray fr = d.FinalResult();
    // Decimals for each row: five for row 0 and rows 5 to 8, four for the corrections in rows 1 to
    // 4. The list and the loop bound must change together.
    const int places[] = {5, 4, 4, 4, 4, 5, 5, 5, 5};
    for (int row = 0; row < 9; ++row) fgrdFinalResult->setTextMatrix(row, 1, RoundOrBlank(fr[static_cast<size_t>(row)], places[row]));

    // The unrounded value is kept and judged, and only the cell is rounded: 999999.9999999 stays
    // black although it reads as 1000000.
    m_ShownNetDisplacement = fr[9];
    setCellColor(fgrdFinalResult, 9, 1, figureColor(plausibleNetDisplacement(fr[9])));
    fgrdFinalResult->setTextMatrix(9, 1, RoundOrBlank(fr[9], 6));

    // The cargo since the earlier draft picked in the list, which the Daily figures go on from.
    if (currentTab() == kDailyTab) cmbDailyDateTime_Click();
    showSurveyFigures(currentTab(), d);
    FillDeductionGrid(draftOfType(draftType).Deductions());
}

// Needs the item list that InitializeAllGrids opens on a reload. The rows come from the recordset
// passed in, but whether zeros or blanks are shown depends on the draft of the current tab.
void SurveyWindow::FillDeductionGrid(Recordset& deductions)
{
    ClearDeductionGrid();
    const qint16 type = currentDraftType();
    const clsDraft& draft = draftOfType(type < 0 ? kInitial : type);
    if (!draft.ToSave() && !draft.HasRecord()) return;

    auto zeroFill = [this] {
        for (int r = 0; r < fgrdDeduction->rows(); ++r) fgrdDeduction->setTextMatrix(r, 1, QStringLiteral("0"));
    };
    // With no deduction rows, a stored draft shows 0 for each item, while one only marked for
    // saving stays without figures.
    if (!deductions.isOpen() || deductions.recordCount() == 0) {
        if (draft.HasRecord()) zeroFill();
    } else {
        // The zeros go in before the loop, so items without a deduction row keep 0 and the others
        // are overwritten.
        if (zeroFillsDeductions()) zeroFill();
        for (deductions.moveFirst(); !deductions.eof(); deductions.moveNext()) {
            const QVariant itemId = deductions.value(QStringLiteral("ItemID"));
            // Each search starts at the first record, so the order of the deductions does not
            // matter. One whose item is not in the list has no row and is passed over.
            if (!rsDeductionMaster.find(QStringLiteral("ItemID"), FindOp::Equal, itemId, FindStart::First)) continue;
            // Record positions count from 1 and grid rows from 0: the third item is in row 2.
            const int row = rsDeductionMaster.absolutePosition() - 1;
            const OptDecimal quantity = deductions.decimal(QStringLiteral("Quantity"));
            // A zero in a draft not yet stored is shown blank, even over a 0 filled in above; a
            // stored zero is shown as a figure.
            const bool unsavedZero = quantity && quantity->isZero() && !draft.HasRecord();
            fgrdDeduction->setTextMatrix(row, 1, unsavedZero ? QString() : toText(quantity));
        }
    }
    // The editor takes the current cell's new text, so it does not keep a quantity from the draft
    // shown before.
    txtGridTextbox->setText(fgrdDeduction->text());
}

}  // namespace hg
