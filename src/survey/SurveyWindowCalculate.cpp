// The Calculate button and the list-correction boxes of a survey window.
#include <QCheckBox>

#include "SurveyWindow.h"

namespace hg {

void SurveyWindow::cmdCalculate_Click() { Calculate(); }

bool SurveyWindow::Calculate() { return false; }

void SurveyWindow::chkListCorrection_Click(qint16 draftType) { Q_UNUSED(draftType); }

}  // namespace hg
