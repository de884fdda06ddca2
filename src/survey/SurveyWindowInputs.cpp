// The draft inputs of a survey window and their validation.
#include <QLineEdit>

#include "SurveyWindow.h"

namespace hg {

void SurveyWindow::initInputs() {}

bool SurveyWindow::ValidInputs() { return true; }

void SurveyWindow::mbxDate_Validate(bool& cancel) { Q_UNUSED(cancel); }

void SurveyWindow::mbxTime_Validate(bool& cancel) { Q_UNUSED(cancel); }

void SurveyWindow::txtCargo_Change()
{
    if (!m_IsFilling) m_IsDirty = true;
}

}  // namespace hg
