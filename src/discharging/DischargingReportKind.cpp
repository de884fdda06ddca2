/*
 * Supplies what sets the discharge-port report apart from other survey reports: its layout, title,
 * error number and the rules for choosing drafts and working out cargo.
 */
#include "DischargingReportKind.h"

#include "clsDraft.h"
#include "drptHGDispatch.h"

namespace hg {

std::unique_ptr<Report> DischargingReportKind::newReport() const { return std::make_unique<drptHGDispatch>(); }

QString DischargingReportKind::title() const { return QStringLiteral("DISCHARGE PORT DRAFT SURVEY REPORT"); }

const clsDraft* DischargingReportKind::constantDraft(const clsDraft&, const clsDraft* final) const { return final; }

Decimal DischargingReportKind::cargo(const Decimal& initialNet, const Decimal& finalNet) const
{
    // Unloading makes the ship lighter, so the initial figure comes first: 60000 - 48000 gives
    // 12000 discharged.
    return initialNet - finalNet;
}

bool DischargingReportKind::hasDraftToPrint(const clsDraft& initial, const clsDraft& daily, const clsDraft& final) const
{
    for (const clsDraft* d : {&initial, &daily, &final})
        if (d->ToSave() || d->HasRecord()) return true;
    return false;
}

void DischargingReportKind::reportFailure(const QString&) const { showPrintError(10066); }

}  // namespace hg
