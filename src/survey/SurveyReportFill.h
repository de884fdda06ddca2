#pragma once

#include <QString>
#include <memory>

#include "Decimal.h"
#include "SurveyReportValues.h"

namespace hg {

class Report;
class SurveyReportKind;

// Fills a new report of a survey kind from the survey window's values. Numbers are written in
// the general decimal form of the user's locale; a figure to be rounded that is blank throws
// (a draft that was changed but never calculated cannot be printed), and so does a port id
// that names no row of the port list.
class SurveyReportFill {
public:
    static std::unique_ptr<Report> build(const SurveyReportValues& values, const SurveyReportKind& kind);

private:
    SurveyReportFill(Report& report, const SurveyReportValues& values) : m_report(report), m_v(values) {}

    void set(const QString& label, const QString& text);
    void particulars();
    void surveyLine();
    void column(clsDraft& draft, const QString& prefix);
    void deductions(clsDraft& draft, const QString& prefix);
    void constant(const SurveyReportKind& kind, const clsDraft* final);
    // "PortName, Country" of the port list's row with that id.
    QString portText(const QVariant& portID);

    Report& m_report;
    const SurveyReportValues& m_v;
};

}  // namespace hg
