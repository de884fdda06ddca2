/*
 * Drives the ship window's numeric fields with typed text and checks how their rules act when a
 * field is left, when the record is saved, and when New or Close is chosen. A table of cases
 * covers rounding, limits and messages for leaving one field; the tests after it cover order,
 * focus and locale. Both groups share the fixture's database, its recorded messages and the open
 * window. A ship row is stored before the window opens, so the edits act on an existing record.
 */
#include <QLocale>
#include <functional>

#include "frmShipParticularsFixture.h"

namespace hg::test {
namespace {

// Prompts are compared as whole strings, so spacing counts, including the two spaces before
// "greater" in the two texts below.
const QString kNotANumber = QStringLiteral("Invalid value. Only numbers are allowed.");
const QString kFwdX = QStringLiteral("Invalid value.\n\nValue of Fwd-X can be  greater than -1000 and less than 1000.");
const QString kMidX = QStringLiteral("Invalid value.\n\nValue of Mid-X can be  greater than -1000 and less than 1000.");
const QString kSummerDraft = QStringLiteral("Summer Draft can only be a positive number greater than 0 and less than 100.");

// One field left once: what is typed, what the field then shows, and the message expected. A
// refused value leaves the field empty, so shown is "" in those cases.
struct LeaveCase {
    const char* field;
    const char* typed;
    const char* shown;    // the field's text after leaving it
    QString message;      // empty: accepted without a message
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case as field and typed
// text instead of raw bytes.
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.field << " '" << c.typed << "'"; }

class ShipFieldValidation : public ShipWindowTest, public ::testing::WithParamInterface<LeaveCase> {
protected:
    void SetUp() override
    {
        ShipWindowTest::SetUp();
        db.addWorkedExampleShip(QStringLiteral("Alpha"));
        open();
    }
};

// Accepted and refused values part on two signs: a refusal gives exactly one message and keeps the
// focus in the field, an accepted value gives none and lets the focus move on.
TEST_P(ShipFieldValidation, LeavingAFieldRoundsAcceptsOrRefuses)
{
    const LeaveCase& c = GetParam();
    QLineEdit* field = box(c.field);
    type(field, QString::fromLatin1(c.typed));
    leave();
    QApplication::processEvents();
    // Without this, a window that had lost focus altogether would pass the check below that focus
    // is no longer in the field.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(field->text(), QString::fromLatin1(c.shown));
    if (c.message.isEmpty()) {
        EXPECT_EQ(msgs.count(), 0);
        EXPECT_NE(QApplication::focusWidget(), field);
    } else {
        ASSERT_EQ(msgs.count(), 1);
        EXPECT_EQ(msgs.last().prompt, c.message);
        EXPECT_EQ(msgs.last().title, QStringLiteral("Ship Particulars"));
        EXPECT_EQ(msgs.last().style, vbExclamation);
        EXPECT_EQ(QApplication::focusWidget(), field);
    }
    // The window counts as changed even when the value was refused and emptied, or was only
    // blanks.
    EXPECT_TRUE(window->IsDirty());
}

// Ties round to the even digit: 12.345 becomes 12.34 but 12.355 becomes 12.36, and 1200.25 becomes
// 1200.2. Limits apply to the rounded value, so a draft of 0.00004 becomes 0 at four decimals and
// is refused, while 99.9999 stays below 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShipFieldValidation,
    ::testing::Values(
        LeaveCase{"txtLBP", "12.50", "12.5", {}}, LeaveCase{"txtLBP", "12.345", "12.34", {}},
        LeaveCase{"txtLBP", "12.355", "12.36", {}}, LeaveCase{"txtGrossTonnage", "1200.25", "1200.2", {}},
        LeaveCase{"txtSummerDraft", "0.00004", "", kSummerDraft}, LeaveCase{"txtSummerDraft", "99.9999", "99.9999", {}},
        LeaveCase{"txtSummerDraft", "100", "", kSummerDraft}, LeaveCase{"txtOfficialNo", "0.4", "0", {}},
        LeaveCase{"txtOfficialNo", "9999999999", "9999999999", {}},
        LeaveCase{"txtIMONo", "-1", "", QStringLiteral("IMO No. can only be a number  greater than 0 and less than 10000000000.")},
        LeaveCase{"txtFwdX", "-999.5", "-999.5", {}}, LeaveCase{"txtFwdX", "-1000", "", kFwdX},
        LeaveCase{"txtFwdX", "1000", "", kFwdX}, LeaveCase{"txtLightShip", "999999.9999", "999999.9999", {}},
        LeaveCase{"txtMidX", " 1.25 ", "1.25", {}},
        LeaveCase{"txtBreadth", "abc", "", kNotANumber}, LeaveCase{"txtLightShip", "12a", "", kNotANumber},
        LeaveCase{"txtLOA", "1,5", "", kNotANumber},
        LeaveCase{"txtLightShip", "0", "", QStringLiteral("Value of Light Ship can only be a positive number greater than 0 and less than 1000000.")},
        LeaveCase{"txtNetTonnage", "-0.04", "", QStringLiteral("Net Tonnage can only be a positive number greater than 0 and less than 1000000.")},
        LeaveCase{"txtSummerDeadweight", "   ", "   ", {}}));

using ShipFieldValidationRun = ShipWindowTest;

TEST_F(ShipFieldValidationRun, AnEmptiedFieldIsAcceptedOnLeaving)
{
    db.addWorkedExampleShip(QStringLiteral("Alpha"));
    open();
    typeAndLeave("txtLOA", QString());
    EXPECT_EQ(msgs.count(), 0);
    EXPECT_EQ(QApplication::focusWidget(), box("txtBreadth"));
}

// Mid-X holds 5000, outside its limits, so checking it as well would add a second message. One
// message and an untouched 5000 show that focus went back to Fwd-X without Mid-X being judged.
TEST_F(ShipFieldValidationRun, ARefusedFieldDoesNotValidateTheFieldItWasLeftFor)
{
    db.addWorkedExampleShip(QStringLiteral("Alpha"));
    open();
    box("txtMidX")->setText(QStringLiteral("5000"));  // as a stored row may hold it
    type(box("txtFwdX"), QStringLiteral("abc"));
    leave();
    QApplication::processEvents();
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.last().prompt, kNotANumber);
    EXPECT_EQ(QApplication::focusWidget(), box("txtFwdX"));
    EXPECT_EQ(box("txtMidX")->text(), QStringLiteral("5000"));
}

