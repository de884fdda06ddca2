/*
 * Supplies what sets a load-port report apart from other survey reports: layout, title, draft
 * behind the constant, sign of the cargo and failure messages. The overrides work from their
 * arguments and keep no state.
 */
#include "LoadingReportKind.h"

#include "MsgBox.h"
#include "clsDraft.h"
#include "drptHullGauge.h"

namespace hg {

std::unique_ptr<Report> LoadingReportKind::newReport() const { return std::make_unique<drptHullGauge>(); }

QString LoadingReportKind::title() const { return QStringLiteral("LOADPORT DRAFT SURVEY REPORT"); }

const clsDraft* LoadingReportKind::constantDraft(const clsDraft& initial, const clsDraft*) const { return &initial; }

// Loading makes the ship heavier: 8300 before and 30000 after give 21700.
Decimal LoadingReportKind::cargo(const Decimal& initialNet, const Decimal& finalNet) const { return finalNet - initialNet; }

bool LoadingReportKind::hasDraftToPrint(const clsDraft& initial, const clsDraft&, const clsDraft&) const
{
    return initial.ToSave() || initial.HasRecord();
}

void LoadingReportKind::reportFailure(const QString& description) const
{
    MsgBox(description, vbOKOnly, QStringLiteral("HullGaugeVex"));
    showPrintError(10067);
}

}  // namespace hg
