// A database locked by another program while a survey window reads it: opening says so once,
// and a refused Fetch leaves the survey on show saveable once the lock is gone.
#include "OtherProgram.h"
#include "SurveySaveFixture.h"

namespace hg::test {
namespace {

const QString kBusy = QStringLiteral("The database is busy in another program: close it there, or wait, and try again.");

template <class Kind>
using SurveyLockedDatabase = SurveySaveTest<Kind>;
TYPED_TEST_SUITE(SurveyLockedDatabase, SurveyKinds);

TYPED_TEST(SurveyLockedDatabase, OpeningWhileLockedSaysSoOnce)
{
    this->prepare();
    this->save();  // remembered: the window reads it again when it opens
    this->frame.closeActive();
    ASSERT_EQ(this->frame.ChildCount(), 0);
    this->msgs.clear();
    OtherProgram other(this->db.path());
    ASSERT_EQ(other.exec(QStringLiteral("BEGIN EXCLUSIVE")), QString());
    this->open();
    ASSERT_EQ(this->msgs.count(), 1);
    EXPECT_TRUE(this->lastPrompt().endsWith(QStringLiteral("\n\n") + kBusy)) << this->lastPrompt().toStdString();
    EXPECT_EQ(this->frame.ChildCount(), 1);
}

TYPED_TEST(SurveyLockedDatabase, ARefusedFetchLeavesTheSurveyOnShowSaveable)
{
    this->prepare();
    this->save();
    this->type(this->box("txtCargo"), QStringLiteral("Maize"));
    this->tab();
    this->msgs.clear();
    {
        OtherProgram other(this->db.path());
        ASSERT_EQ(other.exec(QStringLiteral("BEGIN EXCLUSIVE")), QString());
        QTest::mouseClick(this->template child<QPushButton>("cmdGetDrafts"), Qt::LeftButton);
        ASSERT_EQ(this->msgs.count(), 1);
        EXPECT_EQ(this->lastPrompt(), QStringLiteral("frmHullGauge::GetDraft\n\n") + kBusy);
    }
    EXPECT_EQ(this->box("txtCargo")->text(), QStringLiteral("Maize"));
    this->msgs.clear();
    this->save();
    ASSERT_EQ(this->msgs.count(), 1);
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("Record/s updated successfully."));
    EXPECT_EQ(this->db.scalar(QStringLiteral("SELECT Cargo FROM DraftParticulars WHERE RecordID = 1")).toString(),
              QStringLiteral("Maize"));
    EXPECT_EQ(this->count(QStringLiteral("DraftParticulars")), 1);
}

}  // namespace
}  // namespace hg::test