TEST_F(ShipFieldValidationRun, SavingStopsAtTheFirstRefusedField)
{
    const int alpha = db.addWorkedExampleShip(QStringLiteral("Alpha"));
    open();
    // setText fills the fields without typing or leaving them, so no rule has run on these values
    // before RSave.
    box("txtMidX")->setText(QStringLiteral("2000"));
    box("txtAftX")->setText(QStringLiteral("abc"));
    box("txtLOA")->setText(QStringLiteral("12.345"));
    box("txtFwdX")->setText(QStringLiteral("-2.00004"));
    EXPECT_EQ(window->RSave(), 0);
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.last().prompt, kMidX);
    EXPECT_EQ(box("txtFwdX")->text(), QStringLiteral("-2"));  // validated before Mid-X and rewritten
    // Saving checks field by field: Fwd-X is rounded, Mid-X is refused and emptied, and Aft-X and
    // LOA behind it keep their text unchecked.
    EXPECT_EQ(box("txtMidX")->text(), QString());
    EXPECT_EQ(box("txtAftX")->text(), QStringLiteral("abc"));
    EXPECT_EQ(box("txtLOA")->text(), QStringLiteral("12.345"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT MidX FROM Ship WHERE ShipID = ?"), {alpha}).toDouble(), 0.5);

    // Once all pass the rounded values are the ones saved.
    box("txtMidX")->setText(QStringLiteral("0.55555"));
    box("txtAftX")->setText(QStringLiteral("3.25"));
    msgs.clear();
    msgs.answer(vbYes);
    // The same LOA text, 12.345, is still in its box; this save reaches it and stores 12.34, and
    // 0.55555 is stored as 0.5556.
    EXPECT_EQ(window->RSave(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT MidX FROM Ship WHERE ShipID = ?"), {alpha}).toDouble(), 0.5556);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT LOA FROM Ship WHERE ShipID = ?"), {alpha}).toDouble(), 12.34);
}

