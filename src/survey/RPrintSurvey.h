#pragma once

namespace hg {

class ReportSource;
class SurveyReportKind;

// A survey window's RPrint: calculates and takes up the current tab, checks that there is a
// draft to print, fills a new report of `kind` and previews it (modeless, a window of its own)
// or prints it on the default printer. A failure on the way is told as the kind tells it, and
// then there is no report.
void RPrintSurvey(ReportSource& source, const SurveyReportKind& kind, bool blnShowPreview = true);

}  // namespace hg
