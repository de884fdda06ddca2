// The daily drafts of a survey: the date, time and earlier-draft lists and a new daily draft.
#include "SurveyWindow.h"

namespace hg {

void SurveyWindow::InitDateDataCombo() {}

void SurveyWindow::InitTimeDataCombo() {}

void SurveyWindow::InitDateTimedatacombo() {}

void SurveyWindow::NewDailyDraft() {}

void SurveyWindow::dcbDate_Change() {}

void SurveyWindow::cmbTime_Click() {}

void SurveyWindow::cmbDailyDateTime_Click() {}

void SurveyWindow::cmdNewDailyDraft_Click() {}

}  // namespace hg