// A refused value in the focused field guards only what keeps it: New and closing ask their
// question first, run the field's rule only for Yes and drop the value on No; Save stops at it.
TEST_F(ShipFieldValidationRun, NewAndCloseAskBeforeTheFocusedFieldIsChecked)
{
    const int alpha = db.addWorkedExampleShip(QStringLiteral("Alpha"));
    const QString newQuestion = QStringLiteral("Are you sure to update the current record ?");
    const QString closeQuestion = QStringLiteral("Save current ship particulars ?");
    // Returns the prompts in the order shown, so comparing the whole list also proves that no
    // further message appeared.
    const auto prompts = [&] {
        QStringList p;
        for (const auto& m : msgs.messages()) p << m.prompt;
        return p;
    };
    // Clears the messages after typing, so an answer must be queued after this call, not before
    // it.
    const auto typeBadLBP = [&] {
        type(box("txtLBP"), QStringLiteral("12o"));
        msgs.clear();
    };
    const struct {
        const char* name;
        std::function<void()> command;
        QString question;
    } commands[] = {{"New", [&] { frame.command("RNew"); }, newQuestion},
                    {"Close", [&] { frame.closeActive(); }, closeQuestion}};
    open();
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        // The bad value is typed again before each command because a refusal empties the field.
        typeBadLBP();
        frame.command("RSave");
        EXPECT_EQ(prompts(), QStringList{kNotANumber});
        typeBadLBP();
        msgs.answer(vbYes);
        c.command();
        // Yes brings the question first and the field's refusal second; the window then stays open
        // and the stored LBP is still 120.
        EXPECT_EQ(prompts(), (QStringList{c.question, kNotANumber}));
        ASSERT_EQ(frame.ChildCount(), 1);
        EXPECT_EQ(QApplication::focusWidget(), box("txtLBP"));
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT LBP FROM Ship WHERE ShipID = ?"), {alpha}).toDouble(), 120.0);
    }
    // No drops the value with the rest, every time.
    for (int i = 0; i < 2; ++i) {
        typeBadLBP();
        msgs.answer(vbNo);
        frame.command("RNew");
        EXPECT_EQ(prompts(), QStringList{newQuestion});
        EXPECT_EQ(box("txtLBP")->text(), QString());
        EXPECT_EQ(window->IsExistingRecord(), 0);
    }
    typeBadLBP();
    msgs.answer(vbNo);
    frame.closeActive();
    EXPECT_EQ(prompts(), QStringList{closeQuestion});
    EXPECT_EQ(frame.ChildCount(), 0);
    EXPECT_EQ(count(QStringLiteral("Ship")), 1);
}

TEST_F(ShipFieldValidationRun, NumbersAreReadAndWrittenInTheUsersLocale)
{
    // Copies the current default locale, which is put back at the end so that later tests don't
    // read numbers with a decimal comma.
    const QLocale saved;
    // Set before the window opens, because the stored 9.5 is turned into "9,5" as the fields are
    // filled.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    db.addWorkedExampleShip(QStringLiteral("Alpha"));
    open();
    EXPECT_EQ(box("txtSummerDraft")->text(), QStringLiteral("9,5"));
    typeAndLeave("txtLBP", QStringLiteral("12,355"));
    EXPECT_EQ(box("txtLBP")->text(), QStringLiteral("12,36"));
    typeAndLeave("txtLOA", QStringLiteral("12.5"));
    // The count covers both entries: "12,355" was accepted silently, and only "12.5" with its
    // point was refused.
    EXPECT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.last().prompt, kNotANumber);
    QLocale::setDefault(saved);
}

}  // namespace
}  // namespace hg::test
