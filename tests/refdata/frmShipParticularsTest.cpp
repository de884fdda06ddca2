/*
 * Drives one ship window through typed keys, list picks and direct calls of its New, Save, Delete
 * and close commands, then compares what it shows with what the database holds. Each test stores
 * its ships first and opens the window afterwards, so that the window finds them when it fills its
 * list. Message boxes are scripted: an answer is handed over before the command that asks, and the
 * recorded prompts, titles and styles are checked after it. Most checks come in pairs, one on the
 * window and one on the stored row, because a refused or cancelled save must leave the two
 * different. Tests that loop over several cases empty the ship table and open a new window in
 * every round.
 */
#include <QGroupBox>
#include <QLabel>

#include "PanelStatusBar.h"
#include "WriteRefusal.h"
#include "HeldAfterCommit.h"
#include "frmShipParticularsFixture.h"

namespace hg::test {
namespace {

// Expected right after the window has opened on a stored ship. It differs from kMaskRecord in
// three of its nine positions, so a test can tell a window just opened from one that has since
// saved or switched ships.
const QString kMaskOpened = QStringLiteral("111001111");
// Expected once a stored ship is shown after a save, after a pick made out of new mode, or after
// No at the save question.
const QString kMaskRecord = QStringLiteral("110000101");
// Expected while a new ship is being entered, whether through RNew, by opening on an empty table
// or by deleting the last ship.
const QString kMaskNew = QStringLiteral("011001011");
// Compared letter for letter, so it must match the wording of the window exactly. Where the cause
// of a failure is known, the tests expect it after this text and a blank line; blanks in a number
// give this text alone.
const QString kSaveFailed = QStringLiteral(
    "A serious error has occured while saving the current record.\n\n"
    "Please contact us with the error no. on the titlebar of this dialog box.");

// Object names in the order in which Enter visits the fields. The last entry is where the walk
// ends, so no test presses Enter on it.
const char* const kTabOrder[] = {"cmbShipName", "txtCallSign", "dcbPortOfRegistry", "txtFlag", "txtOfficialNo",
                                 "txtIMONo", "txtSummerDraft", "txtSummerDeadweight", "txtGrossTonnage",
                                 "txtNetTonnage", "txtLBP", "txtLOA", "txtBreadth", "txtFwdX", "txtMidX",
                                 "txtAftX", "txtLightShip"};

// Adds two ports to the base fixture, because the worked example ships and the fields of a new
// ship both need a port of registry that exists.
class ShipParticulars : public ShipWindowTest {
protected:
    // Runs before each test, ahead of any window, so both ports are in the port list when a window
    // first reads it.
    void SetUp() override
    {
        // Must come first: it opens the database that addPort writes to.
        ShipWindowTest::SetUp();
        portA = db.addPort(QStringLiteral("Antwerp"));
        portB = db.addPort(QStringLiteral("Bremen"));
    }
    // Row IDs as the database gave them, to compare with Ship.PortOfRegistry. The test that
    // deletes and adds Bremen again has to refresh portB, since the new row can have another ID.
    int portA = 0, portB = 0;
};

// Covers the state after opening: the ship chosen, its values, the toolbar mask, the length limits
// and the fixed texts.
TEST_F(ShipParticulars, OpensOnTheFirstShipByNameWithItsPortAndFixedTexts)
{
    // Bravo is stored before Alpha on purpose. If the window went by ID or by order of insertion
    // it would open on Bravo; only sorting by name puts Alpha first and Bravo at index 1.
    const int bravo = db.addWorkedExampleShip(QStringLiteral("Bravo"), portA);
    db.addWorkedExampleShip(QStringLiteral("Alpha"), portB);
    open();
    EXPECT_EQ(window->objectName(), QStringLiteral("frmShipParticulars"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Ship Particulars"));
    EXPECT_EQ(shipName()->currentText(), QStringLiteral("Alpha"));
    EXPECT_EQ(shipName()->count(), 2);
    EXPECT_EQ(shipName()->itemText(1), QStringLiteral("Bravo"));
    EXPECT_EQ(port()->text(), QStringLiteral("Bremen"));
    EXPECT_EQ(box("txtOfficialNo")->text(), QStringLiteral("1234567890"));
    // Numbers appear in their shortest form, -2 and 9.5, without padded decimals.
    EXPECT_EQ(box("txtFwdX")->text(), QStringLiteral("-2"));
    EXPECT_EQ(box("txtSummerDraft")->text(), QStringLiteral("9.5"));
    EXPECT_EQ(box("txtCallSign")->text(), QStringLiteral("CALL"));
    EXPECT_EQ(window->IsExistingRecord(), 1);
    // Filling the fields from the database must not count as typing, or every window would ask
    // about saving when it closes.
    EXPECT_FALSE(window->IsDirty());
    EXPECT_EQ(frame.lastMask(), kMaskOpened);
    EXPECT_EQ(msgs.count(), 0);
    EXPECT_NE(window->currentShipId(), QVariant(bravo));

    // Opening the window empties the main hint panel on activation.
    frame.setStatusPanelText(1, QStringLiteral("old hint"));
    // Activated a second time by hand, after a text was put into the panel, so that the empty
    // panel can only come from the activation.
    FakeMdiFrame::activate(window);
    EXPECT_EQ(frame.statusPanelText(1), QString());

    // The limits count characters, with sign and decimal point included: txtFwdX takes 8, so
    // "-1.5" uses four of them.
    const std::pair<const char*, int> limits[] = {
        {"txtCallSign", 10}, {"txtFlag", 50}, {"txtOfficialNo", 10}, {"txtIMONo", 10}, {"txtSummerDraft", 7},
        {"txtSummerDeadweight", 10}, {"txtGrossTonnage", 8}, {"txtNetTonnage", 8}, {"txtLBP", 6}, {"txtLOA", 6},
        {"txtBreadth", 7}, {"txtFwdX", 8}, {"txtMidX", 8}, {"txtAftX", 8}, {"txtLightShip", 11}};
    for (const auto& [name, limit] : limits) EXPECT_EQ(box(name)->maxLength(), limit) << name;

    // Labels are gathered by text and not by object name, so a label may be renamed or moved
    // without breaking the test, but not reworded.
    QStringList texts;
    for (QLabel* l : window->findChildren<QLabel*>()) texts << l->text();
    for (const char* t : {"Ship Name", "Call Sign", "Port Of Registry", "Flag", "Official No.", "IMO No.",
                          "Summer Draft", "Summer Deadweight", "Gross Tonnage", "Net Tonnage", "LBP", "LOA",
                          "Breadth", "Fwd-X", "Mid-X", "Aft-X", "Light Ship", "Ctrl-N : Add new record",
                          "Ctrl-S : Save record", "Ctrl-F4 : Close window",
                          "To add new port select  Ship Data  -> Port from main menu."})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(t))) << t;
    // Counts only labels whose whole text is the unit. Labels that merely contain an m, such as
    // "Summer Draft", do not add to it.
    EXPECT_EQ(texts.count(QStringLiteral("m")), 7);
    EXPECT_EQ(texts.count(QStringLiteral("MT")), 2);
    EXPECT_EQ(window->findChild<QGroupBox*>()->title(), QStringLiteral("Legend"));
    EXPECT_EQ(window->findChild<PanelStatusBar*>(QStringLiteral("sb1"))->panelText(1),
              QStringLiteral("  m :  Metres                MT :  Metric Tonnes"));
}

// Enter acts like Tab here, and walking through unchanged fields neither raises a message nor
// marks the ship as changed.
TEST_F(ShipParticulars, EnterMovesThroughTheFieldsInTabOrder)
{
    db.addWorkedExampleShip(QStringLiteral("Alpha"), portA);
    open();
    shipName()->setFocus(Qt::MouseFocusReason);
    // Seventeen names give sixteen key presses: the name is checked before each press, and the
    // sixteenth moves from txtAftX to txtLightShip, which is checked after the loop.
    for (size_t i = 0; i + 1 < std::size(kTabOrder); ++i) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), QString::fromLatin1(kTabOrder[i]));
        QTest::keyClick(w, Qt::Key_Return);
    }
    EXPECT_EQ(focusName(), QStringLiteral("txtLightShip"));
    EXPECT_EQ(msgs.count(), 0);
    EXPECT_FALSE(window->IsDirty());
}

