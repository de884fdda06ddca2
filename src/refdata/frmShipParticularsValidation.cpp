// The check of the numeric fields of the ship window, on leaving a field and before a save.
#include <QLineEdit>

#include "LeaveValidation.h"
#include "MsgBox.h"
#include "TooLargeNumber.h"
#include "frmShipParticulars.h"
#include "mdlGlobalDefinitions.h"

namespace hg {

namespace {

const QString kTitle = QStringLiteral("Ship Particulars");

// Shared by the three X fields, whose range is the only one that reaches below zero.
QString invalidValue(const QString& what)
{
    return QStringLiteral("Invalid value.\n\nValue of %1 can be  greater than -1000 and less than 1000.").arg(what);
}

}  // namespace

// Fills the rule table and ties each numeric field to its validate handler. The fields must exist
// by now, since the table keeps their pointers.
void frmShipParticulars::initValidation()
{
    // The order is fixed by the header: each txt..._Validate method picks its rule by index, so a
    // row put in the middle would give every later field the wrong rule. After the field come the
    // two bounds, both exclusive, the places rounded to before the range test, the places shown,
    // and the message for a value out of range.
    m_rules = {
        {txtFwdX, -1000, 1000, 4, 4, invalidValue(QStringLiteral("Fwd-X"))},
        {txtMidX, -1000, 1000, 4, 4, invalidValue(QStringLiteral("Mid-X"))},
        {txtAftX, -1000, 1000, 4, 4, invalidValue(QStringLiteral("Aft-X"))},
        {txtOfficialNo, 0, 10000000000LL, -1, 0,
         QStringLiteral("Official No. can only be a number  greater than 0 and less than 10000000000.")},
        {txtIMONo, 0, 10000000000LL, -1, 0,
         QStringLiteral("IMO No. can only be a number  greater than 0 and less than 10000000000.")},
        {txtLOA, 0, 1000, 2, 2, QStringLiteral("LOA can only be a positive number greater than 0 and less than 1000.")},
        {txtLBP, 0, 1000, 2, 2, QStringLiteral("LBP can only be a positive number greater than 0 and less than 1000.")},
        {txtBreadth, 0, 1000, 3, 3,
         QStringLiteral("Breadth can only be a positive number greater than 0 and less than 1000.")},
        {txtLightShip, 0, 1000000, 4, 4,
         QStringLiteral("Value of Light Ship can only be a positive number greater than 0 and less than 1000000.")},
        {txtGrossTonnage, 0, 1000000, 1, 1,
         QStringLiteral("Gross Tonnage can only be a positive number  greater than 0 and less than 1000000.")},
        {txtNetTonnage, 0, 1000000, 1, 1,
         QStringLiteral("Net Tonnage can only be a positive number greater than 0 and less than 1000000.")},
        {txtSummerDeadweight, 0, 1000000, 3, 3,
         QStringLiteral("Summer Deadweight can only be a positive number greater than 0 and less than 1000000.")},
        {txtSummerDraft, 0, 100, 4, 4,
         QStringLiteral("Summer Draft can only be a positive number greater than 0 and less than 100.")},
    };
    using Handler = void (frmShipParticulars::*)(bool&);
    const std::pair<QLineEdit*, Handler> handlers[] = {
        {txtFwdX, &frmShipParticulars::txtFwdX_Validate},
        {txtMidX, &frmShipParticulars::txtMidX_Validate},
        {txtAftX, &frmShipParticulars::txtAftX_Validate},
        {txtOfficialNo, &frmShipParticulars::txtOfficialNo_Validate},
        {txtIMONo, &frmShipParticulars::txtIMONo_Validate},
        {txtLOA, &frmShipParticulars::txtLOA_Validate},
        {txtLBP, &frmShipParticulars::txtLBP_Validate},
        {txtBreadth, &frmShipParticulars::txtBreadth_Validate},
        {txtLightShip, &frmShipParticulars::txtLightShip_Validate},
        {txtGrossTonnage, &frmShipParticulars::txtGrossTonnage_Validate},
        {txtNetTonnage, &frmShipParticulars::txtNetTonnage_Validate},
        {txtSummerDeadweight, &frmShipParticulars::txtSummerDeadweight_Validate},
        {txtSummerDraft, &frmShipParticulars::txtSummerDraft_Validate},
    };
    // The handler is copied into the lambda because the loop variable is gone by the time a field
    // is left.
    for (const auto& [field, handler] : handlers)
        LeaveValidation::attach(field, [this, h = handler](bool& cancel) { (this->*h)(cancel); });
}

// Leaves `cancel` alone when the field passes and sets it to true when it fails, so callers must
// start with false. A refused field is emptied after its message, which means that it passes as
// blank the next time.
void frmShipParticulars::validateField(const NumericRule& rule, bool& cancel)
{
    const QString text = rule.field->text().trimmed();
    // Blank passes; the required check catches it when saving.
    if (text.isEmpty()) return;
    // A number too large to parse gets the field's range message, because calling it non-numeric
    // would mislead.
    if (!Decimal::parse(text)) {
        MsgBox(isTooLargeNumber(text) ? rule.message : QStringLiteral("Invalid value. Only numbers are allowed."),
               vbExclamation, kTitle);
        rule.field->setText(QString());
        cancel = true;
        return;
    }
    // The range is tested on the rounded value.
    const Decimal value = NormalizeNumber(text, rule.roundedBefore);
    // Both bounds are excluded. A length of 0.004 typed into LOA is first rounded to two places,
    // becomes 0 and is refused, although the typed number was above 0. An accepted value is
    // written back in its rounded form.
    if (Decimal(rule.lower) < value && value < Decimal(rule.upper)) {
        rule.field->setText(value.round(rule.shownWith).toString());
        return;
    }
    MsgBox(rule.message, vbExclamation, kTitle);
    rule.field->setText(QString());
    cancel = true;
}

// Stops at the first refused field, so the user gets one message at a time and later fields stay
// untouched. True does not mean that the fields are filled, because blanks pass.
bool frmShipParticulars::ValidateAllFields()
{
    bool cancel = false;
    for (const NumericRule& rule : m_rules) {
        validateField(rule, cancel);
        if (cancel) return false;
    }
    return true;
}

}  // namespace hg
