// The draft input boxes of both kinds of survey window: validation on leaving, date and time,
// the completeness check before a calculation, select-all and the new-daily-draft key.
#include <QDate>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTime>

#include "DataCombo.h"
#include "SurveyKinds.h"

namespace hg::test {
namespace {

// Second halves of the expected messages; the part naming the box is put in front in each case.
// Messages are compared whole, so the doubled blanks count. Both limits are excluded: 0 and 100
// are refused.
const QString kReadingRange = QStringLiteral("Please enter value  greater than 0 and less than 100.");
const QString kNotNumeric = QStringLiteral("Please enter numeric value.");
const QString kDensityRange = QStringLiteral("Please enter values  greater than 0 and less than 10.");
const QString kDensityNotNumeric = QStringLiteral("Only numbers are allowed.");

// One value typed into one box and what must come of it. The box is given by its object name,
// which is how the window's children are found.
struct InputCase {
    const char* box;
    QString typed;
    // For a refused value this is the empty string, since a refusal clears the box.
    QString shown;          // the box after leaving it
    QString message;        // empty: accepted without a message
};

// Cases whose lines are the same in both kinds.
QList<InputCase> sharedCases()
{
    const QString fwdPort = QStringLiteral("Invalid value for Foward Port draft.\n\n");
    const QString density = QStringLiteral("Invalid density value.\n\n");
    // Readings are rounded to three decimals and the density to four before the range is checked.
    // So 0.0004 becomes 0 and is refused although it is greater than 0, and a density of 9.99996
    // becomes 10 and is refused although it is less than 10. Zeros at the end are dropped: 9.9996
    // is shown as 10, not 10.000. A reading of 99.9996 cannot round up to 100, because its last
    // digit is cut off while typing.
    return {
        // Halves go to the even digit.
        {"txtFwdPort", QStringLiteral("7.1235"), QStringLiteral("7.124"), {}},
        {"txtFwdPort", QStringLiteral("7.1225"), QStringLiteral("7.122"), {}},
        {"txtFwdPort", QStringLiteral("7.50"), QStringLiteral("7.5"), {}},
        {"txtFwdPort", QStringLiteral("9.9996"), QStringLiteral("10"), {}},
        {"txtFwdPort", QStringLiteral("99.999"), QStringLiteral("99.999"), {}},
        // A seventh character cannot be typed.
        {"txtFwdPort", QStringLiteral("12.3456"), QStringLiteral("12.345"), {}},
        {"txtFwdPort", QStringLiteral("99.9996"), QStringLiteral("99.999"), {}},
        {"txtFwdPort", QStringLiteral("0.0004"), QString(), fwdPort + kReadingRange},
        {"txtFwdPort", QStringLiteral("100"), QString(), fwdPort + kReadingRange},
        {"txtFwdPort", QStringLiteral("-1"), QString(), fwdPort + kReadingRange},
        {"txtFwdPort", QStringLiteral("abc"), QString(), fwdPort + kNotNumeric},
        {"txtFwdPort", QStringLiteral("7.1.2"), QString(), fwdPort + kNotNumeric},
        {"txtFwdStbd", QStringLiteral("0"), QString(), QStringLiteral("Invalid value for Foward Starboard draft.\n\n") + kReadingRange},
        {"txtMidShipPort", QStringLiteral("x"), QString(), QStringLiteral("Invalid value for Midship Port draft.\n\n") + kNotNumeric},
        {"txtMidshipStbd", QStringLiteral("7.5"), QStringLiteral("7.5"), {}},
        {"txtAftPort", QStringLiteral("200"), QString(), QStringLiteral("Invalid value for Aft Port draft.\n\n") + kReadingRange},
        {"txtAftStbd", QStringLiteral("8e1"), QString(), QStringLiteral("Invalid value for Aft Starboard draft.\n\n") + kNotNumeric},
        // Blanks only: the readings keep them, the density is emptied.
        {"txtAftPort", QStringLiteral("   "), QStringLiteral("   "), {}},
        {"txtDensity", QStringLiteral("   "), QString(), {}},
        {"txtDensity", QStringLiteral(" 1.02549 "), QStringLiteral("1.0255"), {}},
        {"txtDensity", QStringLiteral("9.99996"), QString(), density + kDensityRange},
        {"txtDensity", QStringLiteral("10"), QString(), density + kDensityRange},
        {"txtDensity", QStringLiteral("-1.025"), QString(), density + kDensityRange},
        {"txtDensity", QStringLiteral("1,025"), QString(), density + kDensityNotNumeric},
        {"txtDensity", QStringLiteral("heavy"), QString(), density + kDensityNotNumeric},
        // Too many digits for any number is out of range, not a non-number.
        {"txtDensity", QString(40, QLatin1Char('9')), QString(), density + kDensityRange},
    };
}

template <class Kind>
class SurveyInputsTest : public SurveyKindTest<Kind> {
protected:
    // Leaves the box with Tab and checks what it shows, the message and where the focus is.
    void expectLeft(const InputCase& c)
    {
        // All cases share the checks below, so the trace is what tells which box and value failed.
        SCOPED_TRACE(QStringLiteral("%1 <- '%2'").arg(QString::fromLatin1(c.box), c.typed).toStdString());
        QLineEdit* box = this->box(c.box);
        this->msgs.clear();
        this->type(box, c.typed);
        this->tab();
        EXPECT_EQ(box->text(), c.shown);
        if (c.message.isEmpty()) {
            EXPECT_EQ(this->msgs.count(), 0);
            // An accepted value lets Tab carry the focus to another widget.
            EXPECT_NE(this->focused(), box);
            return;
        }
        ASSERT_EQ(this->msgs.count(), 1);
        EXPECT_EQ(this->msgs.last().prompt, c.message);
        EXPECT_EQ(this->msgs.last().style, vbExclamation);
        EXPECT_EQ(this->msgs.last().title, QStringLiteral("HullGaugeVex"));
        // A refused value keeps the focus; the emptied box can then be left.
        EXPECT_EQ(this->focused(), box);
        // The refusal must not trap the user: the box is empty now, and empty is allowed until a
        // calculation asks for the value.
        this->tab();
        EXPECT_NE(this->focused(), box);
    }
};
TYPED_TEST_SUITE(SurveyInputsTest, SurveyKinds);

TYPED_TEST(SurveyInputsTest, LeavingANumericBoxRoundsOrRefusesItsValue)
{
    this->openWithShip();
    // The cases run one after another in the same window, so a case must not rely on what an
    // earlier one left in its box.
    for (const InputCase& c : sharedCases()) this->expectLeft(c);
}

TYPED_TEST(SurveyInputsTest, TheStarboardRangeLinesAreTheKindsOwn)
{
    this->openWithShip();
    // A value of 100 lies just outside the range and brings up the kind's own line. The row with
    // "abc" shows that the line for text that is no number is common to both.
    const InputCase cases[] = {
        {"txtMidshipStbd", QStringLiteral("100"), QString(),
         QStringLiteral("Invalid value for Midship Starboard draft.\n\n") + TypeParam::midshipStbdRange()},
        {"txtAftStbd", QStringLiteral("100"), QString(),
         QStringLiteral("Invalid value for Aft Starboard draft.\n\n") + TypeParam::aftStbdRange()},
        {"txtAftStbd", QStringLiteral("abc"), QString(), QStringLiteral("Invalid value for Aft Starboard draft.\n\n") + kNotNumeric},
    };
    for (const InputCase& c : cases) this->expectLeft(c);
}

TYPED_TEST(SurveyInputsTest, ARefusedReadingReachesNoDraft)
{
    this->openWithShip();
    this->enter("txtFwdPort", QStringLiteral("150"));
    // Reset after the entry, so that only the copy below could mark the draft.
    this->form->oInitDraft().setToSave(false);
    this->form->UpdateDraftFromForm(SurveyWindow::kInitial);
    // The reading stays without a value, which is different from a reading of zero.
    EXPECT_FALSE(this->form->oInitDraft().FwdPort().has_value());
    EXPECT_FALSE(this->form->oInitDraft().ToSave());
}

TYPED_TEST(SurveyInputsTest, NumbersAreReadAndShownWithTheUsersDecimalComma)
{
    // Set before the window opens, so the boxes work with the comma from the start.
    DefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
    this->openWithShip();
    // With the comma as separator, 7.96 written with a point is no number and is refused; it must
    // not be taken for 7.96 or 796.
    const InputCase cases[] = {
        {"txtFwdPort", QStringLiteral("7,1235"), QStringLiteral("7,124"), {}},
        {"txtDensity", QStringLiteral("1,02549"), QStringLiteral("1,0255"), {}},
        {"txtAftPort", QStringLiteral("7.96"), QString(), QStringLiteral("Invalid value for Aft Port draft.\n\n") + kNotNumeric},
    };
    for (const InputCase& c : cases) this->expectLeft(c);
    this->form->UpdateDraftFromForm(SurveyWindow::kInitial);
    // The draft holds the rounded number the box shows, 7.124, and not the 7.1235 that was typed.
    EXPECT_EQ(this->form->oInitDraft().FwdPort(), Decimal::fromString("7.124"));
}

// The mask supplies the dashes, so only digits are typed, day first.
struct DateCase {
    QString typed;  // digits into the mask
    QString shown;  // empty: "Invalid Date" and today's date
};

TYPED_TEST(SurveyInputsTest, ADateTypedMonthFirstIsTurnedAndAnImpossibleOneReplacedByToday)
{
    this->openWithShip();
    // 05132004 has no month 13, so day and month change places and give 13 May. 31022004 fails
    // both ways, as February has no 31st and there is no month 31; 13132004 has month 13 in either
    // order. 29022004 stands because 2004 is a leap year. Four digits or none do not make a date.
    const DateCase cases[] = {
        {QStringLiteral("05132004"), QStringLiteral("13-05-2004")},
        {QStringLiteral("13052004"), QStringLiteral("13-05-2004")},
        {QStringLiteral("29022004"), QStringLiteral("29-02-2004")},
        {QStringLiteral("31022004"), {}},
        {QStringLiteral("13132004"), {}},
        {QStringLiteral("1305"), {}},
        {QString(), {}},
    };
    QLineEdit* date = this->box("mbxDate");
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        this->msgs.clear();
        // Emptied before typing, so that a short entry such as 1305 is not completed by digits
        // left over from the case before.
        this->type(date, QString());
        QTest::keyClick(date, Qt::Key_Backspace);
        QTest::keyClicks(date, c.typed);
        this->tab();
        if (!c.shown.isEmpty()) {
            EXPECT_EQ(date->text(), c.shown);
            EXPECT_EQ(this->msgs.count(), 0);
            continue;
        }
        ASSERT_EQ(this->msgs.count(), 1);
        EXPECT_EQ(this->msgs.last().prompt, QStringLiteral("Invalid Date"));
        EXPECT_EQ(this->msgs.last().style, vbExclamation);
        // The box is filled with today's date, not cleared as a refused number is, and it keeps
        // the focus.
        EXPECT_EQ(date->text(), QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
        EXPECT_EQ(this->focused(), date);
    }
}

TYPED_TEST(SurveyInputsTest, ATimeIsShownOnTheTwentyFourHourClockAndABlankOneReplacedByNow)
{
    this->openWithShip();
    QLineEdit* time = this->box("mbxTime");
    this->type(time, QStringLiteral("0930"));
    this->tab();
    EXPECT_EQ(time->text(), QStringLiteral("09:30"));
    EXPECT_EQ(this->msgs.count(), 0);

    // A blank time, hour 25, minute 60 and a single digit are all refused, each in its own round.
    for (const QString& typed : {QString(), QStringLiteral("2530"), QStringLiteral("1260"), QStringLiteral("9")}) {
        SCOPED_TRACE(typed.toStdString());
        this->msgs.clear();
        this->type(time, QString());
        QTest::keyClick(time, Qt::Key_Backspace);
        QTest::keyClicks(time, typed);
        // The clock is read on both sides of the Tab because the minute may turn in between. If it
        // goes from 10:59 to 11:00, either time shown is accepted; a single reading would make the
        // test fail now and then.
        const QTime before = QTime::currentTime();
        this->tab();
        const QTime after = QTime::currentTime();
        ASSERT_EQ(this->msgs.count(), 1);
        EXPECT_EQ(this->msgs.last().prompt, QStringLiteral("Invalid Time"));
        // The box holds hours and minutes only, so these two are compared and not the whole time.
        const QTime shown = QTime::fromString(time->text(), QStringLiteral("HH:mm"));
        ASSERT_TRUE(shown.isValid()) << time->text().toStdString();
        EXPECT_TRUE(shown.hour() == before.hour() || shown.hour() == after.hour());
        EXPECT_TRUE(shown.minute() == before.minute() || shown.minute() == after.minute());
        EXPECT_EQ(this->focused(), time);
    }
}

TYPED_TEST(SurveyInputsTest, ValidInputsAsksForTheShipFirst)
{
    this->open();
    // All the readings are filled in, so the ship is the one thing missing.
    this->typeWorkedExample();
    this->msgs.clear();
    EXPECT_FALSE(this->form->ValidInputs());
    ASSERT_EQ(this->msgs.count(), 1);
    EXPECT_EQ(this->msgs.last().prompt, QStringLiteral("Incomplete data.\n\nPlease select ship name."));
    EXPECT_EQ(this->msgs.last().style, vbExclamation);
    auto* ship = this->template child<DataCombo>("dcbShip");
    // The focus may be on the combo box itself or on a child such as its edit field; both count as
    // being in the ship list.
    EXPECT_TRUE(this->focused() == ship || ship->isAncestorOf(this->focused()));
}

TYPED_TEST(SurveyInputsTest, ValidInputsReportsTheFirstMissingInputAndPutsTheFocusThere)
{
    // Each box is paired with the line that asks for it. The rounds below blank one box at a time.
    const std::pair<const char*, const char*> required[] = {
        {"txtDensity", "Please enter value for Density."},
        {"txtFwdPort", "Please enter value for Forward Port."},
        {"txtFwdStbd", "Please enter value for Forward Starboard."},
        {"txtMidShipPort", "Please enter value for Midship Port."},
        {"txtMidshipStbd", "Please enter value for Midship Starboard."},
        {"txtAftPort", "Please enter value for Aft Port."},
        {"txtAftStbd", "Please enter value for Aft Starboard."},
    };
    this->openWithShip();
    for (const auto& [name, line] : required) {
        SCOPED_TRACE(name);
        // Fills every box again, including the one blanked in the round before, so that one input
        // at a time is missing.
        this->typeWorkedExample();
        // Blanks only count as missing.
        this->box(name)->setText(QStringLiteral("  "));
        // The focus is moved elsewhere first; finding it in the blanked box afterwards is then the
        // work of ValidInputs.
        this->template child<QPlainTextEdit>("txtComments")->setFocus();
        this->msgs.clear();
        EXPECT_FALSE(this->form->ValidInputs());
        ASSERT_EQ(this->msgs.count(), 1);
        EXPECT_EQ(this->msgs.last().prompt, QStringLiteral("Incomplete data.\n\n") + QString::fromLatin1(line));
        EXPECT_EQ(this->focused(), this->box(name));
    }
    this->typeWorkedExample();
    // With the density and the last reading both missing, the density is the one asked for.
    this->box("txtDensity")->clear();
    this->box("txtAftStbd")->clear();
    this->msgs.clear();
    EXPECT_FALSE(this->form->ValidInputs());
    EXPECT_EQ(this->msgs.last().prompt, QStringLiteral("Incomplete data.\n\nPlease enter value for Density."));

    this->typeWorkedExample();
    this->msgs.clear();
    EXPECT_TRUE(this->form->ValidInputs());
    EXPECT_EQ(this->msgs.count(), 0);
}

TYPED_TEST(SurveyInputsTest, TypingIntoADraftBoxMakesANewDailyDraftAvailableButEnterDoesNot)
{
    this->openWithShip();
    auto* newDaily = this->template child<QPushButton>("cmdNewDailyDraft");
    for (const char* name : {"txtDensity", "txtFwdPort", "txtAftStbd"}) {
        SCOPED_TRACE(name);
        QLineEdit* box = this->box(name);
        // Switched off by hand before the keys are sent, so a change of state can be put down to
        // the key pressed.
        newDaily->setEnabled(false);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_FALSE(newDaily->isEnabled());
        // The focus is set again before each key, since the key before may have moved it to
        // another box.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_FALSE(newDaily->isEnabled());
        box->setFocus();
        QTest::keyClick(box, Qt::Key_7);
        EXPECT_TRUE(newDaily->isEnabled());
        box->clear();
    }
    newDaily->setEnabled(false);
    // The cargo is not a draft reading, so typing it leaves the button as it was.
    this->type(this->box("txtCargo"), QStringLiteral("Coal"));
    EXPECT_FALSE(newDaily->isEnabled());
}

TYPED_TEST(SurveyInputsTest, AClickIntoABoxSelectsItsTextSoTypingReplacesIt)
{
    this->openWithShip();
    for (const char* name : {"txtCargo", "txtDensity", "txtFwdPort", "txtMidshipStbd"}) {
        SCOPED_TRACE(name);
        QLineEdit* box = this->box(name);
        box->setText(QStringLiteral("1.5"));
        // The box must not have the focus already, so that the click is what brings the user into
        // it.
        this->template child<QPlainTextEdit>("txtComments")->setFocus();
        // Clicked close to the left edge, where a plain click would just place the cursor. Without
        // the selection, the "2" typed next would join the old text, as in "21.5", instead of
        // replacing it.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(3, box->height() / 2));
        QApplication::processEvents();
        EXPECT_EQ(box->selectedText(), QStringLiteral("1.5"));
        QTest::keyClicks(box, QStringLiteral("2"));
        EXPECT_EQ(box->text(), QStringLiteral("2"));
    }
}

TYPED_TEST(SurveyInputsTest, TheCargoChangedByTheUserMarksTheSurvey)
{
    this->open();
    // Opening the window must not count as a change; otherwise the check after typing would show
    // nothing.
    EXPECT_FALSE(this->form->IsDirty());
    this->type(this->box("txtCargo"), QStringLiteral("Coal"));
    EXPECT_TRUE(this->form->IsDirty());
}

TYPED_TEST(SurveyInputsTest, ALongCargoDescriptionIsKeptWhole)
{
    this->open();
    // Far longer than the six characters a reading box takes, and with commas, a point and a
    // percent sign, to show that the cargo box neither shortens nor filters its text.
    const QString cargo = QStringLiteral("Iron ore fines, 62.5% Fe, in bulk, loaded in holds 1 to 7 by shore cranes");
    this->type(this->box("txtCargo"), cargo);
    EXPECT_EQ(this->box("txtCargo")->text(), cargo);
}

}  // namespace
}  // namespace hg::test
