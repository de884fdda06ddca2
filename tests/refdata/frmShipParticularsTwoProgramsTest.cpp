// Two copies of the program on one file: the ship window saves or deletes a ship only while its
// row holds what the window showed. Another copy's change or deletion is not written over, and the
// user is told so; after picking the ship again the same save goes through.
#include "ChangedElsewhere.h"
#include "frmShipParticularsFixture.h"

namespace hg::test {
namespace {

const QString kContactUs = QStringLiteral("\n\nPlease contact us with the error no. on the titlebar of this dialog box.\n\n");

enum class OtherCopy { Changes, Deletes };
enum class Command { Save, Delete };

TEST_F(ShipWindowTest, AShipChangedOrDeletedByAnotherCopyIsNotWrittenOverAndSavesAfterPickingItAgain)
{
    for (const OtherCopy other : {OtherCopy::Changes, OtherCopy::Deletes}) {
        for (const Command command : {Command::Save, Command::Delete}) {
            SCOPED_TRACE(std::string(other == OtherCopy::Changes ? "changed" : "deleted") +
                         (command == Command::Save ? ", save" : ", delete"));
            db.exec(QStringLiteral("DELETE FROM Ship"));
            const int ship = db.addWorkedExampleShip(QStringLiteral("MV Example"));
            const int hydrostaticRows =
                db.scalar(QStringLiteral("SELECT count(*) FROM HydrostaticDataTable WHERE ShipID = ?"), {ship}).toInt();
            msgs.clear();
            open();
            ASSERT_EQ(box("txtCallSign")->text(), QStringLiteral("CALL"));

            // The other copy, on a connection of its own; its case-only change counts too.
            if (other == OtherCopy::Changes)
                db.exec(QStringLiteral("UPDATE Ship SET CallSign = 'call' WHERE ShipID = ?"), {ship});
            else
                db.exec(QStringLiteral("DELETE FROM Ship WHERE ShipID = ?"), {ship});

            const QString notDone = command == Command::Save
                                        ? QStringLiteral("Nothing of this save was stored; what you typed is still in the window.")
                                        : QStringLiteral("Nothing was deleted.");
            const QString words =
                other == OtherCopy::Changes
                    ? QStringLiteral("This ship has been changed since it was shown here. %1\n\nPlease pick the ship in the list again.")
                          .arg(notDone)
                : command == Command::Save
                    ? QStringLiteral("This ship has been deleted since it was shown here. %1\n\nIt is no longer in the list.").arg(notDone)
                    : QStringLiteral("This ship has been deleted since it was shown here.\n\nIt is no longer in the list.");
            msgs.clear();
            msgs.answer(vbYes);
            if (command == Command::Save) {
                typeAndLeave("txtFlag", QStringLiteral("Liberia"));
                EXPECT_EQ(window->RSave(), 10088);
                EXPECT_EQ(msgs.last().title, QStringLiteral("HullGaugeVex-10088"));
                EXPECT_EQ(msgs.last().prompt,
                          QStringLiteral("A serious error has occured while saving the current record.") + kContactUs + words);
                EXPECT_EQ(box("txtFlag")->text(), QStringLiteral("Liberia"));
                EXPECT_EQ(shipName()->currentText(), QStringLiteral("MV Example"));
                EXPECT_TRUE(window->IsDirty());
            } else {
                EXPECT_EQ(window->RDelete(), 10008);
                EXPECT_EQ(msgs.last().title, QStringLiteral("HullGaugeVex-10008"));
                EXPECT_EQ(msgs.last().prompt,
                          QStringLiteral("A serious error has occured while deleting the current record.") + kContactUs + words);
            }
            if (other == OtherCopy::Deletes) {
                EXPECT_EQ(count(QStringLiteral("Ship")), 0);
                EXPECT_EQ(shipName()->count(), 0);
                // Nothing of it comes back with a second try either.
                msgs.clear();
                msgs.answer(vbYes);
                if (command == Command::Save) {
                    EXPECT_EQ(window->RSave(), 10088);
                }
                EXPECT_EQ(count(QStringLiteral("Ship")), 0);
                delete sub;
                continue;
            }
            // The other copy's change stays, and so do the ship's hydrostatic rows.
            EXPECT_EQ(shipValue(ship, QStringLiteral("CallSign")).toString(), QStringLiteral("call"));
            EXPECT_EQ(shipValue(ship, QStringLiteral("Flag")).toString(), QStringLiteral("Flag"));
            EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM HydrostaticDataTable WHERE ShipID = ?"), {ship}).toInt(),
                      hydrostaticRows);
            // A second try is refused the same way until the ship is picked again.
            msgs.clear();
            msgs.answer(vbYes);
            EXPECT_EQ(command == Command::Save ? window->RSave() : window->RDelete(), command == Command::Save ? 10088 : 10008);
            EXPECT_EQ(shipValue(ship, QStringLiteral("CallSign")).toString(), QStringLiteral("call"));

            msgs.clear();
            if (command == Command::Save) msgs.answer(vbNo);  // the typed change is dropped
            pick(0);
            EXPECT_EQ(box("txtCallSign")->text(), QStringLiteral("call"));
            msgs.clear();
            msgs.answer(vbYes);
            if (command == Command::Save) {
                typeAndLeave("txtFlag", QStringLiteral("Liberia"));
                EXPECT_EQ(window->RSave(), 1);
                EXPECT_EQ(msgs.last().prompt, QStringLiteral("One record has been updated successfully."));
                EXPECT_EQ(shipValue(ship, QStringLiteral("Flag")).toString(), QStringLiteral("Liberia"));
                EXPECT_EQ(shipValue(ship, QStringLiteral("CallSign")).toString(), QStringLiteral("call"));
                // The row just saved is the row read: the next change saves at once.
                typeAndLeave("txtFlag", QStringLiteral("Malta"));
                msgs.answer(vbYes);
                EXPECT_EQ(window->RSave(), 1);
                EXPECT_EQ(shipValue(ship, QStringLiteral("Flag")).toString(), QStringLiteral("Malta"));
            } else {
                EXPECT_EQ(window->RDelete(), 1);
                EXPECT_EQ(msgs.last().prompt, QStringLiteral("One record has been deleted successfully."));
                EXPECT_EQ(count(QStringLiteral("Ship")), 0);
            }
            delete sub;
        }
    }
}

// The other copy changes one column of the ship on show: the save here is refused in plain words
// and the other copy's value stays, column by column. Set back as read, the same save goes through.
TEST_F(ShipWindowTest, AChangeElsewhereToAnyColumnOfTheShipIsNeverWrittenOver)
{
    const int ship = db.addWorkedExampleShip(QStringLiteral("MV Example"));
    const int otherPort = db.addPort(QStringLiteral("Antwerp"));
    open();
    typeAndLeave("txtFlag", QStringLiteral("Liberia"));
    const struct {
        const char* column;
        QVariant theirs;
    } changes[] = {
        {"ShipName", QStringLiteral("MV Renamed")}, {"LBP", 121.5},          {"LOA", 129.5},
        {"Breadth", 21.5},                          {"FwdX", -2.5},          {"MidX", 0.75},
        {"AftX", 3.5},                              {"LightShip", 5100.5},   {"CallSign", QStringLiteral("OTHER")},
        {"PortOfRegistry", otherPort},              {"OfficialNo", 42},      {"IMONo", 43},
        {"Flag", QStringLiteral("Panama")},         {"GrossTonnage", 15100}, {"NetTonnage", 8100},
        {"SummerDraft", 9.75},                      {"SummerDeadweight", 25100},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.column);
        const QString column = QString::fromLatin1(change.column);
        const QVariant ours = shipValue(ship, column);
        db.exec(QStringLiteral("UPDATE Ship SET %1 = ? WHERE ShipID = ?").arg(column), {change.theirs, ship});
        msgs.clear();
        msgs.answer(vbYes);
        EXPECT_EQ(window->RSave(), 10088);
        EXPECT_TRUE(msgs.last().prompt.contains(ChangedElsewhere::kNothingSaved)) << msgs.last().prompt.toStdString();
        EXPECT_EQ(shipValue(ship, column).toString(), change.theirs.toString());
        EXPECT_EQ(box("txtFlag")->text(), QStringLiteral("Liberia"));
        db.exec(QStringLiteral("UPDATE Ship SET %1 = ? WHERE ShipID = ?").arg(column), {ours, ship});
    }
    msgs.clear();
    msgs.answer(vbYes);
    EXPECT_EQ(window->RSave(), 1);
    EXPECT_EQ(shipValue(ship, QStringLiteral("Flag")).toString(), QStringLiteral("Liberia"));
}

}  // namespace
}  // namespace hg::test
