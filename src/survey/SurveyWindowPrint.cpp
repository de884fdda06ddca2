// Printing a survey: the report of the kind, previewed or printed.
#include "SurveyWindow.h"

namespace hg {

void SurveyWindow::RPrint(bool blnShowPreview) { Q_UNUSED(blnShowPreview); }

}  // namespace hg