// With no ship stored the window goes into new mode by itself, so the first ship can be typed and
// saved without a call of RNew.
TEST_F(ShipParticulars, EmptyTableOpensInNewModeAndKeepsItsMaskAcrossActivation)
{
    open();
    EXPECT_EQ(window->IsExistingRecord(), 0);
    EXPECT_EQ(shipName()->currentText(), QString());
    EXPECT_EQ(box("txtLBP")->text(), QString());
    EXPECT_EQ(frame.lastMask(), kMaskNew);
    // Overwrites the last mask with a different one. Without this the next check would pass on the
    // mask left from opening, even if activation sent nothing.
    frame.SetMDIToolbar(QStringLiteral("001001010"));  // another child was active meanwhile
    FakeMdiFrame::activate(window);
    EXPECT_EQ(frame.lastMask(), kMaskNew);

    fillNewShip(QStringLiteral("First"), QStringLiteral("Antwerp"));
    // The answer has to be queued before RSave, which shows its question and waits for the reply
    // inside the call.
    msgs.answer(vbYes);
    EXPECT_EQ(window->RSave(), 1);
    // The question says "save" for a ship not stored yet and "update" for a stored one, so the
    // wording shows which of the two the window takes it for.
    EXPECT_EQ(msgs.messages().at(0).prompt, QStringLiteral("Are you sure to save the current record ?"));
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("One record has been saved successfully."));
    EXPECT_EQ(count(QStringLiteral("Ship")), 1);
    // The typed port name must be stored as the ID of its row, not as text.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT PortOfRegistry FROM Ship")).toInt(), portA);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT LOA FROM Ship")).toDouble(), 148.5);
    // After the insert the window holds an existing record, so a further save changes this row and
    // adds no second one.
    EXPECT_EQ(window->IsExistingRecord(), 1);
    EXPECT_EQ(frame.lastMask(), kMaskRecord);
    EXPECT_FALSE(window->IsDirty());
    EXPECT_EQ(shipName()->count(), 1);
}

// Leaving new mode by a pick must also move the window's idea of the current row, or the next save
// would insert a ship or change the wrong one.
TEST_F(ShipParticulars, PickingWhileEnteringANewShipSwitchesToThatShip)
{
    db.addWorkedExampleShip(QStringLiteral("Alpha"), portA);
    const int bravo = db.addWorkedExampleShip(QStringLiteral("Bravo"), portA);
    open();
    EXPECT_EQ(window->RNew(), 1);
    EXPECT_EQ(frame.lastMask(), kMaskNew);
    // One typed value is enough to make the unsaved ship a change that the pick has to ask about.
    typeAndLeave("txtLBP", QStringLiteral("99"));
    msgs.answer(vbNo);  // the new ship typed is dropped
    // Indexes count from 0 in name order, so 1 is Bravo. The helper moves to entry 0 with signals
    // blocked and then presses Down, so the window hears of one change only.
    pick(1);
    EXPECT_EQ(msgs.count(), 1);
    EXPECT_EQ(window->IsExistingRecord(), 1);
    EXPECT_EQ(frame.lastMask(), kMaskRecord);
    EXPECT_EQ(shipName()->currentText(), QStringLiteral("Bravo"));
    // 120 is Bravo's stored value; 99 here would mean that the dropped typing had survived the
    // switch.
    EXPECT_EQ(box("txtLBP")->text(), QStringLiteral("120"));
    EXPECT_FALSE(window->IsDirty());
    EXPECT_EQ(count(QStringLiteral("Ship")), 2);

    // A change made after the switch shows where a save goes: Bravo must get 130.25 while Alpha
    // keeps 128, and the count of two rules out an insert.
    typeAndLeave("txtLOA", QStringLiteral("130.25"));
    msgs.clear();
    msgs.answer(vbYes);
    EXPECT_EQ(window->RSave(), 1);
    EXPECT_EQ(msgs.messages().at(0).prompt, QStringLiteral("Are you sure to update the current record ?"));
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("One record has been updated successfully."));
    EXPECT_EQ(count(QStringLiteral("Ship")), 2);
    EXPECT_EQ(shipValue(bravo, QStringLiteral("LOA")).toDouble(), 130.25);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT LOA FROM Ship WHERE ShipName = 'Alpha'")).toDouble(), 128.0);
}

