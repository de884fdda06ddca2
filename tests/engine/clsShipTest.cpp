/*
 * Checks that clsShip loads one row of the Ship table and hands out its particulars. SetShip runs
 * the query and replaces the row held before; the accessors and GetDistBetDraftMarks then read
 * from that row. The tests change the stored ship or close the database to see what remains after
 * a null, an unknown ID or a failed query.
 */
#include "EngineFixture.h"
#include "DbError.h"
#include "MsgBox.h"
#include "clsShip.h"
#include "mdlGlobalDeclarations.h"

using namespace hg;
using namespace hg::test;

using ShipRecord = EngineTest;

TEST_F(ShipRecord, LoadsEveryParticularOfTheStoredShip)
{
    clsShip ship;
    EXPECT_EQ(ship.SetShip(shipId), 1);
    EXPECT_EQ(ship.ShipID(), shipId);
    EXPECT_EQ(ship.ShipName(), QStringLiteral("MV Example"));
    EXPECT_EQ(ship.CallSign(), QStringLiteral("CALL"));
    EXPECT_EQ(ship.Flag(), QStringLiteral("Flag"));
    EXPECT_EQ(T(ship.LBP()), "120");
    EXPECT_EQ(T(ship.LOA()), "128");
    EXPECT_EQ(T(ship.Breadth()), "20");
    EXPECT_EQ(T(ship.FwdX()), "-2");
    EXPECT_EQ(T(ship.MidX()), "0.5");
    EXPECT_EQ(T(ship.AftX()), "3");
    EXPECT_EQ(T(ship.LightShip()), "5000");
    // The port of registry is held as a port ID, not as a name.
    EXPECT_EQ(T(ship.PortOfRegistry()), std::to_string(portId));
    EXPECT_EQ(T(ship.OfficialNo()), "1234567890");
    // This number is larger than 32 bits can hold, so it must not pass through an int on its way.
    EXPECT_EQ(T(ship.IMONo()), "9876543210");
    EXPECT_EQ(T(ship.GrossTonnage()), "15000");
    EXPECT_EQ(T(ship.NetTonnage()), "8000");
    EXPECT_EQ(T(ship.SummerDraft()), "9.5");
    EXPECT_EQ(T(ship.SummerDeadweight()), "25000");
    EXPECT_EQ(ship.GetDistBetDraftMarks().toStdString(), "115");
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(ShipRecord, DistanceBetweenTheMarks)
{
    struct Case { const char* fwd; const char* aft; const char* expected; };
    // The distance is LBP + FwdX - AftX with an LBP of 120. For 1.5 and -1.25 that is 120 + 1.5 +
    // 1.25 = 122.75, so the signs of the two offsets matter.
    const Case cases[] = {{"-2.5", "3.0", "114.5"}, {"0", "0", "120"}, {"1.5", "-1.25", "122.75"}};
    for (const Case& c : cases) {
        db.exec(QStringLiteral("UPDATE Ship SET FwdX = ?, AftX = ? WHERE ShipID = ?"),
                {QString::fromLatin1(c.fwd).toDouble(), QString::fromLatin1(c.aft).toDouble(), shipId});
        clsShip ship;
        ship.SetShip(shipId);
        EXPECT_EQ(ship.GetDistBetDraftMarks().toStdString(), c.expected) << c.fwd << " " << c.aft;
    }
}

TEST_F(ShipRecord, UnknownIdLeavesNoRow)
{
    clsShip ship;
    EXPECT_EQ(ship.GetDistBetDraftMarks().toStdString(), "0");  // nothing loaded yet
    ASSERT_EQ(ship.SetShip(shipId), 1);
    // A return of 1 means that the query ran, not that a ship was found. The first ship's row is
    // gone afterwards: the distance falls back to 0, while the accessors throw.
    EXPECT_EQ(ship.SetShip(shipId + 100), 1);
    EXPECT_EQ(ship.GetDistBetDraftMarks().toStdString(), "0");
    EXPECT_THROW(ship.LBP(), DbError);
    EXPECT_THROW(ship.ShipName(), DbError);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(ShipRecord, SecondShipReplacesTheFirst)
{
    db.exec(QStringLiteral("INSERT INTO Ship (ShipName, LBP, FwdX, AftX, LightShip, CallSign, Flag) "
                           "VALUES ('MV Second', 90, 0, 0, 3000, 'TWO', 'Other')"));
    const int second = db.scalar(QStringLiteral("SELECT max(ShipID) FROM Ship")).toInt();
    clsShip ship;
    ship.SetShip(shipId);
    ship.SetShip(second);
    EXPECT_EQ(ship.ShipName(), QStringLiteral("MV Second"));
    EXPECT_EQ(T(ship.LBP()), "90");
    EXPECT_EQ(T(ship.LightShip()), "3000");
    EXPECT_EQ(T(ship.MidX()), "blank");  // null in the second ship, not the first ship's 0.5
    EXPECT_EQ(ship.GetDistBetDraftMarks().toStdString(), "90");
}

TEST_F(ShipRecord, NullTextParticularFails)
{
    db.exec(QStringLiteral("UPDATE Ship SET CallSign = NULL WHERE ShipID = ?"), {shipId});
    clsShip ship;
    ship.SetShip(shipId);
    // A null text throws when it is read, whereas a null number such as MidX comes back blank. The
    // other fields of the row stay readable.
    EXPECT_THROW(ship.CallSign(), std::exception);
    EXPECT_EQ(ship.ShipName(), QStringLiteral("MV Example"));
}

TEST_F(ShipRecord, QueryFailureIsReportedAndLeavesNoRow)
{
    clsShip ship;
    ASSERT_EQ(ship.SetShip(shipId), 1);
    // Closing the connection makes the next query fail. SetShip then shows the message itself and
    // returns 0, so a caller that adds its own would tell the user twice.
    gcnDatabase.close();
    EXPECT_EQ(ship.SetShip(shipId), 0);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, QStringLiteral("HullGaugeVex-10105"));
    EXPECT_EQ(messages.last().prompt, QStringLiteral("An internal error has occured.Please contact us with the error code "
                                                     "on the titlebar of this dialog box."));
    EXPECT_EQ(messages.last().style, vbCritical + vbOKOnly);
    EXPECT_EQ(ship.GetDistBetDraftMarks().toStdString(), "0");
    EXPECT_THROW(ship.LBP(), DbError);
}
