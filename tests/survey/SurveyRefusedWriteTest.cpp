// A database that refuses a write, in every save the survey windows offer: the message says why,
// never speaks of a duplicate, nothing is stored, everything typed stays, and the same Save goes
// through once the cause is gone.
#include <QPlainTextEdit>
#include <functional>
#include <memory>

#include "SurveySaveFixture.h"
#include "WriteRefusal.h"
#include "mdlGlobalDeclarations.h"

namespace hg::test {
namespace {

const QString kReadOnly = kRefusals[0].words;

// A scenario prepares unsaved changes, imposes a refusal, tries the save, compares window and file
// with what they held before, then lifts the refusal and saves again. Base members are reached
// through this->, because the base class depends on Kind.
template <class Kind>
class SurveyRefusedWrite : public SurveySaveTest<Kind> {
protected:
    // A text longer than a page of the file: saving it must grow the file. No surveyor can type
    // one; a file written before the boxes had their limits may hold it, and it is kept whole.
    static QString longText() { return QStringLiteral("Wheat in bulk, ").repeated(280); }

    // Call this with the window already filled and no refusal in force: the new one is built
    // before the assignment destroys an old one. For a full disk the 15-character phrase repeated
    // 280 times gives 4200 characters, more than the file can take in without growing.
    void impose(Refusal refusal)
    {
        if (refusal == Refusal::DiskFull) {
            // The header's cargo where it can be changed, else the draft's remarks.
            if (QLineEdit* cargo = this->box("txtCargo"); cargo->isEnabled()) {
                cargo->setFocus(Qt::MouseFocusReason);
                cargo->setText(longText());
                this->tab();
            } else {
                this->template child<QPlainTextEdit>("txtComments")->setPlainText(longText());
            }
            // No free page left inside the file either.
            this->db.exec(QStringLiteral("VACUUM"));
        }
        // This comes last because VACUUM rewrites the database file and so needs to write itself.
        m_refusal = std::make_unique<ImposedRefusal>(refusal, gcnDatabase, this->db.path());
    }
    void lift() { m_refusal.reset(); }

    // What the file holds of the surveys.
    QString stored()
    {
        // Both tables are joined into one string, so a single comparison notices an added, lost or
        // changed row in the listed columns. With both tables empty the subqueries give NULL, the
        // joined value is NULL too, and toString() returns an empty string.
        return this->db
            .scalar(QStringLiteral("SELECT (SELECT group_concat(RecordID || '|' || VoyageID || '|' || Cargo, ';') FROM DraftParticulars) "
                                   "|| '/' || (SELECT group_concat(DraftID || '|' || DraftType || '|' || FwdPortDraft || '|' || "
                                   "\"DateTime\", ';') FROM DraftDetails)"))
            .toString();
    }

    // What the window shows: every box, the comments and the tab.
    QStringList shown()
    {
        QStringList texts;
        for (QLineEdit* box : this->form->template findChildren<QLineEdit*>())
            texts << box->objectName() + QLatin1Char('=') + box->text();
        texts << this->template child<QPlainTextEdit>("txtComments")->toPlainText();
        texts << QString::number(this->template child<QTabBar>("sstHullGauge")->currentIndex());
        return texts;
    }

    void changeFwdPortReading()
    {
        this->type(this->box("txtFwdPort"), QStringLiteral("7.2"));
        this->tab();
        this->calculate();
    }