// A save without changes ends with a single notice and returns 0. The count of one message proves
// that no question was asked first.
TEST_F(ShipParticulars, NothingChangedHasNothingToSave)
{
    const int alpha = db.addWorkedExampleShip(QStringLiteral("Alpha"), portA);
    open();
    EXPECT_EQ(window->RSave(), 0);
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("No changes to save..!"));
    EXPECT_EQ(msgs.last().title, QStringLiteral("HullGaugeKip"));
    EXPECT_EQ(msgs.last().style, vbExclamation);
    EXPECT_EQ(shipValue(alpha, QStringLiteral("ShipName")).toString(), QStringLiteral("Alpha"));
}

// The name is a field like the others: a rename alone is saved, and asked about on closing.
TEST_F(ShipParticulars, ARenameAloneIsAChange)
{
    const int alpha = db.addWorkedExampleShip(QStringLiteral("Alpha"), portA);
    const int bravo = db.addWorkedExampleShip(QStringLiteral("Bravo"), portA);
    open();
    type(shipName(), QStringLiteral("Zulu"));
    leave();
    EXPECT_TRUE(window->IsDirty());
    msgs.answer(vbYes);
    EXPECT_EQ(window->RSave(), 1);
    ASSERT_EQ(msgs.count(), 2);
    EXPECT_EQ(msgs.messages().at(0).prompt, QStringLiteral("Are you sure to update the current record ?"));
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("One record has been updated successfully."));
    EXPECT_EQ(shipValue(alpha, QStringLiteral("ShipName")).toString(), QStringLiteral("Zulu"));
    EXPECT_EQ(shipValue(bravo, QStringLiteral("ShipName")).toString(), QStringLiteral("Bravo"));
    // The list is sorted again after the save: Alpha stood at index 0, and as Zulu it comes after
    // Bravo at index 1.
    EXPECT_EQ(shipName()->itemText(1), QStringLiteral("Zulu"));
    // The ID must follow the ship to its new place in the list. Were it taken from the old index,
    // it would now be Bravo's.
    EXPECT_EQ(window->currentShipId().toInt(), alpha);

    // The name is typed but not left, so closing has to notice a change in a field that still has
    // the focus.
    type(shipName(), QStringLiteral("Yankee"));
    msgs.clear();
    msgs.answer(vbYes);
    EXPECT_TRUE(sub->close());
    // Saving on close asks its one question and gives no success notice, unlike RSave, which shows
    // two messages.
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("Save current ship particulars ?"));
    EXPECT_EQ(shipValue(alpha, QStringLiteral("ShipName")).toString(), QStringLiteral("Yankee"));
    EXPECT_EQ(count(QStringLiteral("Ship")), 2);
}

// A new ship with only its name typed is missing its other fields, not unchanged.
TEST_F(ShipParticulars, ANewShipWithOnlyANameIsMissingItsPort)
{
    db.addWorkedExampleShip(QStringLiteral("Alpha"), portA);
    open();
    window->RNew();
    type(shipName(), QStringLiteral("Newcomer"));
    EXPECT_EQ(window->RSave(), 0);
    // Required fields are checked before the confirmation, so the missing port is the only message
    // and no answer needs to be queued.
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("Please choose the Port of Registry"));
    EXPECT_EQ(focusName(), QStringLiteral("dcbPortOfRegistry"));
    EXPECT_EQ(count(QStringLiteral("Ship")), 1);
}

// A name typed and then picked from the list is a pick: nothing typed is lost, nothing asked.
TEST_F(ShipParticulars, ANameTypedThenPickedIsAPick)
{
    db.addWorkedExampleShip(QStringLiteral("Alpha"), portA);
    const int bravo = db.addWorkedExampleShip(QStringLiteral("Bravo"), portB);
    open();
    // Three letters that match no whole name. They must not be taken for a rename of Alpha when
    // the pick follows.
    type(shipName(), QStringLiteral("Bra"));
    pick(1);
    EXPECT_EQ(msgs.count(), 0);
    EXPECT_EQ(shipName()->currentText(), QStringLiteral("Bravo"));
    EXPECT_EQ(port()->text(), QStringLiteral("Bremen"));
    EXPECT_EQ(window->currentShipId().toInt(), bravo);
    EXPECT_FALSE(window->IsDirty());
    // A save straight after the pick proves that no leftover of the typed letters is waiting to be
    // written to Bravo.
    EXPECT_EQ(window->RSave(), 0);
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("No changes to save..!"));
}

