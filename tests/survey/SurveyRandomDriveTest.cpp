// Random typing and commands through both survey windows: nothing crashes, and whatever reaches
// the file holds readings within their boxes' rules, the ship and port named, figures of a full
// calculation of exactly the stored readings, and a success message only for a changed file.
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <random>

#include "Connection.h"
#include "SurveySaveFixture.h"
#include "mdlGlobalDeclarations.h"
#include "mdlGlobalDefinitions.h"

namespace hg::test {
namespace {

// Everything random comes from one generator: step() picks an action, the typing and clicking
// helpers carry it out through real widget events, and the text it returns goes into the log.
// snapshot() and written() are read around each step, and expectConsistentFile() then recalculates
// the stored drafts through a fresh clsDraft instead of relying on the window's own state.
template <class Kind>
class SurveyRandomDrive : public SurveySaveTest<Kind> {
protected:
    // The seed is fixed and the fixture is built anew for each test, so a failing run can be
    // repeated. Adding or removing a single draw shifts every later one. The distribution's
    // algorithm is left to the standard library, so another library may produce a different drive.
    std::mt19937 rng{20261219};

    // Gives 0 to n - 1, so n must be at least 1; callers with a list that may be empty have to
    // check first.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    // chance(30) is true for the draws 0 to 29, so 0 never succeeds and 100 always does.
    bool chance(int percent) { return pick(100) < percent; }

    // Leading zeros are possible and n = 0 gives an empty string, which the callers use for a
    // number without decimals.
    QString digits(int n)
    {
        QString s;
        for (int i = 0; i < n; ++i) s += QChar(u'0' + pick(10));
        return s;
    }
    // A reading near the ship's table most of the time, so that calculations and saves happen.
    QString reading() { return QStringLiteral("7.") + digits(1 + pick(3)); }
    // Each of the nine cases is equally likely, so two in nine texts are plausible readings and
    // the rest range from nearly right to nonsense.
    QString randomText()
    {
        static const QString junk = QStringLiteral("0123456789+-.,eE aZ:/_%");
        switch (pick(9)) {
        case 0: return reading();
        case 1: return reading();
        // Zero to three digits follow, from "1.0" to "1.0999", so a density never has more than
        // the four decimals the file check allows.
        case 2: return QStringLiteral("1.0") + digits(pick(4));
        case 3:
            // A sign, one to six digits, a comma or point, and up to six decimals; "-12," with
            // nothing after the separator can occur too.
            return (chance(50) ? QStringLiteral("-") : QStringLiteral("+")) + digits(1 + pick(6)) +
                   (chance(50) ? QStringLiteral(",") : QStringLiteral(".")) + digits(pick(7));
        case 4: return digits(4 + pick(6));
        case 5: return QString(1 + pick(4), QLatin1Char(' '));
        // 40 to 99 copies of one digit, to push against length limits.
        case 6: return QString(40 + pick(60), QChar(u'0' + pick(10)));
        // left() takes 0 to 10 characters and the name has 10, so the full name can come out. With
        // 0 and no "x" the text is empty, and typing it leaves the box's old content in place.
        case 7: return QStringLiteral("MV Example").left(pick(11)) + (chance(50) ? QStringLiteral("x") : QString());
        default: {
            QString s;
            // n is drawn once in the initialiser; a draw in the loop condition would change the
            // length on every pass.
            for (int i = 0, n = 1 + pick(12); i < n; ++i) s += junk[pick(junk.size())];
            return s;
        }
        }
    }

