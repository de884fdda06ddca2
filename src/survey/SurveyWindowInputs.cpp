// The draft inputs of a survey window and their validation.
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>

#include "DataCombo.h"
#include "InputEvents.h"
#include "LeaveValidation.h"
#include "MsgBox.h"
#include "SurveyWindow.h"

namespace hg {

namespace {

const QString kReadingRangeLine = QStringLiteral("Please enter value  greater than 0 and less than 100.");

// Digits only, exactly `width` of them.
bool readPlace(const QString& text, int width, int& value)
{
    // The width must match exactly: "5" is refused where two digits are expected. The value is
    // assigned only on success.
    if (text.size() != width) return false;
    for (QChar c : text)
        if (!c.isDigit()) return false;
    value = text.toInt();
    return true;
}

// The date of a "dd-MM-yyyy" box; read month first when the month place is past 12.
QDate dateOfBox(const QString& text)
{
    // A wrong number of parts or a part of the wrong width gives a null date, which the caller
    // sees as invalid.
    const QStringList places = text.split(QLatin1Char('-'));
    int day = 0, month = 0, year = 0;
    if (places.size() != 3 || !readPlace(places[0], 2, day) || !readPlace(places[1], 2, month) ||
        !readPlace(places[2], 4, year))
        return {};
    // "02-25-2024" becomes 25 February, while "02-03-2024" stays 2 March. With both places past 12
    // the swap does not help and the date is invalid.
    if (month > 12) std::swap(day, month);
    return QDate(year, month, day);
}

// The time of a "HH:mm" box.
QTime timeOfBox(const QString& text)
{
    const QStringList places = text.split(QLatin1Char(':'));
    int hours = 0, minutes = 0;
    if (places.size() != 2 || !readPlace(places[0], 2, hours) || !readPlace(places[1], 2, minutes)) return {};
    // Hours or minutes out of range, such as "24:00", make an invalid QTime, so the caller needs
    // only one validity test.
    return QTime(hours, minutes);
}

}  // namespace

void SurveyWindow::notice(const QString& text) { MsgBox(text, vbExclamation, title()); }

QString SurveyWindow::readingRangeLine(const QLineEdit* box) const
{
    Q_UNUSED(box);
    return kReadingRangeLine;
}

// One entry for each checked box, with its rule and the wording of its notices. initInputs
// attaches a check for every entry, so a box added here is watched and validated without further
// wiring.
QList<SurveyWindow::NumericInput> SurveyWindow::numericInputs() const
{
    const QString notNumeric = QStringLiteral("Please enter numeric value.");
    // The six readings share one rule and differ only in the first line of their notices. The
    // closing false leaves a box of spaces as it is, whereas the density box is emptied.
    auto reading = [&](QLineEdit* box, const char* firstLine) {
        const QString line = QString::fromLatin1(firstLine);
        return NumericInput{box, {.lower = Decimal(0), .upper = Decimal(100), .decimals = 3}, line, line, readingRangeLine(box),
                            notNumeric, false};
    };
    const QString density = QStringLiteral("Invalid density value.");
    return {
        {txtDensity, {.lower = Decimal(0), .upper = Decimal(10), .decimals = 4}, density, density,
         QStringLiteral("Please enter values  greater than 0 and less than 10."), QStringLiteral("Only numbers are allowed."),
         true},
        reading(txtFwdPort, "Invalid value for Foward Port draft."),
        reading(txtFwdStbd, "Invalid value for Foward Starboard draft."),
        reading(txtMidShipPort, "Invalid value for Midship Port draft."),
        reading(txtMidshipStbd, "Invalid value for Midship Starboard draft."),
        reading(txtAftPort, "Invalid value for Aft Port draft."),
        reading(txtAftStbd, "Invalid value for Aft Starboard draft."),
    };
}

// A box gets one of two behaviours: its text is selected on focus, or its key presses are watched.
// The early return keeps the cargo box from enabling the button.
void SurveyWindow::watchInput(QLineEdit* box, bool enablesNewDailyDraft)
{
    if (!enablesNewDailyDraft) {
        InputEvents::selectAllOnFocus(box);
        return;
    }
    // Typing into a fresh daily draft makes a new one possible again; Enter and Tab only move on.
    InputEvents::onKeyPress(box, [this](QChar c) {
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n') && c != QLatin1Char('\t')) cmdNewDailyDraft->setEnabled(true);
    });
}

void SurveyWindow::initInputs()
{
    watchInput(txtCargo, false);
    for (const NumericInput& input : numericInputs()) {
        watchInput(input.box, true);
        // The handler holds its own copy of the entry, because the list is gone once the loop
        // ends.
        LeaveValidation::attach(input.box, [this, input](bool& cancel) { validateNumericInput(input, cancel); });
    }
    LeaveValidation::attach(mbxDate, [this](bool& cancel) { mbxDate_Validate(cancel); });
    LeaveValidation::attach(mbxTime, [this](bool& cancel) { mbxTime_Validate(cancel); });
    initKindInputs();
}

// Returns the accepted value, or nothing for a blank or refused text. cancel is only ever set to
// true, so the caller must start it at false. A refused box is left empty, and the next check lets
// it pass.
OptDecimal SurveyWindow::validateNumericInput(const NumericInput& input, bool& cancel)
{
    QLineEdit* box = input.box;
    // An empty box is no error on leaving it; ValidInputs asks for the missing figure later.
    if (box->text().isEmpty()) return std::nullopt;
    const NumericRule::Outcome outcome = input.rule.check(box->text());
    switch (outcome.verdict) {
    case NumericRule::Verdict::Blank:
        if (input.emptiesBlanks) box->setText(QString());
        return std::nullopt;
    case NumericRule::Verdict::NotANumber:
        notice(input.notNumberFirstLine + QStringLiteral("\n\n") + input.notNumberLine);
        box->clear();
        cancel = true;
        return std::nullopt;
    case NumericRule::Verdict::Accepted:
        // The box shows the same value that is returned, so the display and the caller agree.
        box->setText(outcome.shown.toString());
        return outcome.shown;
    case NumericRule::Verdict::OutOfRange:
        // The checked value is put in the box before the notice, so the user sees what was
        // refused; the box is cleared afterwards.
        box->setText(outcome.shown.toString());
        break;
    // The typed text stays in the box while the notice is shown, as no checked value is written
    // for this verdict.
    case NumericRule::Verdict::TooLarge:  // out of range, not a non-number
        break;
    }
    notice(input.rangeFirstLine + QStringLiteral("\n\n") + input.rangeLine);
    box->clear();
    cancel = true;
    return std::nullopt;
}

void SurveyWindow::mbxDate_Validate(bool& cancel)
{
    const QString text = mbxDate->text();
    const QDate date = dateOfBox(text);
    if (!date.isValid()) {
        notice(QStringLiteral("Invalid Date"));
        cancel = true;
        // Today's date replaces the refused text, so the box holds a valid date the next time it
        // is checked.
        mbxDate->setText(QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
        return;
    }
    // Typed month first: shown day first.
    if (text.mid(3, 2).toInt() > 12) mbxDate->setText(date.toString(QStringLiteral("dd-MM-yyyy")));
}

void SurveyWindow::mbxTime_Validate(bool& cancel)
{
    // Both parts need two digits, so "9:05" is refused and "09:05" accepted. A refused time is
    // replaced by the current one.
    const QTime time = timeOfBox(mbxTime->text());
    if (!time.isValid()) {
        notice(QStringLiteral("Invalid Time"));
        cancel = true;
        mbxTime->setText(QTime::currentTime().toString(QStringLiteral("HH:mm")));
        return;
    }
    mbxTime->setText(time.toString(QStringLiteral("HH:mm")));
}

void SurveyWindow::txtCargo_Change()
{
    // Only changes made outside a filling count as the user's; otherwise showing a stored cargo
    // could lead to an offer to save it.
    if (!m_IsFilling) m_IsDirty = true;
}

// Stops at the first gap, names it and moves the focus there. Only presence is tested here;
// numbers and ranges are checked when a box is left.
bool SurveyWindow::ValidInputs()
{
    const QString incomplete = QStringLiteral("Incomplete data.\n\n");
    if (dcbShip->boundText().isEmpty()) {
        notice(incomplete + QStringLiteral("Please select ship name."));
        dcbShip->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // The order of this list is the order in which gaps are reported: with density and an aft
    // reading both missing, density is named first.
    const std::pair<QLineEdit*, const char*> required[] = {
        {txtDensity, "Please enter value for Density."},
        {txtFwdPort, "Please enter value for Forward Port."},
        {txtFwdStbd, "Please enter value for Forward Starboard."},
        {txtMidShipPort, "Please enter value for Midship Port."},
        {txtMidshipStbd, "Please enter value for Midship Starboard."},
        {txtAftPort, "Please enter value for Aft Port."},
        {txtAftStbd, "Please enter value for Aft Starboard."},
    };
    for (const auto& [box, line] : required) {
        // Spaces alone count as missing, which matters for the readings, whose own check does not
        // empty them.
        if (!box->text().trimmed().isEmpty()) continue;
        notice(incomplete + QString::fromLatin1(line));
        box->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

}  // namespace hg
