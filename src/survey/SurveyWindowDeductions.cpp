// The deductions grid with its overlay editor, and the copy of the form into a draft.
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "FlexGrid.h"
#include "LeaveValidation.h"
#include "MsgBox.h"
#include "SurveyWindow.h"

namespace hg {

// A move to another cell runs in three steps: the guard checks the editor, leaveCell writes what
// still differs and empties the editor, and enterCell lays it over the new cell and fills it.
void SurveyWindow::initDeductionGrid()
{
    connect(fgrdDeduction, &FlexGrid::enterCell, this, &SurveyWindow::fgrdDeduction_EnterCell);
    connect(fgrdDeduction, &FlexGrid::leaveCell, this, &SurveyWindow::fgrdDeduction_LeaveCell);
    // A click on another row moves only when the editor's value is accepted.
    fgrdDeduction->setMoveGuard([this] { return gridEditorAccepted(); });
    LeaveValidation::attach(txtGridTextbox, [this](bool& cancel) { txtGridTextbox_Validate(cancel); });
    watchInput(txtGridTextbox, false);
    fgrdDeduction->keepLaidOver([this] { layGridEditor(); });
    // A click on the grid keeps the focus in the editor, so that only the move guard validates it.
    fgrdDeduction->setFocusPolicy(Qt::ClickFocus);
    fgrdDeduction->setFocusProxy(txtGridTextbox);
    // Enter on the last row goes on to the comments.
    QWidget::setTabOrder(txtGridTextbox, txtComments);
}

// Turns the cancel flag into a yes or no, but is more than a question: an accepted value is
// written to the cell, and a refused one brings a message and the old quantity back.
bool SurveyWindow::gridEditorAccepted()
{
    bool cancel = false;
    txtGridTextbox_Validate(cancel);
    return !cancel;
}

// The editor is checked even when the row does not exist: Up on row 0 asks for row -1, which
// checks the value and stays.
void SurveyWindow::moveDeductionRow(int row)
{
    if (!gridEditorAccepted()) return;
    if (row >= 0 && row < fgrdDeduction->rows()) fgrdDeduction->setRow(row);
}

void SurveyWindow::layGridEditor()
{
    if (!fgrdDeduction || !txtGridTextbox) return;
    // isHidden asks about the grid itself; isVisible would also be false while a parent is not
    // shown.
    if (fgrdDeduction->isHidden() || fgrdDeduction->rows() == 0) {
        txtGridTextbox->hide();
        return;
    }
    txtGridTextbox->setAlignment(fgrdDeduction->colAlignment(fgrdDeduction->col()));
    fgrdDeduction->layOver(txtGridTextbox);
}

void SurveyWindow::fgrdDeduction_EnterCell()
{
    layGridEditor();
    const QString text = fgrdDeduction->text();
    // An empty cell needs no setText, because fgrdDeduction_LeaveCell has already emptied the
    // editor.
    if (!text.isEmpty()) txtGridTextbox->setText(text);
    txtGridTextbox->setFocus(Qt::OtherFocusReason);
    txtGridTextbox->selectAll();
}

// Writes the editor to the cell being left if the two still differ. 12.34567 becomes 12.3457; a
// text that is no number is dropped and the cell keeps its quantity.
void SurveyWindow::fgrdDeduction_LeaveCell()
{
    const QString typed = txtGridTextbox->text().trimmed();
    if (typed.compare(fgrdDeduction->text(), Qt::CaseInsensitive) != 0) {
        if (typed.isEmpty()) {
            fgrdDeduction->setText(QString());
        } else if (const auto v = Decimal::parse(typed)) {
            fgrdDeduction->setText(v->round(4).toString());
        }
    }
    txtGridTextbox->clear();
}

// The cell changes only for an empty or an accepted value, and the tab's draft, if it has one, is
// then marked for saving. With 25 in the cell, 150000 brings the range message, then 25 returns to
// the editor and cancel is true.
void SurveyWindow::txtGridTextbox_Validate(bool& cancel)
{
    try {
        const QString typed = txtGridTextbox->text().trimmed();
        // An unchanged value neither marks the draft nor brings a message, so the check can be
        // repeated freely.
        if (typed == fgrdDeduction->text()) return;
        const qint16 tabType = draftTypeOfTab(currentTab());
        // A refused value leaves the quantity the cell had, so the next move keeps it too.
        const auto refuse = [&](const QString& message) {
            MsgBox(message, vbExclamation, title());
            txtGridTextbox->setText(fgrdDeduction->text());
            txtGridTextbox->selectAll();
            cancel = true;
        };
        if (typed.isEmpty()) {
            fgrdDeduction->setText(QString());
            if (tabType >= 0) draftOfType(tabType).setToSave(true);
            return;
        }
        const NumericRule rule{.lower = Decimal(0), .upper = Decimal(100000), .lowerAccepted = true, .decimals = deductionDecimals()};
        const NumericRule::Outcome outcome = rule.check(typed);
        // A number beyond the decimal type is no quantity either.
        if (outcome.verdict == NumericRule::Verdict::NotANumber || outcome.verdict == NumericRule::Verdict::TooLarge) {
            refuse(QStringLiteral("Invalid quantity.\n\nPlease enter numeric value only."));
            return;
        }
        // Set before the verdict is looked at, so the number that was checked stands in the editor
        // while the range message is open.
        txtGridTextbox->setText(outcome.shown.toString());
        if (outcome.verdict == NumericRule::Verdict::Accepted) {
            fgrdDeduction->setText(outcome.shown.toString());
            if (tabType >= 0) draftOfType(tabType).setToSave(true);
            return;
        }
        refuse(QStringLiteral("Invalid value.\n\n") + deductionRangeLine());
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("frmHullGauge::txtGridTextbox_Validate"), vbOKOnly, title());
    }
}