// Picking another ship with a field changed asks the closing question: Yes saves the ship shown
// and shows the one picked, No drops the change, Cancel keeps the change and the ship shown.
TEST_F(ShipParticulars, PickingAnotherShipAsksBeforeAChangeIsDropped)
{
    // One row per answer: what the window shows after the pick, and what Alpha's row holds by
    // then.
    struct Case {
        int answer;
        bool renamed;  // the name was typed too
        QString shownName, shownFlag, storedName, storedFlag;
    };
    // With Yes and a rename, Alpha's row becomes Zulu with flag Malta while the window moves on to
    // Bravo. With Cancel and a rename, the window still shows Zulu and Malta while the row keeps
    // Alpha and Flag.
    const Case cases[] = {
        {vbYes, false, "Bravo", "Flag", "Alpha", "Malta"},
        {vbYes, true, "Bravo", "Flag", "Zulu", "Malta"},
        {vbNo, true, "Bravo", "Flag", "Alpha", "Flag"},
        {vbCancel, false, "Alpha", "Malta", "Alpha", "Flag"},
        {vbCancel, true, "Zulu", "Malta", "Alpha", "Flag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.answer << (c.renamed ? " renamed" : ""));
        // Each round needs exactly two ships, since pick(1) relies on Bravo being the second entry
        // and the count at the end expects two.
        db.exec(QStringLiteral("DELETE FROM Ship"));
        const int alpha = db.addWorkedExampleShip(QStringLiteral("Alpha"), portA);
        const int bravo = db.addWorkedExampleShip(QStringLiteral("Bravo"), portB);
        msgs.clear();
        open();
        if (c.renamed) type(shipName(), QStringLiteral("Zulu"));
        typeAndLeave("txtFlag", QStringLiteral("Malta"));
        msgs.answer(c.answer);
        pick(1);
        ASSERT_EQ(msgs.count(), 1);  // the question only: no success notice
        EXPECT_EQ(msgs.last().prompt, QStringLiteral("Save current ship particulars ?"));
        EXPECT_EQ(msgs.last().style, vbYesNoCancel + vbQuestion);
        EXPECT_EQ(msgs.last().title, QStringLiteral("HullGaugeVex"));
        EXPECT_EQ(shipName()->currentText(), c.shownName);
        EXPECT_EQ(box("txtFlag")->text(), c.shownFlag);
        // Yes and No both move on to Bravo; Cancel must put back the ship shown, ID as well as
        // text, although the list had already moved.
        EXPECT_EQ(window->currentShipId().toInt(), c.answer == vbCancel ? alpha : bravo);
        EXPECT_EQ(window->IsDirty(), c.answer == vbCancel);
        EXPECT_EQ(shipValue(alpha, QStringLiteral("ShipName")).toString(), c.storedName);
        EXPECT_EQ(shipValue(alpha, QStringLiteral("Flag")).toString(), c.storedFlag);
        // Bravo keeps its own flag in every case, which rules out the pending change being written
        // to the ship picked.
        EXPECT_EQ(shipValue(bravo, QStringLiteral("Flag")).toString(), QStringLiteral("Flag"));

        // What the window holds now is saved as the ship it shows.
        typeAndLeave("txtCallSign", QStringLiteral("NEXT"));
        // After Cancel this save also writes the kept changes, and it must write them to Alpha.
        // After Yes or No it must go to Bravo.
        msgs.answer(vbYes);
        EXPECT_EQ(window->RSave(), 1);
        EXPECT_EQ(shipValue(c.answer == vbCancel ? alpha : bravo, QStringLiteral("CallSign")).toString(), QStringLiteral("NEXT"));
        EXPECT_EQ(count(QStringLiteral("Ship")), 2);
        // Removes the window of this round before the next one opens its own. The QPointer resets
        // itself to null, and open() replaces the plain window pointer.
        delete sub;
    }
}

// A save at the pick question that cannot be made keeps the ship shown and its change.
TEST_F(ShipParticulars, PickingAnotherShipKeepsAChangeThatCannotBeSaved)
{
    const int alpha = db.addWorkedExampleShip(QStringLiteral("Alpha"), portA);
    db.addWorkedExampleShip(QStringLiteral("Bravo"), portB);
    open();
    // An emptied required field can be left without a message; the complaint comes only when a
    // save is tried.
    typeAndLeave("txtFlag", QString());
    msgs.answer(vbYes);
    pick(1);
    // First the question, then the notice that stopped the save. The pick must be undone after it,
    // or the typed change would sit on top of Bravo.
    ASSERT_EQ(msgs.count(), 2);
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("Please enter the Flag."));
    EXPECT_EQ(shipName()->currentText(), QStringLiteral("Alpha"));
    EXPECT_EQ(window->currentShipId().toInt(), alpha);
    EXPECT_TRUE(window->IsDirty());
    EXPECT_EQ(shipValue(alpha, QStringLiteral("Flag")).toString(), QStringLiteral("Flag"));
}

// A database that refuses the write: the notice says why, what was typed stays, and the same
// Save goes through once the cause is gone.
TEST_F(ShipParticulars, ARefusedWriteSaysWhyAndKeepsTheTyping)
{
    const int alpha = db.addWorkedExampleShip(QStringLiteral("Alpha"), portA);
    open();
    // Typed once, outside the loop: every refused save must leave the change in place, so the next
    // round starts from the same unsaved 131.
    typeAndLeave("txtLOA", QStringLiteral("131"));
    for (const test::RefusalCase& r : test::kRefusals) {
        // Changing a number rewrites the row in place: a full disk does not refuse it.
        if (r.refusal == test::Refusal::DiskFull) continue;
        SCOPED_TRACE(r.name);
        test::ImposedRefusal refusal(r.refusal, gcnDatabase, db.path());
        msgs.clear();
        msgs.answer(vbYes);
        // The return value is the error number that the title of the message shows after the dash,
        // not a plain 0 as for a missing field.
        EXPECT_EQ(window->RSave(), 10088);
        // Lifted before the stored value is read, so that the test's own query does not run under
        // the refusal.
        refusal.lift();
        ASSERT_EQ(msgs.count(), 2);
        EXPECT_EQ(msgs.last().prompt, kSaveFailed + QStringLiteral("\n\n") + r.words);
        EXPECT_EQ(msgs.last().title, QStringLiteral("HullGaugeVex-10088"));
        EXPECT_EQ(box("txtLOA")->text(), QStringLiteral("131"));
        EXPECT_TRUE(window->IsDirty());
        // The box holds 131 and the row still 128, so nothing of the refused write was stored.
        EXPECT_EQ(shipValue(alpha, QStringLiteral("LOA")).toDouble(), 128.0);
    }
    // The same window and the same typing, with nothing entered again, now reach the row.
    msgs.answer(vbYes);
    window->RSave();
    EXPECT_EQ(shipValue(alpha, QStringLiteral("LOA")).toDouble(), 131.0);
}