    QWidget* input()
    {
        // txtGridTextbox is listed twice, which gives it two chances in 18. Names must match the
        // widgets' spelling exactly, including the differing capitals of MidShip and Midship.
        static const char* const names[] = {"txtDensity",     "txtFwdPort",  "txtFwdStbd",     "txtMidShipPort",
                                            "txtMidshipStbd", "txtAftPort",  "txtAftStbd",     "mbxDate",
                                            "mbxTime",        "txtCargo",    "txtGridTextbox", "txtGridTextbox",
                                            "dcbShip",        "dcbVoyageID", "dcbPort",        "txtCargoIntendedToLoad",
                                            "txtBLQty",       "txtComments"};
        return this->form->template findChild<QWidget*>(QString::fromLatin1(names[pick(std::size(names))]));
    }
    // An empty result means nothing was attempted, and the test then skips its checks for the
    // step.
    QString typeSomething()
    {
        QWidget* w = input();
        if (!w || !w->isVisible() || !w->isEnabled()) return {};
        if (auto* edit = qobject_cast<QLineEdit*>(w); edit && edit->isReadOnly()) return {};
        QString text = randomText();
        // Random text would rarely form a date, so most of the time eight digits such as
        // "05012004" are typed.
        if (w->objectName() == QLatin1String("mbxDate") && chance(60))
            text = QStringLiteral("0") + QString::number(1 + pick(9)) + QStringLiteral("012004");
        // Hours run from 10 to 23 but the last two digits from 00 to 99, so impossible times such
        // as "1475" are tried as well.
        if (w->objectName() == QLatin1String("mbxTime") && chance(60))
            text = QStringLiteral("%1%2").arg(10 + pick(14)).arg(digits(2));
        if (w->objectName() == QLatin1String("dcbPort") && chance(60)) text = QStringLiteral("Rotterdam");
        if (w->objectName() == QLatin1String("dcbShip") && chance(60))
            text = chance(50) ? QStringLiteral("MV Example") : QStringLiteral("MV Other");
        // Not an empty result: the attempt to move the focus may itself have set off the leave
        // handling of another box, so the file is still checked.
        if (!typeChecked(w, text)) return QStringLiteral("focus refused");
        QString how = QStringLiteral(" kept");
        // 60% leave with Tab and about 12% press Down or Return. The remaining 28% keep the focus,
        // so the next step meets text that has not been left yet.
        if (chance(60)) {
            this->tab();
            how = QStringLiteral(" Tab");
        } else if (chance(30) && QApplication::focusWidget()) {
            const bool down = chance(50);
            QTest::keyClick(QApplication::focusWidget(), down ? Qt::Key_Down : Qt::Key_Return);
            how = down ? QStringLiteral(" Down") : QStringLiteral(" Return");
        }
        // The three-argument arg() replaces all markers in one pass. Random text can contain "%1",
        // which chained calls would take for a marker.
        return QStringLiteral("typed %1 '%2'%3").arg(w->objectName(), text, how);
    }
    // Types as a user does, only into a box that takes the focus (the focus stays in a box whose
    // leave was refused); true when typed.
    bool typeChecked(QWidget* w, const QString& text)
    {
        // w must not be null; typeSomething() checks that beforehand, and enter() relies on its
        // names existing in the form.
        if (!w->isVisible() || !w->isEnabled()) return false;
        w->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        QWidget* focus = QApplication::focusWidget();
        // The focus may also rest on a direct child of w, as with the line edit inside a combo
        // box. Anywhere else means the move was refused, and typing would go to a box the user
        // could not have reached.
        if (focus != w && (!focus || focus->parentWidget() != w)) return false;
        // Selecting the old content makes the typed text replace it instead of being inserted into
        // it.
        if (auto* list = qobject_cast<DataCombo*>(w))
            list->lineEdit()->selectAll();
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->selectAll();
        // Sent key by key, so the box's own key handling sees each character, unlike with
        // setText().
        QTest::keyClicks(w, text);
        return true;
    }
    // Tab follows only successful typing; otherwise it would move the focus out of some other box.
    void enter(const char* name, const QString& text)
    {
        if (typeChecked(this->form->template findChild<QWidget*>(QString::fromLatin1(name)), text)) this->tab();
    }
    // A hidden or disabled button is passed over silently, so "Calculate" in the log does not
    // prove that a click took place.
    void press(const char* button)
    {
        auto* b = this->template child<QPushButton>(button);
        if (b->isVisible() && b->isEnabled()) QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
    }
    void clickTab()
    {
        auto* tabs = this->template child<QTabBar>("sstHullGauge");
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(pick(3)).center());
        QApplication::processEvents();
    }
    void tick()
    {
        static const char* const boxes[] = {"chkInitListCorrection", "chkDailyListCorrection", "chkFinalListCorrection"};
        auto* box = this->template child<QCheckBox>(boxes[pick(3)]);
        if (box->isVisible() && box->isEnabled()) QTest::mouseClick(box, Qt::LeftButton);
        QApplication::processEvents();
    }
    // The empty list has to be ruled out before pick(). setCurrentIndex() does not emit
    // activated(), which Qt reserves for a user's choice, so the signal is emitted by hand, even
    // when the same entry is picked again.
    void pickEarlier()
    {
        auto* list = this->template child<QComboBox>("cmbDailyDateTime");
        if (!list->isVisible() || list->count() == 0) return;
        list->setCurrentIndex(pick(list->count()));
        emit list->activated(list->currentIndex());
        QApplication::processEvents();
    }
    void typeAllReadings()
    {
        for (const char* name : {"txtFwdPort", "txtFwdStbd", "txtMidShipPort", "txtMidshipStbd", "txtAftPort", "txtAftStbd"})
            enter(name, reading());
    }
    // One step: some typing, or a command with random answers to its questions.
    QString step()
    {
        // The answers are queued before the action is chosen, because a command may ask more than
        // one question while it runs.
        for (int i = 0; i < 3; ++i) this->msgs.answer(std::array{vbYes, vbNo, vbCancel}[pick(3)]);
        // Values 11 to 15 fall to the default, so five steps in sixteen are plain typing. New and
        // Delete run in one step of 80 each (1/16 times 20%), which leaves entered data time to
        // reach a save.
        switch (pick(16)) {
        case 0: this->frame.command("RSave"); return QStringLiteral("Save");
        case 1: press("cmdCalculate"); return QStringLiteral("Calculate");
        case 2: clickTab(); return QStringLiteral("tab");
        case 3:
            if (chance(30)) {
                press("cmdGetDrafts");
                return QStringLiteral("Fetch");
            }
            return {};
        case 4:
            if (chance(20)) {
                this->frame.command("RNew");
                return QStringLiteral("New");
            }
            return {};
        case 5:
            if (chance(20)) {
                this->frame.command("RDelete");
                return QStringLiteral("Delete");
            }
            return {};
        case 6: tick(); return QStringLiteral("tick");
        case 7: pickEarlier(); return QStringLiteral("pick earlier");
        case 8:
            if (chance(30)) {
                press("cmdNewDailyDraft");
                return QStringLiteral("Daily New");
            }
            return {};
        case 9:
        case 10:
            // The way to a save: the ship named again, a header at times, a date and time,
            // readings, Calculate, Save.
            if (chance(70)) enter("dcbShip", QStringLiteral("MV Example"));
            if (chance(25)) {
                // Only V0 to V3 occur, so voyages recur and existing surveys are met again.
                enter("dcbVoyageID", QStringLiteral("V%1").arg(pick(4)));
                enter("dcbPort", QStringLiteral("Rotterdam"));
                enter("txtCargo", QStringLiteral("Wheat"));
            }
            if (chance(50)) {
                // The leading 10 to 27 keeps the date valid, while the time's last two digits may
                // still exceed 59.
                enter("mbxDate", QString::number(10 + pick(18)) + QStringLiteral("012005"));
                enter("mbxTime", QString::number(10 + pick(13)) + digits(2));
            }
            if (chance(30)) enter("txtDensity", QStringLiteral("1.015"));
            typeAllReadings();
            press("cmdCalculate");
            if (chance(70)) this->frame.command("RSave");
            return QStringLiteral("header, readings, Calculate and Save");
        default: return typeSomething();
        }
    }

