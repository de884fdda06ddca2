// The display of one draft in the grids and boxes of a survey window.
#include <QLineEdit>

#include "FlexGrid.h"
#include "MsgBox.h"
#include "SurveyWindow.h"
#include "mdlGlobalDeclarations.h"

namespace hg {

void SurveyWindow::InitializeAllGrids(bool reload)
{
    try {
        if (!reload) return;
        if (rsDeductionMaster.isOpen()) rsDeductionMaster.close();
        rsDeductionMaster.open(QStringLiteral("SELECT ItemID, ItemName FROM DeductionMaster"), gcnDatabase);
        if (rsDeductionMaster.recordCount() == 0) {
            fgrdDeduction->hide();
            ClearListCorrectionPanel();
            return;
        }
        fgrdDeduction->clearCells();
        fgrdDeduction->setRows(rsDeductionMaster.recordCount());
        int row = 0;
        for (rsDeductionMaster.moveFirst(); !rsDeductionMaster.eof(); rsDeductionMaster.moveNext())
            fgrdDeduction->setTextMatrix(row++, 0, rsDeductionMaster.text(QStringLiteral("ItemName")));
        txtGridTextbox->clear();
        layGridEditor();
        ClearListCorrectionPanel();
    } catch (const std::exception& e) {
        MsgBox(QString::fromLocal8Bit(e.what()) + QStringLiteral("\n\nSource :  frmHullGauge::InitializeAllGrids"),
               vbCritical, title());
    }
}

void SurveyWindow::LoadDraft(qint16 draftType) { Q_UNUSED(draftType); }

void SurveyWindow::FillDeductionGrid(Recordset& deductions) { Q_UNUSED(deductions); }

void SurveyWindow::ClearListCorrectionPanel() {}

QString SurveyWindow::RoundOrBlank(const OptDecimal& value, int decimals)
{
    return value ? value->round(decimals).toString() : QString();
}

}  // namespace hg
