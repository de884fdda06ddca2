// The check of the numeric fields of the ship window, on leaving a field and before a save.
#include <QLineEdit>

#include "LeaveValidation.h"
#include "MsgBox.h"
#include "frmShipParticulars.h"

namespace hg {

namespace {

const QString kTitle = QStringLiteral("Ship Particulars");

// The limits stand here as plain text, apart from the rule(-1000, 1000, 4, 4) of the three X
// fields, so a changed range has to be changed in both places.
QString invalidValue(const QString& what)
{
    return QStringLiteral("Invalid value.\n\nValue of %1 can be  greater than -1000 and less than 1000.").arg(what);
}

}  // namespace

void frmShipParticulars::initValidation()
{
    // Ranges exclusive at both ends, tested on the value rounded to `decimals` and shown with
    // `shownDecimals`.
    const auto rule = [](long long lower, long long upper, int decimals, int shownDecimals) {
        // The limits come in as long long because 10000000000, used for the two numbers below,
        // does not fit a 32-bit int.
        return NumericRule{.lower = Decimal(lower), .upper = Decimal(upper), .decimals = decimals, .shownDecimals = shownDecimals};
    };
    // The order of the entries is the order ValidateAllFields checks them in, so it decides which
    // message comes first when several fields are wrong.
    m_rules = {
        {txtFwdX, rule(-1000, 1000, 4, 4), invalidValue(QStringLiteral("Fwd-X"))},
        {txtMidX, rule(-1000, 1000, 4, 4), invalidValue(QStringLiteral("Mid-X"))},
        {txtAftX, rule(-1000, 1000, 4, 4), invalidValue(QStringLiteral("Aft-X"))},
        {txtOfficialNo, rule(0, 10000000000LL, -1, 0),
         QStringLiteral("Official No. can only be a number  greater than 0 and less than 10000000000.")},
        {txtIMONo, rule(0, 10000000000LL, -1, 0),
         QStringLiteral("IMO No. can only be a number  greater than 0 and less than 10000000000.")},
        {txtLOA, rule(0, 1000, 2, 2), QStringLiteral("LOA can only be a positive number greater than 0 and less than 1000.")},
        {txtLBP, rule(0, 1000, 2, 2), QStringLiteral("LBP can only be a positive number greater than 0 and less than 1000.")},
        {txtBreadth, rule(0, 1000, 3, 3),
         QStringLiteral("Breadth can only be a positive number greater than 0 and less than 1000.")},
        {txtLightShip, rule(0, 1000000, 4, 4),
         QStringLiteral("Value of Light Ship can only be a positive number greater than 0 and less than 1000000.")},
        {txtGrossTonnage, rule(0, 1000000, 1, 1),
         QStringLiteral("Gross Tonnage can only be a positive number  greater than 0 and less than 1000000.")},
        {txtNetTonnage, rule(0, 1000000, 1, 1),
         QStringLiteral("Net Tonnage can only be a positive number greater than 0 and less than 1000000.")},
        {txtSummerDeadweight, rule(0, 1000000, 3, 3),
         QStringLiteral("Summer Deadweight can only be a positive number greater than 0 and less than 1000000.")},
        {txtSummerDraft, rule(0, 100, 4, 4),
         QStringLiteral("Summer Draft can only be a positive number greater than 0 and less than 100.")},
    };
    // Each handler keeps the index and looks its rule up when the field is left, so m_rules must
    // keep its length and order once the handlers are attached.
    for (qsizetype i = 0; i < m_rules.size(); ++i)
        LeaveValidation::attach(m_rules.at(i).field, [this, i](bool& cancel) { validateField(m_rules.at(i), cancel); });
}

// Serves both the leave handlers and ValidateAllFields. It sets `cancel` to true on a refusal but
// never back to false, so the caller must start it as false.
void frmShipParticulars::validateField(const NumericField& rule, bool& cancel)
{
    // With the LOA rule, for example, 0.001 rounds to 0.00 at two decimals and is refused, because
    // the lower limit 0 is itself excluded.
    const NumericRule::Outcome outcome = rule.rule.check(rule.field->text());
    switch (outcome.verdict) {
    case NumericRule::Verdict::Blank:
        // Blank passes; the required check catches it when saving.
        return;
    case NumericRule::Verdict::Accepted:
        // A passing check also rewrites the box in its rounded form, so validating can change the
        // text on show.
        rule.field->setText(outcome.shown.toString());
        return;
    case NumericRule::Verdict::NotANumber:
        MsgBox(QStringLiteral("Invalid value. Only numbers are allowed."), vbExclamation, kTitle);
        break;
    case NumericRule::Verdict::TooLarge:
    case NumericRule::Verdict::OutOfRange:
        MsgBox(rule.message, vbExclamation, kTitle);
        break;
    }
    // The refused entry is emptied after the message. A second attempt then finds the field blank
    // and passes it here, which leaves only the required check to stop a save.
    rule.field->setText(QString());
    cancel = true;
}

bool frmShipParticulars::ValidateAllFields()
{
    bool cancel = false;
    // Stops at the first refusal, so the user gets one message at a time; fields earlier in the
    // list have already been rewritten in their rounded form.
    for (const NumericField& rule : m_rules) {
        validateField(rule, cancel);
        if (cancel) return false;
    }
    return true;
}

}  // namespace hg