    // Rows written, deleted or inserted through the program's connection so far.
    static int written() { return gcnDatabase.scalar(QStringLiteral("SELECT total_changes()")).toInt(); }
    // Every stored row, as text, to tell a changed file.
    QString snapshot()
    {
        // quote() turns NULL into text, and ifnull() covers an empty table, where group_concat()
        // gives NULL; either NULL would otherwise wipe out the whole concatenation. The ordered
        // subqueries keep unchanged rows from appearing as a change. A column missing here changes
        // unnoticed.
        return this->db
            .scalar(QStringLiteral(
                "SELECT ifnull((SELECT group_concat(r, '|') FROM (SELECT quote(RecordID)||quote(ShipID)||quote(VoyageID)||"
                "quote(PortID)||quote(Cargo)||quote(Constant)||quote(IsLoading) AS r FROM DraftParticulars ORDER BY RecordID)), "
                "'')"
                "||'#'||ifnull((SELECT group_concat(r, '|') FROM (SELECT "
                "quote(DraftID)||quote(RecordID)||quote(SpecificGravity)||"
                "quote(DraftType)||quote(FwdPortDraft)||quote(FwdStbdDraft)||quote(MidshipPortDraft)||quote(MidshipStbdDraft)||"
                "quote(AftPortDraft)||quote(AftStbdDraft)||quote(ListCorrected)||quote(NetDisplacement)||quote(Comments)||"
                "quote(\"DateTime\") AS r FROM DraftDetails ORDER BY DraftID)), '')"
                "||'#'||ifnull((SELECT group_concat(r, '|') FROM (SELECT quote(DraftID)||quote(ItemID)||quote(Quantity) AS r "
                "FROM DeductionTrans ORDER BY DraftID, ItemID, Quantity)), '')"))
            .toString();
    }

