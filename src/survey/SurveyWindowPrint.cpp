// Printing a survey: the report of the kind, previewed or printed.
#include <QLineEdit>

#include "DataCombo.h"
#include "RPrintSurvey.h"
#include "SurveyWindow.h"

namespace hg {

void SurveyWindow::RPrint(bool blnShowPreview) { RPrintSurvey(*this, reportKind(), blnShowPreview); }

SurveyReportValues SurveyWindow::reportValues()
{
    return {m_objShip, m_oInitDraft, m_oDailyDraft, m_oFinalDraft, rsPort,
            dcbVoyageID->text(), dcbPort->text(), dcbPort->boundValue(), txtCargo->text()};
}

}  // namespace hg
