#pragma once

#include "SurveyReportKind.h"

namespace hg {

// The load-port report: the constant from the initial draft, the cargo loaded, error 10067.
class LoadingReportKind : public SurveyReportKind {
public:
    std::unique_ptr<Report> newReport() const override;
    QString title() const override;
    const clsDraft* constantDraft(const clsDraft& initial, const clsDraft* final) const override;
    Decimal cargo(const Decimal& initialNet, const Decimal& finalNet) const override;
    // Only the initial draft counts.
    bool hasDraftToPrint(const clsDraft& initial, const clsDraft& daily, const clsDraft& final) const override;
    // The failure's own description first, then the error notice.
    void reportFailure(const QString& description) const override;
};

}  // namespace hg
