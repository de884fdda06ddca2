// What keeps a stored survey right when another copy of the program writes to the same file: a
// save goes only to the rows as this window read them, takes the write lock before it looks, and
// leaves no transaction behind when it is refused.
#include <QDateTime>
#include <QProcess>
#include <functional>

#include "ChangedElsewhere.h"
#include "OtherProgram.h"
#include "SurveySaveFixture.h"
#include "mdlGlobalDeclarations.h"

namespace hg::test {
namespace {

const QString kSaved = QStringLiteral("Record/s updated successfully.");

template <class Kind>
class SurveySaveGuard : public SurveySaveTest<Kind> {
protected:
    // The survey saved as record 1, then its cargo and a reading of its Initial draft changed
    // here and calculated: the next save writes the survey row and the draft row.
    void saveThenChangeBoth()
    {
        this->prepare();
        this->save();
        ASSERT_EQ(this->lastPrompt(), kSaved);
        this->type(this->box("txtCargo"), QStringLiteral("Maize"));
        this->tab();
        this->typeReading("txtAftStbd", QStringLiteral("8.1"));
        this->calculate();
    }

    // Saves; the save is refused in plain words.
    void saveRefusedAsChangedElsewhere()
    {
        this->msgs.clear();
        this->save();
        ASSERT_GE(this->msgs.count(), 1);
        for (const auto& m : this->msgs.messages()) EXPECT_FALSE(m.prompt.contains(QStringLiteral("successfully"))) << m.prompt.toStdString();
        EXPECT_TRUE(this->lastPrompt().contains(ChangedElsewhere::kNothingSaved)) << this->lastPrompt().toStdString();
        EXPECT_EQ(this->msgs.last().title, QStringLiteral("HullGaugeVex"));
    }

    // No transaction is left open here, and another program writes at once.
    void expectFileFree()
    {
        EXPECT_FALSE(gcnDatabase.inTransaction());
        OtherProgram other(this->db.path());
        ASSERT_EQ(other.exec(QStringLiteral("PRAGMA busy_timeout = 0")), QString());
        EXPECT_EQ(other.exec(QStringLiteral("UPDATE Port SET City = City")), QString());
    }