// The port of registry picked has been deleted since the list was read: the save says so, the
// port list shows the ports as stored, the rest stays typed, and with another port it saves.
TEST_F(ShipParticulars, APortOfRegistryDeletedMeanwhileIsNamedAndAnotherCanBeChosen)
{
    // Both ways of writing are covered, since a new ship is inserted and a changed one updated,
    // and each must recognise the missing port.
    for (const bool newShip : {true, false}) {
        SCOPED_TRACE(newShip ? "new ship" : "changed ship");
        db.exec(QStringLiteral("DELETE FROM Ship"));
        // Leaves Antwerp as the only port, so that adding Bremen next gives exactly one row of
        // that name in either round.
        db.exec(QStringLiteral("DELETE FROM Port WHERE PortID <> ?"), {portA});
        portB = db.addPort(QStringLiteral("Bremen"));
        const int alpha = db.addWorkedExampleShip(QStringLiteral("Alpha"), portA);
        msgs.clear();
        open();
        if (newShip) {
            window->RNew();
            fillNewShip(QStringLiteral("Newcomer"), QStringLiteral("Bremen"));
        } else {
            type(port(), QStringLiteral("Bremen"));
            typeAndLeave("txtFlag", QStringLiteral("Malta"));
        }
        // Deleted directly in the database after the port was chosen, so the window's list still
        // offers it. Alpha is registered in Antwerp, so no stored ship refers to the deleted row.
        db.exec(QStringLiteral("DELETE FROM Port WHERE PortID = ?"), {portB});
        msgs.answer(vbYes);
        EXPECT_EQ(window->RSave(), 10088);
        EXPECT_EQ(msgs.last().title, QStringLiteral("HullGaugeVex-10088"));
        EXPECT_EQ(msgs.last().prompt,
                  kSaveFailed + QStringLiteral("\n\nThe port of registry \"Bremen\" has been deleted since it was listed here. "
                                               "Nothing of this save was stored; what you typed is still in the window.\n\n"
                                               "Please choose another Port of Registry."));
        // Only the port is emptied, because its entry is gone from the list read again. The flag
        // checked next stands for the rest of the typing, which must stay.
        EXPECT_EQ(port()->text(), QString());
        EXPECT_EQ(box("txtFlag")->text(), newShip ? QStringLiteral("Panama") : QStringLiteral("Malta"));
        // One ship in both rounds: Alpha was there before, and the refused new ship must not have
        // been inserted.
        EXPECT_EQ(count(QStringLiteral("Ship")), 1);

        // Antwerp still exists, so the same typing with this one correction must now go through.
        type(port(), QStringLiteral("Antwerp"));
        leave();
        msgs.clear();
        msgs.answer(vbYes);
        EXPECT_EQ(window->RSave(), 1);
        EXPECT_EQ(count(QStringLiteral("Ship")), newShip ? 2 : 1);
        if (!newShip) {
            EXPECT_EQ(shipValue(alpha, QStringLiteral("Flag")).toString(), QStringLiteral("Malta"));
        }
        delete sub;
    }
}

// The file is taken by another program the moment a ship's write has committed, so that the list
// cannot be read back: the write is reported done, saying so; Save again stores nothing twice; a
// pick whose save question was answered Yes goes on; the next command shows the ships as stored.
TEST_F(ShipParticulars, AWriteHeldRightAfterItsCommitIsReportedDoneAndStoredOnce)
{
    // Each value is one way for a write to commit. PickAfterYes saves Alpha's change as part of
    // switching to Bravo, without a call of RSave.
    enum class Write { Add, Change, Delete, PickAfterYes };
    for (const Write write : {Write::Add, Write::Change, Write::Delete, Write::PickAfterYes}) {
        SCOPED_TRACE(static_cast<int>(write));
        db.exec(QStringLiteral("DELETE FROM Ship"));
        const int alpha = db.addWorkedExampleShip(QStringLiteral("Alpha"), portA);
        db.addWorkedExampleShip(QStringLiteral("Bravo"), portB);
        msgs.clear();
        open();
        if (write == Write::Add) {
            window->RNew();
            fillNewShip(QStringLiteral("Charlie"), QStringLiteral("Antwerp"));
        } else if (write != Write::Delete) {
            typeAndLeave("txtFlag", QStringLiteral("Malta"));
        }
        // Set up only after the typing, immediately before the command, so that the commit it
        // waits for is the one under test.
        test::HeldAfterCommit held(gcnDatabase, db.path());
        msgs.clear();
        msgs.answer(vbYes);
        switch (write) {
        case Write::Add:
        case Write::Change:
            // A committed write counts as a success even if the list cannot be read again. An
            // error here would lead the user to repeat a write that is already stored.
            EXPECT_EQ(window->RSave(), 1);
            break;
        case Write::Delete:
            EXPECT_EQ(window->RDelete(), 1);
            break;
        case Write::PickAfterYes:
            pick(1);
            QApplication::processEvents();
            break;
        }
        // Makes sure that the hold really took place; without it the later checks would describe
        // an ordinary save.
        EXPECT_TRUE(held.held());
        held.release();
        // A pick answered with Yes normally gives no success notice. Here it must give one, in the
        // "saved" wording, because the user has to learn that the list is out of date.
        const QString done = write == Write::Change   ? QStringLiteral("One record has been updated successfully.")
                             : write == Write::Delete ? QStringLiteral("One record has been deleted successfully.")
                                                      : QStringLiteral("One record has been saved successfully.");
        EXPECT_EQ(msgs.last().prompt, done + test::kListNotReadAgain);
        EXPECT_EQ(msgs.last().title, QStringLiteral("HullGaugeVex"));
        // Starting from two ships, an added one makes three, a deleted one leaves one, and a
        // changed flag leaves two.
        EXPECT_EQ(count(QStringLiteral("Ship")), write == Write::Add ? 3 : write == Write::Delete ? 1 : 2);
        if (write == Write::Change || write == Write::PickAfterYes) {
            EXPECT_EQ(shipValue(alpha, QStringLiteral("Flag")).toString(), QStringLiteral("Malta"));
        }
        if (write == Write::PickAfterYes) {
            EXPECT_EQ(shipName()->currentText(), QStringLiteral("Bravo"));
        }

        // Nothing is stored twice, and the next command reads the ships.
        msgs.clear();
        // Yes is queued in case the save asks. The result is not checked, since what matters is
        // that the row count stays the same.
        msgs.answer(vbYes);
        window->RSave();
        EXPECT_EQ(count(QStringLiteral("Ship")), write == Write::Add ? 3 : write == Write::Delete ? 1 : 2);
        // Read after the second command, when the list must match the table again: Charlie has
        // appeared, or Alpha has gone.
        QStringList names;
        for (int i = 0; i < shipName()->count(); ++i) names << shipName()->itemText(i);
        EXPECT_EQ(names, write == Write::Add      ? QStringList({"Alpha", "Bravo", "Charlie"})
                         : write == Write::Delete ? QStringList({"Bravo"})
                                                  : QStringList({"Alpha", "Bravo"}));
        delete sub;
    }
}

