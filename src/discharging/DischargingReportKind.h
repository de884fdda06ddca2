#pragma once

#include "SurveyReportKind.h"

namespace hg {

// The discharge-port report: the constant from the final draft, the cargo discharged, error 10066.
class DischargingReportKind : public SurveyReportKind {
public:
    std::unique_ptr<Report> newReport() const override;
    QString title() const override;
    // Only with the final column.
    const clsDraft* constantDraft(const clsDraft& initial, const clsDraft* final) const override;
    Decimal cargo(const Decimal& initialNet, const Decimal& finalNet) const override;
    // Any of the three drafts counts.
    bool hasDraftToPrint(const clsDraft& initial, const clsDraft& daily, const clsDraft& final) const override;
    // The error notice alone.
    void reportFailure(const QString& description) const override;
};

}  // namespace hg
