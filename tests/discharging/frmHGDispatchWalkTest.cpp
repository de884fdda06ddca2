// A whole discharging survey walked through the window: initial, a daily and the final draft,
// each calculated and saved, then the window closed and opened again on the same survey.
#include "DraftReadings.h"
#include "SurveyDisplayFixture.h"
#include "frmHGDispatch.h"
#include "mdlGlobalDeclarations.h"

namespace hg::test {
namespace {

// Compares the window's figures with ones worked out by a separate draft object, so expected
// values are not copied from the screen.
class DischargingWalk : public SurveyDisplayTest<frmHGDispatch> {
protected:
    // The net displacement the engine gives the even-keel draft, worked out apart from the window.
    Decimal engineNet(const char* draft)
    {
        // Same ship, readings and gravity as typed into the window, with no deductions.
        clsDraft d;
        d.setShipID(shipId);
        setLevelReadings(d, QString::fromLatin1(draft));
        d.setSpecificGravity(QStringLiteral("1.025"));
        EXPECT_EQ(d.Calculate(0), 0);
        return *d.NetDisplacement();
    }
    void draftAt(int tab, const char* time, const char* draft)
    {
        // The tab is chosen first, because the boxes filled next are those of the current tab.
        selectTab(tab);
        fill("mbxTime", QString::fromLatin1(time));
        typeDraft(level(draft));
        pressCalculate();
    }
    void save()
    {
        // Cleared so that the success message must be the only one. A failed ASSERT leaves just
        // this helper, and the test carries on marked as failed.
        msgs.clear();
        ASSERT_TRUE(frame.command("RSave"));
        ASSERT_EQ(prompts(), QStringList{QStringLiteral("Record/s updated successfully.")});
    }
};

TEST_F(DischargingWalk, InitialDailyAndFinalAreSavedAndReopenedWithTheEnginesCargoFigures)
{
    // Worked out before the window opens, from falling drafts, so cargo comes off at each step.
    const Decimal initialNet = engineNet("7.95");
    const Decimal dailyNet = engineNet("7.75");
    const Decimal finalNet = engineNet("7.55");
    const Decimal lightShip(5000);

    open();
    chooseShip();
    fill("txtBLQty", QStringLiteral("1000"));
    type(child<DataCombo>("dcbVoyageID"), QStringLiteral("V7"));
    tab();
    type(child<DataCombo>("dcbPort"), QStringLiteral("Rotterdam"));
    tab();
    fill("txtCargo", QStringLiteral("Coal"));
    fill("mbxDate", QStringLiteral("01-03-2026"));
    draftAt(0, "0800", "7.95");
    // The grid shows net displacement to six decimals, whereas the cargo figures below are rounded
    // to five.
    EXPECT_EQ(cell("fgrdFinalResult", 9, 1), initialNet.round(6).toString());
    save();

    draftAt(1, "1200", "7.75");
    // Both discharges are measured from the initial draft, so the final one includes what the
    // daily one already counted.
    const Decimal dischargedByDaily = (initialNet - dailyNet).round(5);
    EXPECT_EQ(text("txtTotCargoDischarged"), dischargedByDaily.toString());
    EXPECT_EQ(text("txtBLQtyAtLoadPort"), QStringLiteral("1000"));
    EXPECT_EQ(text("txtTolCargoOnboard"), (Decimal(1000) - dischargedByDaily).toString());
    save();

    draftAt(2, "1800", "7.55");
    const Decimal discharged = (initialNet - finalNet).round(5);
    EXPECT_EQ(text("txtFinTotCargoDis"), discharged.toString());
    EXPECT_EQ(text("txtConstant"), (finalNet - lightShip).toString());
    save();

    // Kept in a local because the window is closed below and the reopened one must show the same
    // number.
    const int recordId = form->RecordID();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM DraftDetails WHERE RecordID = ?"), {recordId}).toInt(), 3);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT IsLoading FROM DraftParticulars WHERE RecordID = ?"), {recordId}).toInt(), 0);
    // Saving the final draft still stores the undetermined value, although txtConstant shows a
    // figure.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Constant FROM DraftParticulars WHERE RecordID = ?"), {recordId}).toDouble(),
              99999.9999);

    // Closing asks nothing of a saved survey; opening again brings it back.
    msgs.clear();
    frame.closeActive();
    // Lets pending events of the close run before the child windows are counted.
    QApplication::processEvents();
    EXPECT_EQ(msgs.count(), 0);
    EXPECT_EQ(frame.ChildCount(), 0);
    open();
    EXPECT_EQ(form->RecordID(), recordId);
    EXPECT_EQ(child<DataCombo>("dcbShip")->text(), QStringLiteral("MV Example"));
    EXPECT_EQ(child<DataCombo>("dcbVoyageID")->text(), QStringLiteral("V7"));
    EXPECT_EQ(text("txtCargo"), QStringLiteral("Coal"));
    EXPECT_EQ(cell("fgrdFinalResult", 9, 1), initialNet.round(6).toString());
    // The tabs show their results under the same grid name, so the tab has to be chosen before its
    // cells are read.
    selectTab(2);
    EXPECT_EQ(cell("fgrdFinalResult", 11, 1), discharged.toString());
    EXPECT_EQ(text("txtFinTotCargoDis"), discharged.toString());
    selectTab(1);
    // Typed as "1200" and shown with the mask's colon after loading.
    EXPECT_EQ(text("mbxTime"), QStringLiteral("12:00"));
    EXPECT_EQ(cell("fgrdFinalResult", 11, 1), dischargedByDaily.toString());
    // Covers everything since the close: neither reopening nor changing tabs raised a message.
    EXPECT_EQ(msgs.count(), 0);
}

}  // namespace
}  // namespace hg::test