TEST_F(ShipParticulars, BlanksInANumericFieldFailTheSaveAndKeepEveryChange)
{
    const int alpha = db.addWorkedExampleShip(QStringLiteral("Alpha"), portA);
    open();
    typeAndLeave("txtLOA", QStringLiteral("131"));
    typeAndLeave("txtLBP", QStringLiteral("   "));
    EXPECT_EQ(msgs.count(), 0);  // blanks pass on leaving and the required check
    EXPECT_EQ(box("txtLBP")->text(), QStringLiteral("   "));
    msgs.answer(vbYes);
    // The blanks are not seen as a missing field, so the question is asked and the save fails only
    // when it is carried out.
    EXPECT_EQ(window->RSave(), 10088);
    ASSERT_EQ(msgs.count(), 2);
    EXPECT_EQ(msgs.last().prompt, kSaveFailed);
    EXPECT_EQ(msgs.last().title, QStringLiteral("HullGaugeVex-10088"));
    EXPECT_EQ(box("txtLOA")->text(), QStringLiteral("131"));
    EXPECT_EQ(box("txtLBP")->text(), QStringLiteral("   "));
    EXPECT_TRUE(window->IsDirty());
    EXPECT_EQ(window->IsExistingRecord(), 1);
    EXPECT_EQ(window->currentShipId().toInt(), alpha);
    // The 131 typed for the length was valid, yet it is not stored either: one bad field holds
    // back the whole row.
    EXPECT_EQ(shipValue(alpha, QStringLiteral("LOA")).toDouble(), 128.0);
}

TEST_F(ShipParticulars, MissingFieldsAreNamedInOrderWithTheFocusOnThem)
{
    open();
    EXPECT_EQ(window->RNew(), 1);
    // Gives the window a change to save, so that the first complaint is about a field and not
    // about having nothing to save.
    typeAndLeave("txtLBP", QStringLiteral("100"));
    // The order is that of the checks, not of the Tab key: Call Sign is the second field on the
    // way through the window but the last of these six to be asked for.
    const std::pair<const char*, const char*> steps[] = {
        {"cmbShipName", "Please enter ship name."}, {"dcbPortOfRegistry", "Please choose the Port of Registry"},
        {"txtOfficialNo", "Please enter the Official No."}, {"txtSummerDraft", "Please enter the Summer Draft."},
        {"txtSummerDeadweight", "Please enter the Summer Dead Weight."}, {"txtCallSign", "Please enter the Call Sign."}};
    // Entry i fills the field named in step i, so the two arrays must keep the same order and
    // length. The name with leading blanks has to count as filled in.
    const QString fill[] = {QStringLiteral("  Zulu"), QStringLiteral("Bremen"), QStringLiteral("1"),
                            QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("ZC")};
    for (size_t i = 0; i < std::size(steps); ++i) {
        msgs.clear();
        EXPECT_EQ(window->RSave(), 0);
        ASSERT_EQ(msgs.count(), 1);
        EXPECT_EQ(msgs.last().prompt, QString::fromLatin1(steps[i].second));
        EXPECT_EQ(msgs.last().title, QStringLiteral("HullGaugeVex"));
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->objectName(), QString::fromLatin1(steps[i].first));
        // Typed into whatever has the focus, which works only because the failed save put it on
        // the missing field. The next save then gets one check further.
        type(focus, fill[i]);
    }
    // Other fields are still empty and no save follows the last entry, so the table must have
    // stayed empty throughout.
    EXPECT_EQ(count(QStringLiteral("Ship")), 0);
}

TEST_F(ShipParticulars, SavingANewShipTwiceUpdatesItEvenUnderATakenName)
{
    const int alpha = db.addWorkedExampleShip(QStringLiteral("Alpha"), portA);
    open();
    window->RNew();
    // Nothing forbids a second ship of the same name, so from here on only the ID tells the two
    // apart.
    fillNewShip(QStringLiteral("Alpha"), QStringLiteral("Bremen"));
    msgs.answer(vbYes);
    ASSERT_EQ(window->RSave(), 1);
    ASSERT_EQ(count(QStringLiteral("Ship")), 2);
    // The ship saved last has the highest ID, which is how the test finds the second Alpha without
    // relying on its name.
    const int twin = db.scalar(QStringLiteral("SELECT max(ShipID) FROM Ship")).toInt();
    EXPECT_EQ(window->currentShipId().toInt(), twin);

    typeAndLeave("txtLightShip", QStringLiteral("6200"));
    msgs.clear();
    msgs.answer(vbYes);
    ASSERT_EQ(window->RSave(), 1);
    EXPECT_EQ(msgs.messages().at(0).prompt, QStringLiteral("Are you sure to update the current record ?"));
    EXPECT_EQ(count(QStringLiteral("Ship")), 2);
    EXPECT_EQ(shipValue(twin, QStringLiteral("LightShip")).toDouble(), 6200.0);
    // An update that looked the ship up by name would have changed this row as well; it must keep
    // its 5000.
    EXPECT_EQ(shipValue(alpha, QStringLiteral("LightShip")).toDouble(), 5000.0);

    // The second of two ships of one name is shown when picked, and saved as itself.
    pick(0);
    // Both entries read Alpha, so the window has to go by the position picked and not by the text,
    // which does not change between the two.
    pick(1);
    EXPECT_EQ(window->currentShipId().toInt(), twin);
    EXPECT_EQ(box("txtLightShip")->text(), QStringLiteral("6200"));
}

