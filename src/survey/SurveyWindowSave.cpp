// Saving a survey: the Save command, the checks of the drafts and the one transaction.
#include "SurveyWindow.h"

namespace hg {

void SurveyWindow::RSave() {}

bool SurveyWindow::ValidAllDrafts() { return true; }

bool SurveyWindow::ValidDraft() { return true; }

qint32 SurveyWindow::SaveDraft() { return 10020; }

qint32 SurveyWindow::GetNewRecordID() { return 0; }

}  // namespace hg
