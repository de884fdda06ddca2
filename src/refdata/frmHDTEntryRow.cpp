// The entry row of the hydrostatic table window: its grid and editor, column-by-column entry,
// validation, adding, replacing and changing rows, and deleting a table row.
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>

#include "DataGrid.h"
#include "FlexGrid.h"
#include "HdtColumn.h"
#include "MsgBox.h"
#include "WidthToShow.h"
#include "frmHDT.h"

namespace hg {

namespace {
const QString kTitle = QStringLiteral("HullGaugeVex");
const QString kFieldTitle = QStringLiteral("Hydrostatic Data Table");
constexpr int kEntryRow = 1;
constexpr int kLastCol = HdtColumn::kCount - 1;
constexpr int kCellDecimals = HdtColumn::kCellDecimals;
}  // namespace

// Lays out the captions above the cells being typed and gives tdbHDT the same column widths, so
// that the figures of both grids line up. The editor and both grids must exist already, since the
// editor is measured and the grids are sized here.
void frmHDT::InitEntryGrid()
{
    fgrdInsertHD->setRows(2);
    fgrdInsertHD->setCols(HdtColumn::kCount);
    fgrdInsertHD->setFixedRows(1);
    fgrdInsertHD->setFixedCols(0);
    int width = 0;
    for (int c = 0; c < HdtColumn::kCount; ++c) {
        const HdtColumn& column = HdtColumn::at(c);
        // Wide enough for its caption and, in the editor laid over it, for its widest value.
        const int w = std::max({HdtColumn::width(c), fgrdInsertHD->fontMetrics().horizontalAdvance(column.caption) + 14,
                            widthToShow(txtGridTextbox, column.widest())});
        fgrdInsertHD->setTextMatrix(0, c, column.caption);
        fgrdInsertHD->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        fgrdInsertHD->setColWidth(c, w);
        tdbHDT->setColWidth(c, w);
        width += w;
    }
    const int frame = 2 * fgrdInsertHD->frameWidth();
    fgrdInsertHD->setFixedSize(width + frame, fgrdInsertHD->rowHeight(0) + fgrdInsertHD->rowHeight(1) + frame);
    tdbHDT->setMinimumWidth(width + frame + tdbHDT->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2);
    {
        // The grid starts on the entry row's first cell; no cell is entered yet.
        const QSignalBlocker quiet(fgrdInsertHD);
        fgrdInsertHD->setCell(kEntryRow, 0);
    }
    layEditor();
}

void frmHDT::layEditor() { fgrdInsertHD->layOver(txtGridTextbox); }

void frmHDT::fgrdInsertHD_EnterCell()
{
    const QString caption = fgrdInsertHD->textMatrix(0, fgrdInsertHD->col());
    for (int c = 0; c < HdtColumn::kCount; ++c)
        if (HdtColumn::at(c).caption == caption) setStatusHint(HdtColumn::at(c).hint);
    layEditor();
    const QString text = fgrdInsertHD->text();
    // An empty cell leaves the editor's text alone. After a move fgrdInsertHD_LeaveCell has
    // blanked it anyway, and when moveEntryColumn re-enters the current cell, text not yet stored
    // is kept.
    if (!text.isEmpty()) txtGridTextbox->setText(text);
    // Taking the focus fails quietly while the window is not shown yet.
    txtGridTextbox->setFocus(Qt::OtherFocusReason);
    txtGridTextbox->selectAll();
}

// The columns share one editor, so its text is stored in the cell being left before it is wiped.
// The other way round commitEditor would find an empty editor and blank the cell.
void frmHDT::fgrdInsertHD_LeaveCell()
{
    commitEditor();
    txtGridTextbox->clear();
}

// Copies the editor into the current cell, rounded to kCellDecimals. Text equal to the cell's is
// skipped, so passing through a column does not set IsCellChanged, and an emptied editor blanks
// the cell. Text that cannot be parsed leaves the cell as it was.
void frmHDT::commitEditor()
{
    const QString text = txtGridTextbox->text().trimmed();
    if (QString::compare(text, fgrdInsertHD->text(), Qt::CaseInsensitive) == 0) return;
    if (text.isEmpty()) {
        fgrdInsertHD->setText(QString());
        return;
    }
    try {
        const OptDecimal v = Decimal::parse(text);
        if (!v) return;  // refused by the validation already
        fgrdInsertHD->setText(v->round(kCellDecimals).toString());
        IsCellChanged = true;
    } catch (const DecimalError&) {
    }
}

// Sets cancel after a refusal, which also empties the editor so that the bad value cannot be
// stored by the next commit. Blank is let through while moving between columns; IsEntryRowComplete
// looks for gaps when the row is added.
void frmHDT::txtGridTextbox_Validate(bool& cancel)
{
    cancel = false;
    const QString text = txtGridTextbox->text().trimmed();
    if (text.isEmpty()) return;
    const HdtColumn& column = HdtColumn::at(fgrdInsertHD->col());
    const auto refuse = [&](const QString& prompt, const QString& title) {
        MsgBox(prompt, vbOKOnly + vbExclamation, title);
        txtGridTextbox->clear();
        cancel = true;
    };
    const QString seriousError = QStringLiteral("A serious error has occured while saving the current record.\n\n"
                                                "Please contact us with the error no. on the titlebar of this dialog box.");
    try {
        const NumericRule::Outcome outcome = column.rule.check(text);
        switch (outcome.verdict) {
        case NumericRule::Verdict::Blank:
            return;
        // A number too large for the decimal type cannot be compared with the bounds.
        case NumericRule::Verdict::TooLarge:
            return refuse(seriousError, QStringLiteral("HullGaugeVex-10008"));
        case NumericRule::Verdict::NotANumber:
            return refuse(QStringLiteral("Invalid value. Only numbers are allowed."), kFieldTitle);
        case NumericRule::Verdict::OutOfRange:
            return refuse(column.rangeMessage, kFieldTitle);
        case NumericRule::Verdict::Accepted:
            txtGridTextbox->setText(outcome.shown.toString());
            IsRowPending = true;
            return;
        }
    } catch (const DecimalError&) {
        refuse(seriousError, QStringLiteral("HullGaugeVex-10008"));
    }
}

// Returns true when the key has been dealt with, including at the row's ends and after a refusal,
// where the column simply stays. Enter walks to the right and, in the last column, adds the row.
bool frmHDT::txtGridTextbox_KeyDown(int key)
{
    const int col = fgrdInsertHD->col();
    bool cancel = false;
    switch (key) {
    case Qt::Key_Right:
        txtGridTextbox_Validate(cancel);
        if (!cancel && col != kLastCol) moveEntryColumn(col + 1);
        return true;
    case Qt::Key_Left:
        txtGridTextbox_Validate(cancel);
        if (!cancel && col != 0) moveEntryColumn(col - 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        txtGridTextbox_Validate(cancel);
        if (cancel) return true;
        if (col != kLastCol) {
            moveEntryColumn(col + 1);
        } else {
            // No cell is left here, so fgrdInsertHD_LeaveCell has not stored the last value yet;
            // without this call AddEntryRow, which reads the cells, would miss it.
            commitEditor();
            AddEntryRow();
            IsRowPending = false;
        }
        return true;
    default:
        return false;
    }
}

// For the current cell the enter handler is called directly, so that hint, editor and focus are
// renewed although the grid's position does not change.
void frmHDT::moveEntryColumn(int col)
{
    if (fgrdInsertHD->col() == col && fgrdInsertHD->row() == kEntryRow)
        fgrdInsertHD_EnterCell();
    else
        fgrdInsertHD->setCell(kEntryRow, col);
}

QStringList frmHDT::entryValues() const
{
    QStringList values;
    for (int c = 0; c < HdtColumn::kCount; ++c) values << fgrdInsertHD->textMatrix(kEntryRow, c).trimmed();
    return values;
}

// Orders by the TMD in column 0 as numbers, so 9.5 comes before 10, which a text order would
// reverse. The upper bound leaves out the array's rows behind the filled ones. Row indexes taken
// before the sort no longer hold after it.
void frmHDT::sortTable() { HDTArray.sort(0, GridArray::Compare::Number, 0, RowCount - 1); }

bool frmHDT::IsEntryRowComplete()
{
    for (int c = 0; c < HdtColumn::kCount; ++c) {
        if (fgrdInsertHD->textMatrix(kEntryRow, c).trimmed().isEmpty()) {
            MsgBox(HdtColumn::at(c).blankMessage, vbOKOnly + vbExclamation, kFieldTitle);
            moveEntryColumn(c);
            return false;
        }
    }
    return true;
}

bool frmHDT::isEntryRowEmpty() const
{
    for (const QString& value : entryValues())
        if (!value.isEmpty()) return false;
    return true;
}

bool frmHDT::entryRowWaiting() const
{
    // Typed: a value accepted into the row, or one still in the editor.
    const QString typed = txtGridTextbox->text().trimmed();
    const bool editorTyped = QString::compare(typed, fgrdInsertHD->text(), Qt::CaseInsensitive) != 0;
    if (!IsRowPending && !editorTyped) return false;
    for (int c = 0; c < HdtColumn::kCount; ++c) {
        const QString value = c == fgrdInsertHD->col() ? typed : fgrdInsertHD->textMatrix(kEntryRow, c).trimmed();
        if (value.isEmpty()) return false;
    }
    return true;
}

// Compares as numbers, so 5.0 clashes with a stored 5.00. A text that is no number clashes with
// nothing, and in edit mode the row being changed is passed over, or it would clash with itself.
bool frmHDT::IsTMDUnique(const QString& vTMD) const
{
    const OptDecimal wanted = Decimal::parse(vTMD);
    if (!wanted) return true;
    for (int r = 0; r < RowCount; ++r) {
        if (EditMode == 1 && r == EditedRow) continue;
        const OptDecimal v = Decimal::parse(HDTArray.value(r, 0));
        if (v && *v == *wanted) return false;
    }
    return true;
}

// EditMode 1 overwrites the row picked in tdbHDT_PostEvent; otherwise the values are appended or,
// after a question, replace the row with the same TMD. The result stays in HDTArray with IsDirty
// set; nothing is stored in the database here.
void frmHDT::AddEntryRow()
{
    if (!IsEntryRowComplete()) return;
    const QStringList values = entryValues();
    const QString tmd = values.at(0);

    if (EditMode != 1) {
        if (IsTMDUnique(tmd)) {
            // With 3 rows, RowCount becomes 4, the array is sized for 5 and the values go to index
            // 3; the sort then moves them to their place.
            ++RowCount;
            HDTArray.redim(RowCount + 1, HdtColumn::kCount, true);
            HDTArray.setRow(RowCount - 1, values);
            sortTable();
            tdbHDT->refresh();
            IsDirty = true;
            ClearEntryRow();
            return;
        }
        const int answer = MsgBox(QStringLiteral("The values corresponding to this TMD already exists in the Hydrostatic Data "
                                                 "Table.\n\nWould you like to like to replace the existing one ?"),
                                  vbYesNoCancel + vbQuestion + vbDefaultButton2, kTitle);
        if (answer == vbYes) {
            const int r = HDTArray.find(0, tmd, GridArray::Compare::Number, 0, RowCount - 1);
            if (r >= 0) HDTArray.setRow(r, values);
            sortTable();
            tdbHDT->refresh();
            IsDirty = true;
            ClearEntryRow();
        } else if (answer == vbNo) {
            fgrdInsertHD->setText(txtGridTextbox->text().trimmed());
            moveEntryColumn(0);
        } else {
            ClearEntryRow();
        }
        return;
    }

    // A clash leaves EditMode and EditedRow as they are, so the user can correct the TMD and press
    // Enter again for the same row.
    if (!IsTMDUnique(tmd)) {
        MsgBox(QStringLiteral("Updation error.\n\nHydrostatic data table already contains a record corresponding to the "
                              "entered TMD"),
               vbOKOnly + vbExclamation, kTitle);
        return;
    }
    if (EditedRow >= 0 && EditedRow < RowCount) HDTArray.setRow(EditedRow, values);
    sortTable();
    tdbHDT->refresh();
    EditMode = 0;
    IsDirty = true;
    ClearEntryRow();
}

void frmHDT::ClearEntryRow()
{
    fgrdInsertHD->clearCells();
    // Must come before the move to column 0: leaving the old column commits the editor, which
    // would write its text back into a cell just cleared.
    txtGridTextbox->clear();
    EditMode = 0;
    EditedRow = -1;
    moveEntryColumn(0);
}

void frmHDT::tdbHDT_PostEvent(int message)
{
    if (message != 1) return;
    const int r = tdbHDT->row();
    if (r < 0 || r >= RowCount || HDTArray.value(r, 0).trimmed().isEmpty()) return;
    EditMode = 1;
    // An index into HDTArray, good until the next sort or deletion; AddEntryRow and tdbHDT_KeyDown
    // reset it through ClearEntryRow afterwards.
    EditedRow = r;
    for (int c = 0; c < HdtColumn::kCount; ++c) fgrdInsertHD->setTextMatrix(kEntryRow, c, HDTArray.value(r, c));
    // The editor must follow its cell, or its old text would be committed over the value just
    // loaded.
    txtGridTextbox->setText(fgrdInsertHD->text());
    sendMask(QStringLiteral("110000101"));
}

void frmHDT::tdbHDT_KeyDown(int key)
{
    if (key != Qt::Key_Delete) return;
    const int r = tdbHDT->row();
    if (r < 0 || r >= RowCount || HDTArray.value(r, 0).trimmed().isEmpty()) return;
    if (MsgBox(QStringLiteral("Are you sure to delete the current row ?"), vbYesNo + vbQuestion + vbDefaultButton2, kTitle) !=
        vbYes)
        return;
    tdbHDT->deleteCurrentRow();
    --RowCount;
    IsDirty = true;
    ClearEntryRow();
    if (RowCount == 0) sendMask(QStringLiteral("110000001"));
}

}  // namespace hg