TEST_F(ShipParticulars, NoAtTheQuestionShowsTheFirstShipAndCancelKeepsEverything)
{
    db.addWorkedExampleShip(QStringLiteral("Alpha"), portA);
    const int bravo = db.addWorkedExampleShip(QStringLiteral("Bravo"), portB);
    open();
    // Moves off the first ship, so that the later return to Alpha is visible.
    pick(1);
    typeAndLeave("txtBreadth", QStringLiteral("21.5"));
    type(port(), QStringLiteral("Antwerp"));

    // Cancel and No both make RSave return 0. The caller cannot tell them apart by the result,
    // only by what the window shows afterwards.
    msgs.answer(vbCancel);
    EXPECT_EQ(window->RSave(), 0);
    EXPECT_EQ(msgs.last().style, vbYesNoCancel + vbQuestion);
    EXPECT_EQ(box("txtBreadth")->text(), QStringLiteral("21.5"));
    EXPECT_EQ(port()->text(), QStringLiteral("Antwerp"));
    EXPECT_TRUE(window->IsDirty());
    EXPECT_EQ(window->IsExistingRecord(), 1);
    EXPECT_EQ(window->currentShipId().toInt(), bravo);

    msgs.answer(vbNo);
    // Forgets the earlier masks, so the one checked below must have been sent by this call.
    frame.clearMasks();
    EXPECT_EQ(window->RSave(), 0);
    EXPECT_EQ(shipName()->currentText(), QStringLiteral("Alpha"));
    // This value proves the reload, as 21.5 was typed. The port cannot prove it, because Antwerp
    // is both what was typed and Alpha's own port.
    EXPECT_EQ(box("txtBreadth")->text(), QStringLiteral("20"));
    EXPECT_EQ(port()->text(), QStringLiteral("Antwerp"));
    EXPECT_FALSE(window->IsDirty());
    EXPECT_EQ(frame.lastMask(), kMaskRecord);
    EXPECT_EQ(shipValue(bravo, QStringLiteral("Breadth")).toDouble(), 20.0);
    EXPECT_EQ(shipValue(bravo, QStringLiteral("PortOfRegistry")).toInt(), portB);
}

// RNew asks the same question as RSave when there are changes, but after No it goes on to an empty
// form instead of the first ship.
TEST_F(ShipParticulars, NewWithChangesAsksAndSavesOrDrops)
{
    const int alpha = db.addWorkedExampleShip(QStringLiteral("Alpha"), portA);
    open();
    typeAndLeave("txtFlag", QStringLiteral("Malta"));
    msgs.answer(vbNo);
    EXPECT_EQ(window->RNew(), 1);
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("Are you sure to update the current record ?"));
    EXPECT_EQ(shipValue(alpha, QStringLiteral("Flag")).toString(), QStringLiteral("Flag"));
    EXPECT_EQ(window->IsExistingRecord(), 0);
    EXPECT_FALSE(window->IsDirty());
    EXPECT_EQ(box("txtFlag")->text(), QString());

    fillNewShip(QStringLiteral("Charlie"), QStringLiteral("Antwerp"));
    msgs.clear();
    msgs.answer(vbYes);
    EXPECT_EQ(window->RNew(), 1);
    // The question is the only message: a success notice would be in the way of a user who is
    // already starting the next ship.
    EXPECT_EQ(msgs.count(), 1);  // no success notice
    EXPECT_EQ(count(QStringLiteral("Ship")), 2);
    // Charlie is already in the list although the window has moved on to another new ship and
    // shows no name.
    EXPECT_EQ(shipName()->count(), 2);
    EXPECT_EQ(frame.lastMask(), kMaskNew);
    EXPECT_EQ(shipName()->currentText(), QString());
}

TEST_F(ShipParticulars, DeletingRemovesTheShipWithItsTablesAndSurveysOnly)
{
    const int alpha = db.addWorkedExampleShip(QStringLiteral("Alpha"), portA);
    const int bravo = db.addWorkedExampleShip(QStringLiteral("Bravo"), portA);
    // Gives each ship one survey with one draft and one deduction, using the ship's ID as RecordID
    // and DraftID too. Each table then holds two rows, one per ship, and a correct delete leaves
    // one.
    for (const int ship : {alpha, bravo}) {
        db.exec(QStringLiteral("INSERT INTO DraftParticulars (RecordID, ShipID, VoyageID, PortID, Cargo) VALUES (?, ?, 'V1', ?, 'Coal')"),
                {ship, ship, portA});
        db.exec(QStringLiteral("INSERT INTO DraftDetails (DraftID, RecordID, DraftType, \"DateTime\") VALUES (?, ?, 0, 202401011200)"),
                {ship, ship});
        db.exec(QStringLiteral("INSERT INTO DeductionTrans (DraftID, ItemID, Quantity) VALUES (?, 2, 12.5)"), {ship});
    }
    open();
    msgs.answer(vbNo);
    EXPECT_EQ(window->RDelete(), 0);
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("Deletion of this ship will also delete all the drafts and Hydrostatic "
                                                 "Data corresponding to it.\n\nAre you sure to delete the current ship ?"));
    // The second button, No, is the default, so Enter pressed by habit does not delete a ship.
    EXPECT_EQ(msgs.last().style, vbYesNo + vbQuestion + vbDefaultButton2);
    EXPECT_EQ(count(QStringLiteral("Ship")), 2);

    msgs.answer(vbYes);
    EXPECT_EQ(window->RDelete(), 1);
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("One record has been deleted successfully."));
    EXPECT_EQ(count(QStringLiteral("Ship")), 1);
    // Alpha's hydrostatic rows must be gone while Bravo's four stay, which shows that the delete
    // is limited to one ship.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM HydrostaticDataTable WHERE ShipID = ?"), {alpha}).toInt(), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM HydrostaticDataTable WHERE ShipID = ?"), {bravo}).toInt(), 4);
    EXPECT_EQ(count(QStringLiteral("DraftParticulars")), 1);
    EXPECT_EQ(count(QStringLiteral("DraftDetails")), 1);
    EXPECT_EQ(count(QStringLiteral("DeductionTrans")), 1);
    // Ports and deduction items are shared by all ships, so deleting a ship must leave them as
    // they were.
    EXPECT_EQ(count(QStringLiteral("Port")), 2);
    EXPECT_EQ(count(QStringLiteral("DeductionMaster")), 8);
    EXPECT_EQ(shipName()->currentText(), QStringLiteral("Bravo"));
    EXPECT_EQ(shipName()->count(), 1);
    // The window moves on to the ship that is left, ID included, so that the next delete applies
    // to the ship shown.
    EXPECT_EQ(window->currentShipId().toInt(), bravo);

    // The only ship left: empty fields in new mode with Save and Close on.
    msgs.answer(vbYes);
    EXPECT_EQ(window->RDelete(), 1);
    EXPECT_EQ(count(QStringLiteral("Ship")), 0);
    EXPECT_EQ(window->IsExistingRecord(), 0);
    EXPECT_EQ(frame.lastMask(), kMaskNew);
    EXPECT_EQ(shipName()->currentText(), QString());
    EXPECT_EQ(shipName()->count(), 0);
    EXPECT_EQ(box("txtLightShip")->text(), QString());
    EXPECT_EQ(port()->text(), QString());
    // Deleting again finds no ship to delete: no other program is blamed for it.
    msgs.answer(vbYes);
    // The delete question is still answered, but with no current ship the call returns an error
    // number and not 0, which would mean that the user said No.
    EXPECT_EQ(window->RDelete(), 10008);
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("A serious error has occured while deleting the current record.\n\n"
                                                 "Please contact us with the error no. on the titlebar of this dialog box."));
}