    // Each save the window offers, refused for one cause.
    void everySave(const RefusalCase& refusal)
    {
        const QString closeTitle = Kind::closeFailureTitle();
        struct Attempt {
            const char* name;
            std::function<void(SurveyRefusedWrite&)> prepare;  // unsaved changes on show
            std::function<void(SurveyRefusedWrite&)> attempt;  // the save, its question answered Yes
            QStringList titles;  // the message's title, by where the save failed
        };
        const QStringList internal{QStringLiteral("HullGaugeVex10004"), QStringLiteral("HullGaugeVex10003")};
        // Each row gets the test object as a parameter, so the lambdas capture nothing and run
        // only when the loop calls them. A preparation may include a save that must succeed; the
        // attempt is the one that must be refused.
        const Attempt attempts[] = {
            {"Save of a new survey", [](SurveyRefusedWrite& t) { t.prepare(); }, [](SurveyRefusedWrite& t) { t.save(); }, internal},
            {"Save of a changed draft of a stored survey",
             [](SurveyRefusedWrite& t) {
                 t.prepare();
                 t.save();
                 t.changeFwdPortReading();
             },
             [](SurveyRefusedWrite& t) { t.save(); }, internal},
            {"Save of a changed header alone",
             [](SurveyRefusedWrite& t) {
                 t.prepare();
                 t.save();
                 t.type(t.box("txtCargo"), QStringLiteral("Maize"));
                 t.tab();
             },
             [](SurveyRefusedWrite& t) { t.save(); }, internal},
            {"Close answered Yes", [](SurveyRefusedWrite& t) { t.prepare(); },
             [](SurveyRefusedWrite& t) {
                 t.msgs.answer(vbYes);
                 t.frame.closeActive();
             },
             {closeTitle}},
            {"New answered Yes", [](SurveyRefusedWrite& t) { t.prepare(); },
             [](SurveyRefusedWrite& t) {
                 t.msgs.answer(vbYes);
                 // A failed ASSERT here leaves the lambda only; the checks in the loop still run.
                 ASSERT_TRUE(t.frame.command("RNew"));
             },
             internal},
            {"Daily New answered Yes",
             [](SurveyRefusedWrite& t) {
                 // The first draft is stored, then another is filled in on tab 1 and left unsaved,
                 // so that the button has something to ask about.
                 t.prepare();
                 t.save();
                 t.selectTab(1);
                 t.typeDateTime(QStringLiteral("05012005"), QStringLiteral("1000"));
                 t.typeReadings();
                 t.calculate();
             },
             [](SurveyRefusedWrite& t) {
                 t.msgs.answer(vbYes);
                 QTest::mouseClick(t.template child<QPushButton>("cmdNewDailyDraft"), Qt::LeftButton);
             },
             internal},
        };
        for (const Attempt& a : attempts) {
            SCOPED_TRACE(a.name);
            this->reset();

            // The order matters. Some preparations save, so they run before the refusal starts.
            // The snapshots follow impose(), which may itself put the long text into a box.
            // Clearing the messages last keeps a preparation's success message out of the checks.
            a.prepare(*this);
            this->impose(refusal.refusal);
            const QString before = this->stored();
            const QStringList typed = this->shown();
            this->msgs.clear();
            a.attempt(*this);

            // last() below needs a message to exist, so none at all ends the test here.
            ASSERT_GE(this->msgs.count(), 1);
            EXPECT_TRUE(a.titles.contains(this->msgs.last().title)) << this->msgs.last().title.toStdString();
            EXPECT_EQ(this->lastPrompt(), QStringLiteral("An internal error has occured while updating draft/s\n") + refusal.words);
            for (const auto& m : this->msgs.messages()) {
                EXPECT_FALSE(m.prompt.contains(QStringLiteral("already have a draft"))) << m.prompt.toStdString();
                EXPECT_FALSE(m.prompt.contains(QStringLiteral("same Date & Time"))) << m.prompt.toStdString();
            }
            // The window must still be open, even after Close or New was answered Yes.
            EXPECT_EQ(this->frame.ChildCount(), 1);
            EXPECT_EQ(this->shown(), typed);
            // Lifted before the file is read again, so the comparison and the second save both run
            // without the refusal.
            this->lift();
            EXPECT_EQ(this->stored(), before);

            this->msgs.clear();
            this->save();
            EXPECT_EQ(this->lastPrompt(), QStringLiteral("Record/s updated successfully."));
            // The success message alone would not prove a write: the file must differ from the
            // snapshot and hold the cargo now in the box, even the long one.
            EXPECT_NE(this->stored(), before);
            EXPECT_EQ(this->db.scalar(QStringLiteral("SELECT Cargo FROM DraftParticulars WHERE RecordID = ?"), {this->form->RecordID()})
                          .toString(),
                      this->box("txtCargo")->text());
    }
    }

    // Holds an object only between impose() and lift(). If an ASSERT leaves the test before
    // lift(), this member is destroyed ahead of the base class, so the refusal ends while db still
    // exists.
    std::unique_ptr<ImposedRefusal> m_refusal;
};
TYPED_TEST_SUITE(SurveyRefusedWrite, SurveyKinds);

// The index picks the entry of kRefusals, so these four tests depend on the order of that table.
TYPED_TEST(SurveyRefusedWrite, AReadOnlyFile) { this->everySave(kRefusals[0]); }
TYPED_TEST(SurveyRefusedWrite, AFullDisk) { this->everySave(kRefusals[1]); }
TYPED_TEST(SurveyRefusedWrite, ADatabaseBusyInAnotherProgram) { this->everySave(kRefusals[2]); }
TYPED_TEST(SurveyRefusedWrite, AFileMovedWhileOpen) { this->everySave(kRefusals[3]); }

TYPED_TEST(SurveyRefusedWrite, ARefusedDeleteSaysWhyAndKeepsTheSurvey)
{
    for (const RefusalCase& r : {kRefusals[0], kRefusals[3]}) {
        SCOPED_TRACE(r.name);
        this->reset();
        this->prepare();
        this->save();
        const QString before = this->stored();
        this->impose(r.refusal);
        this->msgs.clear();
        this->msgs.answer(vbYes);
        ASSERT_TRUE(this->frame.command("RDelete"));
        EXPECT_EQ(this->msgs.last().title, QStringLiteral("HullGaugeVex-10000"));
        EXPECT_EQ(this->lastPrompt(), QStringLiteral("An internal error has occured while deleting draft/s\n") + r.words);
        EXPECT_EQ(this->box("txtCargo")->text(), QStringLiteral("Wheat"));
        this->lift();
        EXPECT_EQ(this->stored(), before);

        // Each delete gets its own Yes; this second one shows that the refusal left the survey
        // deletable.
        this->msgs.answer(vbYes);
        ASSERT_TRUE(this->frame.command("RDelete"));
        EXPECT_EQ(this->lastPrompt(), QStringLiteral("Drafts deleted successfully."));
        EXPECT_EQ(this->count(QStringLiteral("DraftParticulars")), 0);
    }
}

}  // namespace
}  // namespace hg::test
