/*
 * Shows the error box that ends a failed report; error 13, say, gives the title "HullGaugeVex-13".
 */
#include "SurveyReportKind.h"

#include "MsgBox.h"

namespace hg {

void SurveyReportKind::showPrintError(int errorNumber)
{
    MsgBox(QStringLiteral("Error while printing the report.\n\n"
                          "Please contact us with the error number on the titlebar of this dialog box"),
           vbCritical + vbOKOnly, QStringLiteral("HullGaugeVex-%1").arg(errorNumber));
}

}  // namespace hg