TEST_F(ShipParticulars, ARowWithNullColumnsShowsEmptyFields)
{
    // Only the name is given, so the other columns without a default are null. They have to show
    // as empty text and not as 0, and reading them must not mark the ship as changed.
    db.exec(QStringLiteral("INSERT INTO Ship (ShipName) VALUES ('Hulk')"));
    open();
    EXPECT_EQ(shipName()->currentText(), QStringLiteral("Hulk"));
    EXPECT_EQ(box("txtLBP")->text(), QString());
    EXPECT_EQ(box("txtCallSign")->text(), QString());
    EXPECT_EQ(port()->text(), QString());
    EXPECT_EQ(msgs.count(), 0);
    EXPECT_FALSE(window->IsDirty());
}

TEST_F(ShipParticulars, APortNameThatNamesNoPortIsNotSaved)
{
    const int alpha = db.addWorkedExampleShip(QStringLiteral("Alpha"), portA);
    open();
    type(port(), QStringLiteral("Atlantis"));
    msgs.answer(vbYes);
    // Some text is in the port field, so the check for a missing port lets it pass. The failure
    // comes from the save itself, and the row keeps its old port.
    EXPECT_EQ(window->RSave(), 10088);
    EXPECT_EQ(msgs.last().title, QStringLiteral("HullGaugeVex-10088"));
    EXPECT_EQ(shipValue(alpha, QStringLiteral("PortOfRegistry")).toInt(), portA);
}

TEST_F(ShipParticulars, ClosingWithAMissingFieldStaysOpenAndNoClosesWithoutSaving)
{
    const int alpha = db.addWorkedExampleShip(QStringLiteral("Alpha"), portA);
    open();
    typeAndLeave("txtFlag", QString());
    msgs.answer(vbYes);
    // close() returns false when the window refuses to close, so a missing field must stop the
    // closing as well as the save.
    EXPECT_FALSE(sub->close());
    ASSERT_EQ(msgs.count(), 2);
    EXPECT_EQ(msgs.messages().at(0).prompt, QStringLiteral("Save current ship particulars ?"));
    // Only Yes and No are offered here, while picking another ship also offers Cancel.
    EXPECT_EQ(msgs.messages().at(0).style, vbYesNo + vbQuestion);
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("Please enter the Flag."));
    EXPECT_EQ(focusName(), QStringLiteral("txtFlag"));
    // A refused close must not count the window as gone, or the toolbar band would vanish while
    // the window is still in use.
    EXPECT_EQ(gintOpenChildren, 1);
    EXPECT_TRUE(frame.isToolbarBandVisible());

    msgs.answer(vbNo);
    EXPECT_TRUE(sub->close());
    QApplication::processEvents();
    // The count falls to 0 only with the real close, and that hides the band and puts the main
    // window's own hint and mask back.
    EXPECT_EQ(gintOpenChildren, 0);
    EXPECT_FALSE(frame.isToolbarBandVisible());
    EXPECT_EQ(frame.statusPanelText(1), QStringLiteral("Press Ctrl-O to open the Open file box"));
    EXPECT_EQ(frame.lastMask(), QStringLiteral("001001010"));
    EXPECT_EQ(shipValue(alpha, QStringLiteral("Flag")).toString(), QStringLiteral("Flag"));
}

TEST_F(ShipParticulars, ClosingWithYesSavesAndAnotherOpenChildEmptiesTheHint)
{
    const int alpha = db.addWorkedExampleShip(QStringLiteral("Alpha"), portA);
    // A plain widget as a second child window, so that the main window is not empty once the ship
    // window closes.
    auto* other = new QWidget;
    frame.mdiArea()->addSubWindow(other)->setAttribute(Qt::WA_DeleteOnClose);
    other->show();
    open();
    ++gintOpenChildren;  // opened twice: the band stays
    typeAndLeave("txtMidX", QStringLiteral("0.75"));
    // A text that must be cleared by the closing. With another child still open the panel is
    // emptied, whereas closing the last child brings back the hint about opening a file.
    frame.setStatusPanelText(1, QStringLiteral("stale"));
    msgs.answer(vbYes);
    EXPECT_TRUE(sub->close());
    EXPECT_EQ(msgs.count(), 1);
    EXPECT_EQ(shipValue(alpha, QStringLiteral("MidX")).toDouble(), 0.75);
    // Raised to 2 by hand above, so closing one window leaves 1 and the band has to stay visible.
    EXPECT_EQ(gintOpenChildren, 1);
    EXPECT_TRUE(frame.isToolbarBandVisible());
    EXPECT_EQ(frame.statusPanelText(1), QString());
    EXPECT_EQ(frame.lastMask(), QStringLiteral("001001010"));
}

}  // namespace
}  // namespace hg::test
