// The Calculate button and the list-correction boxes of a survey window.
#include <QCheckBox>
#include <QLineEdit>

#include "MsgBox.h"
#include "StatusCodes.h"
#include "SurveyWindow.h"

namespace hg {

QCheckBox* SurveyWindow::listCorrectionBox(qint16 draftType) const
{
    switch (draftType) {
    case kDaily: return chkDailyListCorrection;
    case kFinal: return chkFinalListCorrection;
    default: return chkInitListCorrection;
    }
}


QString SurveyWindow::checkInputs(const QString& sentence)
{
    return sentence + QStringLiteral("\n\nPlease check your input values.");
}

void SurveyWindow::cmdCalculate_Click()
{
    // A failure must not leave figures on show that look like this draft's.
    try {
        Calculate();
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("frmHullGauge::Calculate"), vbOKOnly, title());
        ClearReadOnly();
    }
}

bool SurveyWindow::Calculate()
{
    if (!ValidInputs()) return false;
    const qint16 type = currentDraftType();
    if (type < 0) return false;
    UpdateDraftFromForm(type);
    if (!reloadShipFor(draftOfType(type))) {
        ClearReadOnly();
        return false;
    }
    if (draftOfType(type).Calculate(0) == status::kCalculationFailed) {
        ClearReadOnly();
        return false;
    }
    LoadDraft(type);
    testShownFigures();
    return true;
}

void SurveyWindow::chkListCorrection_Click(qint16 draftType)
{
    if (txtTrueMeanDraft->text().isEmpty() || m_IsFilling) return;
    try {
        clsDraft& draft = draftOfType(draftType);
        if (listCorrectionBox(draftType)->isChecked()) {
            draft.setListCorrected(true);
        } else {
            ClearListCorrectionPanel();
            draft.setListCorrected(false);
        }
        UpdateDraftFromForm(draftType);
        // Readings or a ship changed since Calculate: the means on show are not theirs, and the
        // next Calculate applies the box.
        if (!draft.MeansMatchReadings()) return;
        if (draft.Calculate(1) != status::kCalculationFailed) LoadDraft(draftType);
        else ClearReadOnly();
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("frmHullGauge::") + listCorrectionBox(draftType)->objectName() + QStringLiteral("_Click"),
               vbOKOnly, title());
        ClearReadOnly();
    }
}

}  // namespace hg
