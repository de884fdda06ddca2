/*
 * Takes a survey from its window to a preview or the printer through a chain of gates, each of
 * which can end the run before a report is built. The window's inputs are copied into the draft
 * before the figures are compared with the file and read out, so the order of the steps matters.
 * Exceptions from any step end in a message, not in the caller.
 */
#include "RPrintSurvey.h"

#include <exception>

#include "MsgBox.h"
#include "Report.h"
#include "ReportError.h"
#include "ReportSource.h"
#include "SurveyReportFill.h"
#include "SurveyReportKind.h"

namespace hg {

void RPrintSurvey(ReportSource& source, const SurveyReportKind& kind, bool blnShowPreview)
{
    try {
        if (!source.Calculate()) return;
        // The draft numbers do not follow the order of the tabs: Daily is 2 and Final is 1. Any
        // other caption copies nothing.
        const QString tab = source.currentTabCaption();
        if (tab == QLatin1String("Initial")) source.UpdateDraftFromForm(0);
        else if (tab == QLatin1String("Daily")) source.UpdateDraftFromForm(2);
        else if (tab == QLatin1String("Final")) source.UpdateDraftFromForm(1);
        if (!source.figuresAsOnFile()) return;

        const SurveyReportValues values = source.reportValues();
        if (!kind.hasDraftToPrint(values.oInitDraft, values.oDailyDraft, values.oFinalDraft)) {
            MsgBox(blnShowPreview ? QStringLiteral("No valid draft for preview.") : QStringLiteral("No valid draft for printing."),
                   vbExclamation + vbOKOnly, QStringLiteral("HullGaugeVex"));
            return;
        }
        const std::unique_ptr<Report> report = SurveyReportFill::build(values, kind);
        if (blnShowPreview)
            report->Show();
        else
            report->PrintReport();
    } catch (const NoPrinterError& e) {
        // Handlers are tried in order, so this one stands before the general one to keep a missing
        // printer out of kind.reportFailure.
        MsgBox(QString::fromStdString(e.what()), vbExclamation, QStringLiteral("HullGaugeVex"));
    } catch (const std::exception& e) {
        kind.reportFailure(QString::fromStdString(e.what()));
    }
}

}  // namespace hg