    // Both bounds are exclusive unless lowerAccepted is set, and null fails. With three decimals
    // 7.553 scales to 7553 and passes, while 7.5535 scales to 7553.5 and fails; the tolerance
    // absorbs binary rounding.
    static bool within(const QVariant& v, double lower, double upper, int decimals, bool lowerAccepted = false)
    {
        if (v.isNull()) return false;
        const double d = v.toDouble();
        const double scaled = d * std::pow(10.0, decimals);
        return (lowerAccepted ? d >= lower : d > lower) && d < upper && std::abs(scaled - std::round(scaled)) < 1e-6;
    }

    // What the file holds is what a window could store.
    void expectConsistentFile(const QString& context)
    {
        SCOPED_TRACE(context.toStdString());
        EXPECT_EQ(this->count(QStringLiteral("DraftParticulars WHERE ShipID IS NULL OR PortID IS NULL")), 0);
        Recordset rows;
        rows.open(
            QStringLiteral("SELECT d.*, p.ShipID AS Ship FROM DraftDetails d JOIN DraftParticulars p ON p.RecordID = d.RecordID"),
            gcnDatabase);
        for (; !rows.eof(); rows.moveNext()) {
            const int draftId = rows.value(QStringLiteral("DraftID")).toInt();
            SCOPED_TRACE(draftId);
            EXPECT_TRUE(within(rows.value(QStringLiteral("SpecificGravity")), 0, 10, 4))
                << rows.value(QStringLiteral("SpecificGravity")).toString().toStdString();
            for (const char* column :
                 {"FwdPortDraft", "FwdStbdDraft", "MidshipPortDraft", "MidshipStbdDraft", "AftPortDraft", "AftStbdDraft"})
                EXPECT_TRUE(within(rows.value(QString::fromLatin1(column)), 0, 100, 3))
                    << column << " " << rows.value(QString::fromLatin1(column)).toString().toStdString();
            const QVariant stamp = rows.value(QStringLiteral("DateTime"));
            // Parsing rejects impossible values as well as wrong shapes: "200501151475" has twelve
            // digits but no valid minute.
            EXPECT_TRUE(QDateTime::fromString(stamp.toString(), QStringLiteral("yyyyMMddHHmm")).isValid())
                << stamp.toString().toStdString();
            clsDraft fresh;
            fresh.setShipID(rows.value(QStringLiteral("Ship")).toInt());
            fresh.setDraftType(static_cast<qint16>(rows.value(QStringLiteral("DraftType")).toInt()));
            // Exactly one draft must be found for the record, date and time. A failed ASSERT
            // leaves only this method, so the test's loop has to look for the failure itself.
            ASSERT_EQ(
                fresh.GetDraft(rows.value(QStringLiteral("RecordID")).toInt(), DateTimeToDate(stamp), DateTimeToTime(stamp)), 1);
            const QVariant stored = rows.value(QStringLiteral("NetDisplacement"));
            const OptDecimal worked = fresh.NetDisplacement();
            // Stored and recalculated figures must be missing together; a draft without a result
            // is acceptable only if the file holds null.
            ASSERT_EQ(stored.isNull(), !worked.has_value()) << stored.toString().toStdString();
            if (worked) {
                EXPECT_NEAR(stored.toDouble(), worked->toDouble(), 1e-6);
            }
        }
        // A loading survey's constant is that of its Initial draft on its ship.
        Recordset constants;
        // DraftType 0 is the Initial draft. A NetDisplacement of 20482.1 and a LightShip of 5000,
        // for instance, require a Constant of 15482.1.
        constants.open(QStringLiteral("SELECT p.Constant, d.NetDisplacement - s.LightShip FROM DraftParticulars p "
                                      "JOIN DraftDetails d ON d.RecordID = p.RecordID AND d.DraftType = 0 "
                                      "JOIN Ship s ON s.ShipID = p.ShipID WHERE p.IsLoading = 1"),
                       gcnDatabase);
        for (; !constants.eof(); constants.moveNext())
            EXPECT_NEAR(constants.value(0).toDouble(), constants.value(1).toDouble(), 1e-6);
        Recordset deductions;
        // Unlike readings, a quantity of 0 is accepted; the number of decimals depends on the kind
        // of survey.
        deductions.open(QStringLiteral("SELECT Quantity FROM DeductionTrans"), gcnDatabase);
        for (; !deductions.eof(); deductions.moveNext())
            EXPECT_TRUE(within(deductions.value(0), 0, 100000, Kind::kDeductionDecimals, true))
                << deductions.value(0).toString().toStdString();
    }
};
TYPED_TEST_SUITE(SurveyRandomDrive, SurveyKinds);

TYPED_TEST(SurveyRandomDrive, RandomTypingAndCommandsStoreOnlyWhatTheWindowWorkedOut)
{
    // typeSomething() also types this name, so a second ship must exist for a change of ship to
    // succeed.
    this->db.addWorkedExampleShip(QStringLiteral("MV Other"), this->portId);
    this->prepare();
    // The save message must stay first, since successes[0] is what counts as a save below.
    const QStringList successes{QStringLiteral("Record/s updated successfully."),
                                QStringLiteral("One record has been deleted successfully."),
                                QStringLiteral("Drafts deleted successfully.")};
    QStringList log;
    int saved = 0;
    for (int i = 0; i < 800 && !this->HasFatalFailure(); ++i) {
        // A step can close the window; the next one needs an open form.
        if (this->frame.ChildCount() == 0) this->prepare();
        const QString before = this->snapshot();
        const int writesBefore = this->written();
        this->msgs.clear();
        QString what;
        try {
            what = this->step();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what() << " at step " << i << "\n" << log.join(QLatin1Char('\n')).toStdString();
            break;
        }
        QApplication::processEvents();
        // Nothing was done, so there is nothing to log or compare.
        if (what.isEmpty()) continue;
        QStringList prompts;
        // Prompts are cut to 60 characters and matched as whole entries. The success messages are
        // shorter than that, so the cut leaves them intact.
        for (const auto& m : this->msgs.messages()) prompts << m.prompt.left(60);
        log << QStringLiteral("%1 %2: %3").arg(i).arg(what, prompts.join(QStringLiteral(" / ")));
        if (log.size() > 12) log.removeFirst();
        const QString context = log.join(QLatin1Char('\n'));
        const QString after = this->snapshot();
        for (const QString& s : successes)
            if (prompts.contains(s.left(60))) {
                // The row count is compared, not the snapshot: saving identical values again
                // writes rows without altering their text, and its success message is still
                // justified.
                EXPECT_NE(this->written(), writesBefore) << "\"" << s.toStdString() << "\" with nothing written\n"
                                                         << context.toStdString();
            }
        if (before != after) this->expectConsistentFile(context);
        if (prompts.contains(successes[0])) ++saved;
        // Bad rows would stay in the file and fail again after later changes, so the first failure
        // of either sort ends the drive.
        if (this->HasFailure()) break;
    }
    // The drive reached the file, not only the boxes' refusals.
    EXPECT_GT(saved, 2);
}

}  // namespace
}  // namespace hg::test
