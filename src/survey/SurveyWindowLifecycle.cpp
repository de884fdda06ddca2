// Fetching a survey, New, Delete and closing with the offer to save.
#include <QLineEdit>

#include "SurveyWindow.h"

namespace hg {

void SurveyWindow::NewDraft()
{
    m_oInitDraft.NewDraft();
    m_oDailyDraft.NewDraft();
    m_oFinalDraft.NewDraft();
    mbxDate->setText(m_oInitDraft.HGDate());
    mbxTime->setText(m_oInitDraft.HGTime());
    m_RecordID = -1;
    m_Constant = Decimal(0);
    m_HasParticulars = 0;
    m_IsDirty = false;
}

void SurveyWindow::GetDraft(const QString& sql, const QVariantList& params, bool blnDispMsg)
{
    Q_UNUSED(sql);
    Q_UNUSED(params);
    Q_UNUSED(blnDispMsg);
}

void SurveyWindow::RNew() {}

void SurveyWindow::RDelete() {}

void SurveyWindow::RClose(bool& blnCancel) { blnCancel = false; }

}  // namespace hg