    // Each way a save is refused, then the save and its repeat.
    void everyRefusedSave()
    {
        // Saved and changed here, then the other copy's statement.
        const auto afterOtherCopy = [](const char* sql) {
            return [sql](SurveySaveGuard& t) {
                t.saveThenChangeBoth();
                t.db.exec(QString::fromLatin1(sql));
            };
        };
        const struct {
            const char* name;
            std::function<void(SurveySaveGuard&)> prepare;
        } refusals[] = {
            {"survey row changed elsewhere", afterOtherCopy("UPDATE DraftParticulars SET Cargo = 'Barley'")},
            {"draft row changed elsewhere", afterOtherCopy("UPDATE DraftDetails SET Comments = 'theirs'")},
            {"survey deleted elsewhere", afterOtherCopy("DELETE FROM DraftParticulars")},
            // The loading window keeps the Initial draft of the survey fetched in part: typed under
            // a voyage of its own, it was read under another survey.
            {"draft read under another survey",
             [](SurveySaveGuard& t) {
                 t.storeSurvey(2, QStringLiteral("V2"));
                 t.storeDraft(201, 2, 2, 200401021000LL, 12000);
                 t.db.exec(QStringLiteral("UPDATE DraftDetails SET FwdPortDraft = 'damaged' WHERE DraftID = 201"));
                 t.open();
                 t.typeHeader(QStringLiteral("V2"));
                 t.fetch();
                 t.retypeVoyage(QStringLiteral("V3"));
                 t.typeReadings();
                 t.typeReading("txtAftStbd", QStringLiteral("8.1"));
                 t.calculate();
             }},
            {"two drafts of one date and time",
             [](SurveySaveGuard& t) {
                 t.prepare();
                 t.save();
                 for (int tab : {1, 2}) {
                     t.selectTab(tab);
                     t.typeReadings();
                     t.typeDateTime(QStringLiteral("05012005"), QStringLiteral("1000"));
                     t.calculate();
                 }
             }},
            {"survey of the same ship, voyage and port on file",
             [](SurveySaveGuard& t) {
                 t.storeSurvey(7, QStringLiteral("V1"));
                 t.prepare();
             }},
            {"nothing to save",
             [](SurveySaveGuard& t) {
                 t.prepare();
                 t.save();
             }},
        };
        for (const auto& refusal : refusals) {
            SCOPED_TRACE(refusal.name);
            this->reset();
            refusal.prepare(*this);
            this->msgs.clear();
            this->save();
            ASSERT_GE(this->msgs.count(), 1);
            const QString told = this->lastPrompt();
            this->expectFileFree();
            this->msgs.clear();
            this->save();
            if (told != kSaved) {
                EXPECT_EQ(this->lastPrompt(), told);
            }
            this->expectFileFree();
        }
    }
};
TYPED_TEST_SUITE(SurveySaveGuard, SurveyKinds);

// The other copy changes one stored column of the survey row or of its Initial draft row: the
// save here is refused and the other copy's value stays, column by column.
TYPED_TEST(SurveySaveGuard, AChangeElsewhereToAnyStoredColumnIsNeverWrittenOver)
{
    const int otherShip = this->db.addWorkedExampleShip(QStringLiteral("MV Other"), this->portId);
    const int otherPort = this->db.addPort(QStringLiteral("Antwerp"));
    this->saveThenChangeBoth();
    this->storeSurvey(2, QStringLiteral("V2"));
    const int draftId = this->form->oInitDraft().DraftID();
    const struct {
        const char* table;
        const char* column;
        QVariant theirs;
    } changes[] = {
        {"DraftParticulars", "ShipID", otherShip},
        {"DraftParticulars", "VoyageID", QStringLiteral("V9")},
        {"DraftParticulars", "PortID", otherPort},
        {"DraftParticulars", "Cargo", QStringLiteral("Barley")},
        {"DraftParticulars", "Constant", 4321.5},
        {"DraftParticulars", "IsLoading", TypeParam::Other::kIsLoading},
        {"DraftDetails", "RecordID", 2},
        {"DraftDetails", "SpecificGravity", 1.02},
        {"DraftDetails", "DraftType", 1},
        {"DraftDetails", "FwdPortDraft", 7.3},
        {"DraftDetails", "FwdStbdDraft", 7.3},
        {"DraftDetails", "MidshipPortDraft", 7.6},
        {"DraftDetails", "MidshipStbdDraft", 7.6},
        {"DraftDetails", "AftPortDraft", 8.2},
        {"DraftDetails", "AftStbdDraft", 8.2},
        {"DraftDetails", "ListCorrected", 1},
        {"DraftDetails", "NetDisplacement", 12345.5},
        {"DraftDetails", "Comments", QStringLiteral("theirs")},
        {"DraftDetails", "DateTime", 200501011200LL},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.column);
        const bool survey = QLatin1String(change.table) == QLatin1String("DraftParticulars");
        const QString where = survey ? QStringLiteral("RecordID = 1") : QStringLiteral("DraftID = %1").arg(draftId);
        const QString select = QStringLiteral("SELECT \"%1\" FROM %2 WHERE %3").arg(QLatin1String(change.column), QLatin1String(change.table), where);
        const QString update = QStringLiteral("UPDATE %1 SET \"%2\" = ? WHERE %3").arg(QLatin1String(change.table), QLatin1String(change.column), where);
        const QVariant ours = this->db.scalar(select);
        this->db.exec(update, {change.theirs});

        const QString before = this->onFile();
        this->saveRefusedAsChangedElsewhere();
        EXPECT_EQ(this->onFile(), before);
        EXPECT_EQ(this->db.scalar(select).toString(), change.theirs.toString());
        // Set back as this window read it: the rows are as read again.
        this->db.exec(update, {ours});
    }
    EXPECT_EQ(this->box("txtCargo")->text(), QStringLiteral("Maize"));
    EXPECT_EQ(this->box("txtAftStbd")->text(), QStringLiteral("8.1"));
    this->msgs.clear();
    this->save();
    EXPECT_EQ(this->lastPrompt(), kSaved);
    EXPECT_EQ(this->db.scalar(QStringLiteral("SELECT Cargo FROM DraftParticulars WHERE RecordID = 1")).toString(), QStringLiteral("Maize"));
    EXPECT_DOUBLE_EQ(this->db.scalar(QStringLiteral("SELECT AftStbdDraft FROM DraftDetails WHERE DraftID = ?"), {draftId}).toDouble(), 8.1);
}

// Every way a save is refused rolls its transaction back: no transaction stays open, another
// program can write at once, and the same Save here says the same again.
TYPED_TEST(SurveySaveGuard, ARefusedSaveLeavesNoTransactionOpen) { this->everyRefusedSave(); }

// Another program holds the write lock and commits a change to the survey while this Save waits
// for the lock: the save sees that change and does not write over it.
TYPED_TEST(SurveySaveGuard, ASurveyChangedWhileTheSaveWaitsForTheLockIsNotWrittenOver)
{
    this->prepare();
    this->save();
    ASSERT_EQ(this->lastPrompt(), kSaved);
    this->type(this->box("txtCargo"), QStringLiteral("Maize"));
    this->tab();

    QProcess other;
    other.start(QStringLiteral(HG_HOLD_AND_COMMIT),
                {this->db.path(), QStringLiteral("400"), QStringLiteral("UPDATE DraftParticulars SET Cargo = 'Barley'")});
    ASSERT_TRUE(other.waitForReadyRead(30000));
    ASSERT_EQ(other.readLine().trimmed(), QByteArray("held"));
    const qint64 saveStarted = QDateTime::currentMSecsSinceEpoch();
    this->saveRefusedAsChangedElsewhere();
    other.waitForFinished(30000);
    ASSERT_EQ(other.state(), QProcess::NotRunning);
    EXPECT_EQ(other.exitCode(), 0);
    // The change was committed while the save waited, not before it began.
    EXPECT_GT(other.readAll().trimmed().toLongLong(), saveStarted);
    EXPECT_EQ(this->db.scalar(QStringLiteral("SELECT Cargo FROM DraftParticulars")).toString(), QStringLiteral("Barley"));
    EXPECT_EQ(this->box("txtCargo")->text(), QStringLiteral("Maize"));
}

// With another survey on show before, a fetch whose Final draft cannot be read (a damaged row)
// leaves no survey to save into: neither the survey fetched in part nor the one shown before is
// written, until a fetch goes through.
TYPED_TEST(SurveySaveGuard, NothingIsSavedUnderASurveyWhoseFinalDraftCouldNotBeRead)
{
    this->prepare();
    this->save();
    ASSERT_EQ(this->lastPrompt(), kSaved);
    this->storeSurvey(2, QStringLiteral("V2"));
    this->storeDraft(250, 2, 1, 200401051000LL, 12000);
    this->db.exec(QStringLiteral("UPDATE DraftDetails SET FwdPortDraft = 'damaged' WHERE DraftID = 250"));
    this->retypeVoyage(QStringLiteral("V2"));
    this->fetch();
    const QString before = this->onFile();

    // The cargo and the Initial draft typed and calculated: every check before the write passes.
    this->type(this->box("txtCargo"), QStringLiteral("Maize"));
    this->tab();
    this->typeReadings();
    this->typeReading("txtAftStbd", QStringLiteral("8.1"));
    this->calculate();
    this->msgs.clear();
    this->save();
    for (const auto& m : this->msgs.messages()) {
        EXPECT_FALSE(m.prompt.contains(QStringLiteral("successfully"))) << m.prompt.toStdString();
        // Nobody changed the survey: it was read only in part.
        EXPECT_FALSE(m.prompt.contains(QStringLiteral("changed"))) << m.prompt.toStdString();
    }
    EXPECT_EQ(this->onFile(), before);

    this->db.exec(QStringLiteral("UPDATE DraftDetails SET FwdPortDraft = 7.1 WHERE DraftID = 250"));
    this->fetch(vbNo);
    EXPECT_EQ(this->form->RecordID(), 2);
    this->type(this->box("txtCargo"), QStringLiteral("Maize"));
    this->tab();
    this->msgs.clear();
    this->save();
    EXPECT_EQ(this->lastPrompt(), kSaved);
    EXPECT_EQ(this->db.scalar(QStringLiteral("SELECT group_concat(Cargo, ',') FROM (SELECT Cargo FROM DraftParticulars ORDER BY RecordID)"))
                  .toString(),
              QStringLiteral("Wheat,Maize"));
}

}  // namespace
}  // namespace hg::test
