#pragma once

#include <QString>
#include <memory>

#include "Decimal.h"

namespace hg {

class Report;
class clsDraft;

// What differs between the load-port and the discharge-port report.
class SurveyReportKind {
public:
    virtual ~SurveyReportKind() = default;

    // A new instance of the kind's report, with its presets.
    virtual std::unique_ptr<Report> newReport() const = 0;
    virtual QString title() const = 0;
    // The draft whose net displacement less the light ship is the constant, or null to leave the
    // constant empty. `final` is null when the final column is not printed.
    virtual const clsDraft* constantDraft(const clsDraft& initial, const clsDraft* final) const = 0;
    // The cargo loaded or discharged between the two net displacements.
    virtual Decimal cargo(const Decimal& initialNet, const Decimal& finalNet) const = 0;
    // Whether there is anything to print: a draft that is stored or has changes.
    virtual bool hasDraftToPrint(const clsDraft& initial, const clsDraft& daily, const clsDraft& final) const = 0;
    // Tells the user that the report failed, `description` being the failure's own text.
    virtual void reportFailure(const QString& description) const = 0;

protected:
    // The critical notice that ends a failed report, titled "HullGaugeVex-" and `errorNumber`.
    static void showPrintError(int errorNumber);
};

}  // namespace hg