// Returns true for a key it has dealt with. With five rows, Enter on row 3 moves to row 4, and on
// row 4 it leaves the grid, both only if the value is accepted.
bool SurveyWindow::txtGridTextbox_KeyPress(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    const int row = fgrdDeduction->row();
    if (row < fgrdDeduction->rows() - 1) {
        moveDeductionRow(row + 1);
    } else if (gridEditorAccepted()) {
        // On the last row a Tab goes on to the next control, the comments.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(txtGridTextbox, &tab);
    }
    return true;
}

bool SurveyWindow::txtGridTextbox_KeyDown(int key)
{
    const int row = fgrdDeduction->row();
    if (key == Qt::Key_Up) moveDeductionRow(row - 1);
    else if (key == Qt::Key_Down) moveDeductionRow(row + 1);
    else return false;
    return true;
}

// Only the quantities in column 1 go. The editor must be emptied with them, or its old quantity
// would count as newly typed at the next check.
void SurveyWindow::ClearDeductionGrid()
{
    for (int r = 0; r < fgrdDeduction->rows(); ++r) fgrdDeduction->setTextMatrix(r, 1, QString());
    txtGridTextbox->clear();
}

// Makes this draft the current one and hands it the boxes as text. The deductions come last: a
// refused quantity leaves them as they were, although the other fields are already copied.
void SurveyWindow::UpdateDraftFromForm(qint16 draftType)
{
    m_oCurDraft = &draftOfType(draftType);
    m_oCurDraft->setListCorrected(listCorrectionBox(draftType)->isChecked());
    m_oCurDraft->setSpecificGravity(txtDensity->text());
    m_oCurDraft->setHGDate(mbxDate->text());
    m_oCurDraft->setHGTime(mbxTime->text());
    m_oCurDraft->setFwdPort(txtFwdPort->text());
    m_oCurDraft->setFwdStbd(txtFwdStbd->text());
    m_oCurDraft->setMidPort(txtMidShipPort->text());
    m_oCurDraft->setMidStbd(txtMidshipStbd->text());
    m_oCurDraft->setAftPort(txtAftPort->text());
    m_oCurDraft->setAftStbd(txtAftStbd->text());
    m_oCurDraft->setComments(txtComments->toPlainText());
    UpdateDeductionsFromGrid(draftType);
}

void SurveyWindow::UpdateDeductionsFromGrid(qint16 draftType)
{
    // While storing before a discard, a quantity not yet checked is only noted in
    // m_typedUnchecked, so no message appears.
    if (m_storingBeforeDiscard && txtGridTextbox->text().trimmed() != fgrdDeduction->text()) {
        m_typedUnchecked = true;
        return;
    }
    bool cancel = false;
    txtGridTextbox_Validate(cancel);
    if (cancel) return;
    Recordset& deductions = draftOfType(draftType).Deductions();
    if (!rsDeductionMaster.isOpen() || rsDeductionMaster.recordCount() == 0) return;
    int i = 0;
    // Row i of the grid has to be the i-th record of rsDeductionMaster, since only the position
    // links a quantity to its ItemID.
    for (rsDeductionMaster.moveFirst(); !rsDeductionMaster.eof(); rsDeductionMaster.moveNext(), ++i) {
        const QVariant itemId = rsDeductionMaster.value(QStringLiteral("ItemID"));
        bool found = false;
        if (deductions.recordCount() > 0)
            found = deductions.find(QStringLiteral("ItemID"), FindOp::Equal, itemId, FindStart::First);
        if (!found) {
            deductions.addNew();
            deductions.setValue(QStringLiteral("ItemID"), itemId);
        }
        const QString cell = fgrdDeduction->textMatrix(i, 1);
        // An empty cell is stored as 0, and so is a text that does not parse.
        const auto quantity = cell.isEmpty() ? std::optional<Decimal>(Decimal(0)) : Decimal::parse(cell);
        deductions.setValue(QStringLiteral("Quantity"), QVariant::fromValue(quantity.value_or(Decimal(0))));
        deductions.update();
    }
}

}  // namespace hg
