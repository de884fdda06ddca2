// Two copies of the program on one file: the hydrostatic table window replaces or deletes a
// ship's table only while the stored rows are those it showed. Another copy's change is not
// written over, and the user is told so; after showing the ship again the same save goes through.
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <thread>

#include "frmHDTFixture.h"

namespace hg::test {
namespace {

// The three ways in which stored rows can differ from those shown: same number with another value,
// more rows, or none at all.
enum class OtherCopy { ChangesARow, AddsARow, DeletesTheTable };
enum class Command { Save, Delete };

TEST_F(HdtWindowTest, ATableChangedByAnotherCopyIsNotWrittenOverAndSavesAfterShowingTheShipAgain)
{
    const QString kAgain = QStringLiteral("To see it as it is stored, pick another ship and then this one again, or "
                                          "open the window again.");
    for (const OtherCopy other : {OtherCopy::ChangesARow, OtherCopy::AddsARow, OtherCopy::DeletesTheTable}) {
        for (const Command command : {Command::Save, Command::Delete}) {
            SCOPED_TRACE(static_cast<int>(other) * 2 + static_cast<int>(command));
            db.exec(QStringLiteral("DELETE FROM Ship"));
            const int ship = db.addWorkedExampleShip(QStringLiteral("MV First"));
            db.addWorkedExampleShip(QStringLiteral("MV Second"));
            msgs.clear();
            open();
            ASSERT_EQ(window->currentShipID(), ship);

            // The other copy, on a connection of its own.
            switch (other) {
            case OtherCopy::ChangesARow:
                db.exec(QStringLiteral("UPDATE HydrostaticDataTable SET Displacement = 21211 WHERE ShipID = ? AND TMD = 8"), {ship});
                break;
            case OtherCopy::AddsARow:
                db.exec(QStringLiteral("INSERT INTO HydrostaticDataTable VALUES (?, 9, 22400, 24.8, 330, 0, 0, 0, 0)"), {ship});
                break;
            case OtherCopy::DeletesTheTable:
                db.exec(QStringLiteral("DELETE FROM HydrostaticDataTable WHERE ShipID = ?"), {ship});
                break;
            }
            const QStringList theirs = stored(ship);

            msgs.clear();
            if (command == Command::Save) {
                typeRow(kNewRow);
                EXPECT_EQ(window->RSave(), 0);
                ASSERT_EQ(msgs.count(), 1);
                EXPECT_EQ(msgs.last().prompt,
                          "A serious error has occured while saving the current record.\n\n"
                          "The Hydrostatic data of this ship has been changed since it was shown here. "
                          "Nothing of this save was stored; what you typed is still in the window.\n\n" + kAgain);
                EXPECT_EQ(msgs.last().title, "HullGaugeVex");
                EXPECT_TRUE(window->isDirty());
                EXPECT_EQ(window->rowCount(), 5);
            } else {
                msgs.answer(vbYes);
                EXPECT_EQ(window->RDelete(), 0);
                EXPECT_EQ(msgs.last().prompt,
                          "An internal error has occured while deleting the Hydrostatic data for the current ship.\n\n"
                          "Please contact us with the error no. on the titlebar of this dialog box.\n\n"
                          "The Hydrostatic data of this ship has been changed since it was shown here. "
                          "Nothing was deleted.\n\n" + kAgain);
                EXPECT_EQ(msgs.last().title, "HullGaugeVex-10019");
                EXPECT_EQ(window->rowCount(), 4);
            }
            EXPECT_EQ(stored(ship), theirs);
            EXPECT_FALSE(gcnDatabase.inTransaction());

            // Shown again, the table is the stored one and the same command goes through.
            msgs.clear();
            if (command == Command::Save) msgs.answer(vbNo);  // the typed row is dropped
            ships()->setCurrentIndex(1);
            ships()->setCurrentIndex(0);
            ASSERT_EQ(window->currentShipID(), ship);
            EXPECT_EQ(window->rowCount(), theirs.size());
            msgs.clear();
            if (command == Command::Save) {
                typeRow(kNewRow);
                EXPECT_EQ(window->RSave(), 1);
                EXPECT_EQ(msgs.last().prompt, "Hydrostatic Data Table for current ship has been updated successfully.");
                EXPECT_EQ(stored(ship).size(), theirs.size() + 1);
                EXPECT_TRUE(stored(ship).contains("7.25/20300/24.1/303/1.5/0.9/9.8/3.9"));
                for (const QString& row : theirs) EXPECT_TRUE(stored(ship).contains(row)) << row.toStdString();
            } else {
                msgs.answer(vbYes);
                EXPECT_EQ(window->RDelete(), 1);
                EXPECT_TRUE(stored(ship).isEmpty());
            }
            delete sub;
        }
    }
}

// The other copy deletes the ship while the save waits for the file: the save, which checks the
// ship only once the file is its own, names the ship gone instead of a refused relation.
TEST_F(HdtWindowTest, AShipDeletedWhileTheSaveWaitsForTheFileIsNamed)
{
    const int ship = db.addWorkedExampleShip(QStringLiteral("MV Empty"));
    db.exec(QStringLiteral("DELETE FROM HydrostaticDataTable WHERE ShipID = ?"), {ship});
    open();
    ASSERT_EQ(window->currentShipID(), ship);
    typeRow(kNewRow);

    QSemaphore holding, done;
    std::thread other([&] {
        {
            QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("deleting_copy"));
            c.setDatabaseName(db.path());
            c.open();
            QSqlQuery q(c);
            q.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
            q.exec(QStringLiteral("BEGIN IMMEDIATE"));
            q.exec(QStringLiteral("DELETE FROM Ship"));
            holding.release();
            // Committed while the save waits for the write lock.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            q.exec(QStringLiteral("COMMIT"));
            q.finish();
            c.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("deleting_copy"));
        done.release();
    });
    holding.acquire();
    msgs.clear();
    EXPECT_EQ(window->RSave(), 0);
    done.acquire();
    other.join();
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.last().prompt, "The ship \"MV Empty\" no longer exists in the database, so its Hydrostatic data cannot be "
                                  "saved.\n\nIt has been removed from the ship list.");
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM HydrostaticDataTable")).toInt(), 0);
}

}  // namespace
}  // namespace hg::test
