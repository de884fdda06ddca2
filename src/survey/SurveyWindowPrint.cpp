// Printing a survey: the report of the kind, previewed or printed.
#include <QLineEdit>

#include "DataCombo.h"
#include "DbError.h"
#include "MsgBox.h"
#include "OpeningFailures.h"
#include "RPrintSurvey.h"
#include "SurveyWindow.h"

namespace hg {

void SurveyWindow::RPrint(bool blnShowPreview) { RPrintSurvey(*this, reportKind(), blnShowPreview); }

bool SurveyWindow::figuresAsOnFile()
{
    try {
        // Readings changed on file since they were read here are not printed as if current.
        for (clsDraft* draft : {&m_oInitDraft, &m_oFinalDraft})
            if (draft->HasRecord() && !draft->ToSave() && !draft->StillOnFile(m_RecordID)) {
                MsgBox(changedElsewhereText(QStringLiteral("Nothing was printed.")), vbExclamation, title());
                return false;
            }
        // The draft on show was just worked out on the ship as on file; the other one is too.
        bool reworked = false;
        const qint16 shown = currentDraftType();
        for (clsDraft* draft : {&m_oInitDraft, &m_oFinalDraft}) {
            if (draft->DraftType() == shown || !draft->NetDisplacement()) continue;
            const clsDraft::FinalResultArray before = draft->FinalResult();
            if (!draft->loadShip(draft->ShipID())) {
                shipUnreadNotice(draft->shipFailureCause());
                return false;
            }
            draft->Calculate(0);
            reworked = reworked || draft->FinalResult() != before;
        }
        if (!reworked) return true;
        if (shown >= 0) LoadDraft(shown);
        MsgBox(QStringLiteral("The ship's particulars or hydrostatic data on file are not those the figures on show were "
                              "worked out on. The figures have been worked out again; nothing was printed.\n\n"
                              "Please check them and print again."),
               vbExclamation, title());
    } catch (const std::exception& e) {
        ShowFailureNotice(QStringLiteral("frmHullGauge::RPrint"), vbOKOnly, title(), plainCause(e));
    }
    return false;
}

SurveyReportValues SurveyWindow::reportValues()
{
    return {m_objShip, m_oInitDraft, m_oDailyDraft, m_oFinalDraft, rsPort,
            dcbVoyageID->text(), dcbPort->text(), dcbPort->boundValue(), txtCargo->text()};
}

}  // namespace hg
