/*
 * Opens the tip window through the main window against a test database and checks what it shows,
 * draws and stores. Each test fills the TipOfDay table first, because the expected list and text
 * are those present when show() opens the form. show() then caches the label, button and check box
 * that the tests click and read. Message boxes are captured in messages, and the start-up choice
 * is read back from the program settings.
 */
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "MsgBox.h"
#include "ScriptedMessages.h"
#include "TestDatabase.h"

using namespace hg;
using namespace hg::test;

namespace {

class TipOfDay : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProgramState();
        db.openShared();
        // Leaves the table empty, so a test sees only the tips it inserts itself.
        db.exec(QStringLiteral("DELETE FROM TipOfDay"));
    }
    void TearDown() override
    {
        // The window goes first, so it is not left open over program state that has already been
        // reset.
        UnloadMainWindow();
        ResetProgramState();
    }

    frmTipOfDay* show()
    {
        frmTipOfDay* tip = frmTipOfDay::ShowInMainWindow();
        // The controls are found by object name and belong to the form, so these pointers are
        // valid only until that form is deleted.
        tipText = tip->findChild<QLabel*>(QStringLiteral("lblTipText"));
        nextTip = tip->findChild<QPushButton*>(QStringLiteral("cmdNextTip"));
        check = tip->findChild<QCheckBox*>(QStringLiteral("chkLoadTipsAtStartup"));
        return tip;
    }
    QString stored() const
    {
        // The fallback "unset" tells a setting that was never written from a stored "0" or "1".
        return GetSetting(AppName(), QStringLiteral("Options"), QStringLiteral("Show Tips at Startup"), QStringLiteral("unset"));
    }

    TestDatabase db;
    ScriptedMessages messages;
    QLabel* tipText = nullptr;
    QPushButton* nextTip = nullptr;
    QCheckBox* check = nullptr;
};

TEST_F(TipOfDay, EmptyTableShowsAnEmptyTipAndNextTipChangesNothing)
{
    frmTipOfDay* tip = show();
    EXPECT_EQ(tip->windowTitle(), QStringLiteral("Tip of the Day"));
    EXPECT_EQ(tipText->text(), QString());
    QTest::mouseClick(nextTip, Qt::LeftButton);
    EXPECT_EQ(tipText->text(), QString());
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(TipOfDay, OneTipIsShownAndNextTipShowsItAgain)
{
    // The two spaces check that the label shows the text exactly as stored.
    db.exec(QStringLiteral("INSERT INTO TipOfDay (Tip) VALUES (?)"), {QStringLiteral("Only  tip")});
    show();
    EXPECT_EQ(tipText->text(), QStringLiteral("Only  tip"));
    for (int i = 0; i < 5; ++i) {
        QTest::mouseClick(nextTip, Qt::LeftButton);
        EXPECT_EQ(tipText->text(), QStringLiteral("Only  tip"));
    }
}

TEST_F(TipOfDay, EveryTipCanComeUp)
{
    for (const char* t : {"A", "B", "C"}) db.exec(QStringLiteral("INSERT INTO TipOfDay (Tip) VALUES (?)"), {QLatin1String(t)});
    frmTipOfDay* tip = show();
    EXPECT_EQ(tip->TipList(), (QStringList{"A", "B", "C"}));
    // The tip shown on opening counts as the first one seen. Up to 200 clicks then give the draw
    // room to reach all three, and the loop ends as soon as it has.
    QSet<QString> seen{tipText->text()};
    for (int i = 0; i < 200 && seen.size() < 3; ++i) {
        QTest::mouseClick(nextTip, Qt::LeftButton);
        // The index counts from 1, so three tips give 1 to 3.
        ASSERT_GE(tip->TipIndex(), 1);
        ASSERT_LE(tip->TipIndex(), 3);
        seen.insert(tipText->text());
    }
    EXPECT_EQ(seen, (QSet<QString>{"A", "B", "C"}));
}

TEST_F(TipOfDay, CheckBoxWritesTheStartUpSetting)
{
    SaveSetting(AppName(), QStringLiteral("Options"), QStringLiteral("Show Tips at Startup"), QStringLiteral("0"));
    frmTipOfDay* tip = show();
    // Opening ticks the box, which stores "1".
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(stored(), QStringLiteral("1"));
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_EQ(stored(), QStringLiteral("0"));
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_EQ(stored(), QStringLiteral("1"));
    // Leaves "0" stored, so the "1" expected after reopening must come from a new write.
    QTest::mouseClick(check, Qt::LeftButton);

    // Closed and opened again from Daily Tips: ticked and "1" once more.
    tip->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    // The closed form has to be gone before the lookup below; check and the other cached pointers
    // are not used after this.
    FlushDeletes();
    EXPECT_EQ(OpenTip(frmMDI::instance()), nullptr);
    EXPECT_EQ(stored(), QStringLiteral("0"));
    frmMDI::instance()->findChild<QAction*>(QStringLiteral("mnuHelp(5)"))->trigger();
    EXPECT_EQ(stored(), QStringLiteral("1"));
}

TEST_F(TipOfDay, NullTipReportsTheLoadFailureAndOpensWithWhatWasRead)
{
    // The good row goes in before the NULL one, so there is a tip to keep when the load fails.
    db.exec(QStringLiteral("INSERT INTO TipOfDay (Tip) VALUES (?)"), {QStringLiteral("First")});
    db.exec(QStringLiteral("INSERT INTO TipOfDay (Tip) VALUES (NULL)"));
    frmTipOfDay* tip = show();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().prompt, QStringLiteral("An internal error has occured.Please contact us with the error code on the titlebar of this dialog box."));
    EXPECT_EQ(messages.last().title, QStringLiteral("HullGaugeVex-10102"));
    EXPECT_EQ(messages.last().style, vbCritical + vbOKOnly);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->TipList(), QStringList{"First"});
}

}  // namespace
