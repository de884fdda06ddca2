/*
 * Checks how clsHydrostaticData loads one ship's hydrostatic rows and looks drafts up in them.
 * InitHDT has to succeed first; getBound then picks a single row next to a draft, while
 * getResultantVals interpolates between the two rows around it. Both return 1 or a status code and
 * leave their figures in the object, where the accessors read them. The tests pin the worked
 * figures, the codes at the ends of the table, and how repeated drafts, other ships' rows and
 * stored doubles are handled.
 */
#include "EngineFixture.h"
#include "DbError.h"
#include "StatusCodes.h"
#include "clsHydrostaticData.h"
#include "mdlGlobalDeclarations.h"

using namespace hg;
using namespace hg::test;

// Loads the example ship's table before each test. A failed load ends the set-up with a fatal
// assertion, so the test body does not run on an empty table.
class HydrostaticTable : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        ASSERT_EQ(table.InitHDT(shipId), 1);
    }
    clsHydrostaticData table;
};

TEST_F(HydrostaticTable, LargestDraftAndEmptyTable)
{
    EXPECT_EQ(table.GetMaxTMD().toStdString(), "8.5");
    db.exec(QStringLiteral("INSERT INTO Ship (ShipName, LBP) VALUES ('Bare', 100)"));
    const int bare = db.scalar(QStringLiteral("SELECT max(ShipID) FROM Ship")).toInt();
    clsHydrostaticData empty;
    EXPECT_EQ(empty.InitHDT(bare), 10010);
    // With no rows the code 10009 comes back in the place of a draft, so a caller must look at
    // InitHDT's status before using this number as one.
    EXPECT_EQ(empty.GetMaxTMD().toStdString(), "10009");
    // A second InitHDT replaces the table.
    EXPECT_EQ(table.InitHDT(bare), 10010);
    EXPECT_EQ(table.GetMaxTMD().toStdString(), "10009");
}

TEST_F(HydrostaticTable, ReadFailureHoldsNoTable)
{
    gcnDatabase.close();
    clsHydrostaticData t;
    EXPECT_EQ(t.InitHDT(shipId), 10011);
    EXPECT_THROW(t.GetMaxTMD(), DbError);
    // This table was loaded in SetUp. A failed reload drops those rows, so the lookup below throws
    // instead of answering from the old data.
    EXPECT_EQ(table.InitHDT(shipId), 10011);
    EXPECT_THROW(table.getResultantVals(D("7.6")), DbError);
    // The failure is told by the status alone; no message box is shown, so telling the user is
    // left to the caller.
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(HydrostaticTable, LookupBeforeInitFails)
{
    clsHydrostaticData t;
    EXPECT_THROW(t.GetMaxTMD(), DbError);
    EXPECT_THROW(t.getResultantVals(D("7.6")), DbError);
    EXPECT_THROW(t.getBound(D("7.6"), 0), DbError);
}

TEST_F(HydrostaticTable, InterpolatesBetweenRows)
{
    ASSERT_EQ(table.getResultantVals(D("7.6")), 1);
    // 7.6 lies between the rows 7.5 and 8: (7.6 - 7.5) / (8 - 7.5) = 0.2. Displacement is then
    // 20600 + 0.2 * (21210 - 20600) = 20722, and LCF, which falls with draft, is 0.8 + 0.2 * (0.5
    // - 0.8) = 0.74.
    EXPECT_EQ(T(table.IpFactor()), "0.2");
    EXPECT_EQ(T(table.IpDisplacement()), "122");
    EXPECT_EQ(T(table.Displacement()), "20722");
    EXPECT_EQ(T(table.IpTPC()), "0.04");
    EXPECT_EQ(T(table.TPC()), "24.24");
    EXPECT_EQ(T(table.IpLCF()), "-0.06");
    EXPECT_EQ(T(table.LCF()), "0.74");
    // The MCTC is read half a metre above and below the draft: at 8.1 it is 313 + 0.2 * (321 -
    // 313) = 314.6, and at 7.1 it is 300 + 0.2 * (306 - 300) = 301.2.
    EXPECT_EQ(T(table.MCTCPlus50()), "314.6");
    EXPECT_EQ(T(table.IfMCTCPlus50()), "0.2");
    EXPECT_EQ(T(table.IpMCTCPlus50()), "1.6");
    EXPECT_EQ(T(table.MCTCMinus50()), "301.2");
    EXPECT_EQ(T(table.IfMCTCMinus50()), "0.2");
    EXPECT_EQ(T(table.IpMCTCMinus50()), "1.2");
    EXPECT_EQ(T(table.TMD()), "blank");  // an interpolation leaves TMD as it was
}

TEST_F(HydrostaticTable, ExactRowTakesItsValues)
{
    ASSERT_EQ(table.getResultantVals(D("7.5")), 1);
    EXPECT_EQ(T(table.TMD()), "7.5");
    EXPECT_EQ(T(table.Displacement()), "20600");
    EXPECT_EQ(T(table.TPC()), "24.2");
    EXPECT_EQ(T(table.LCF()), "0.8");
    // An exact hit sets the factors and increments to 0, so figures of an earlier interpolation do
    // not linger.
    for (const OptDecimal& v : {table.IpFactor(), table.IpDisplacement(), table.IpTPC(), table.IpLCF(),
                                table.IfMCTCPlus50(), table.IpMCTCPlus50(), table.IfMCTCMinus50(), table.IpMCTCMinus50()})
        EXPECT_EQ(T(v), "0");
    EXPECT_EQ(T(table.MCTCPlus50()), "313");
    EXPECT_EQ(T(table.MCTCMinus50()), "300");
    // The last row is found exactly too.
    EXPECT_EQ(table.getResultantVals(D("8.5")), 1);
    // This succeeds although 9.0, half a metre deeper, is past the table; getBound answers the
    // same draft with 10091.
    EXPECT_EQ(T(table.Displacement()), "21830");
}

TEST_F(HydrostaticTable, BoundRowsWithTheirMCTCs)
{
    struct Case { const char* x; qint16 k; const char* tmd; const char* disp; const char* tpc; const char* lcf; const char* plus; const char* minus; };
    // k = 0 takes the row at or below the draft and k = 1 the row at or above it, and the same
    // side is used for the MCTC rows. For 7.6 with k = 1 that is 8 for the draft, 8.5 for 8.1
    // (321) and 7.5 for 7.1 (306).
    const Case cases[] = {
        {"7.6", 0, "7.5", "20600", "24.2", "0.8", "313", "300"},
        {"7.6", 1, "8", "21210", "24.4", "0.5", "321", "306"},
        {"7.5", 0, "7.5", "20600", "24.2", "0.8", "313", "300"},
        {"7.5", 1, "7.5", "20600", "24.2", "0.8", "313", "300"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(table.getBound(D(c.x), c.k), 1) << c.x;
        EXPECT_EQ(T(table.TMD()), c.tmd) << c.x << " " << c.k;
        EXPECT_EQ(T(table.Displacement()), c.disp) << c.x << " " << c.k;
        EXPECT_EQ(T(table.TPC()), c.tpc) << c.x << " " << c.k;
        EXPECT_EQ(T(table.LCF()), c.lcf) << c.x << " " << c.k;
        EXPECT_EQ(T(table.MCTCPlus50()), c.plus) << c.x << " " << c.k;
        EXPECT_EQ(T(table.MCTCMinus50()), c.minus) << c.x << " " << c.k;
    }
}

TEST_F(HydrostaticTable, DraftsOutsideTheTableGiveTheirStatus)
{
    struct Case { const char* x; int call; qint16 k; qint32 expected; };  // call 0 getBound, 1 getResultantVals
    // 10012 and 10013 mean the draft itself is above or below the table; 10091 and 10092 mean the
    // draft fits but x + 0.5 or x - 0.5 does not. So 8.2 gives 10091 because 8.7 is past 8.5. The
    // last two drafts would round to 7 and 8.5 as doubles, so they fail unless the comparison is
    // made in decimals.
    const Case cases[] = {
        {"8.2", 0, 0, 10091}, {"7.3", 0, 0, 10092}, {"6.9", 0, 0, 10013}, {"6.9", 1, 0, 10013},
        {"8.6", 0, 1, 10012}, {"8.6", 1, 0, 10012}, {"8.5", 0, 0, 10091}, {"7", 0, 1, 10092},
        {"6.9999999999999999999999999", 1, 0, 10013}, {"8.5000000000000000000000001", 1, 0, 10012},
    };
    for (const Case& c : cases) {
        const qint32 rc = c.call == 0 ? table.getBound(D(c.x), c.k) : table.getResultantVals(D(c.x));
        EXPECT_EQ(rc, c.expected) << c.x << " call " << c.call;
    }
    // The row of the draft itself stays set when x + 0.5 cannot be bracketed.
    ASSERT_EQ(table.getBound(D("8.2"), 0), 10091);
    EXPECT_EQ(T(table.TMD()), "8");
    EXPECT_EQ(T(table.Displacement()), "21210");
}

TEST_F(HydrostaticTable, FailedStatusLeavesResultsAlone)
{
    ASSERT_EQ(table.getResultantVals(D("7.6")), 1);
    // The figures of 7.6 stay readable after this failure, so callers must check the status before
    // they use the accessors.
    ASSERT_EQ(table.getResultantVals(D("9")), 10012);
    EXPECT_EQ(T(table.Displacement()), "20722");
    EXPECT_EQ(T(table.IpFactor()), "0.2");
}

TEST_F(HydrostaticTable, EqualDraftsKeepTheirOrder)
{
    // A second 7.5 row after the first: an exact lookup takes the first, the bracket the last.
    db.exec(QStringLiteral("INSERT INTO HydrostaticDataTable (ShipID, TMD, Displacement, TPC, MCTC, LCB, LCF, KM, KB) "
                           "VALUES (?, 7.5, 20700, 24.3, 307, 0, 0.7, 0, 0)"),
            {shipId});
    // SetUp loaded the table before the insert, so it is loaded again to take in the new row.
    ASSERT_EQ(table.InitHDT(shipId), 1);
    ASSERT_EQ(table.getResultantVals(D("7.5")), 1);
    EXPECT_EQ(T(table.Displacement()), "20600");
    ASSERT_EQ(table.getBound(D("7.5"), 1), 1);
    EXPECT_EQ(T(table.Displacement()), "20700");
    ASSERT_EQ(table.getResultantVals(D("7.6")), 1);
    EXPECT_EQ(T(table.IpFactor()), "0.2");
    // 20700 + 0.2 * (21210 - 20700) = 20802; starting from the earlier row would give 20722.
    EXPECT_EQ(T(table.Displacement()), "20802");  // from the later 7.5 row towards 8.0
}

TEST_F(HydrostaticTable, OtherShipsRowsAreNotRead)
{
    const int other = db.addWorkedExampleShip(QStringLiteral("MV Other"), portId);
    // The other ship's figures are made to differ, so a row read by mistake would show up as 20601
    // here or as a largest draft of 9.
    db.exec(QStringLiteral("UPDATE HydrostaticDataTable SET Displacement = Displacement + 1 WHERE ShipID = ?"), {other});
    db.exec(QStringLiteral("INSERT INTO HydrostaticDataTable (ShipID, TMD, Displacement, TPC, MCTC, LCB, LCF, KM, KB) "
                           "VALUES (?, 9.0, 22450, 24.8, 330, 0, 0, 0, 0)"),
            {other});
    ASSERT_EQ(table.InitHDT(shipId), 1);
    EXPECT_EQ(table.GetMaxTMD().toStdString(), "8.5");
    ASSERT_EQ(table.getResultantVals(D("7.5")), 1);
    EXPECT_EQ(T(table.Displacement()), "20600");
}

TEST_F(HydrostaticTable, StoredDraftsAreFoundByTheirDecimalValue)
{
    // Centimetre steps: every stored draft is a double that must read back as its decimal.
    db.exec(QStringLiteral("INSERT INTO Ship (ShipName, LBP) VALUES ('Fine', 150)"));
    const int fine = db.scalar(QStringLiteral("SELECT max(ShipID) FROM Ship")).toInt();
    db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                           "INSERT INTO HydrostaticDataTable (ShipID, TMD, Displacement, TPC, MCTC, LCB, LCF, KM, KB) "
                           "SELECT ?, (600 + i) / 100.0, 10000 + i * 10.1, 25, 300, 0, 0.3, 0, 0 FROM n"),
            {fine});
    clsHydrostaticData t;
    ASSERT_EQ(t.InitHDT(fine), 1);
    EXPECT_EQ(t.GetMaxTMD().toStdString(), "9");
    // 7.37 is row i = 137, with displacement 10000 + 137 * 10.1 = 11383.7. A factor of 0 shows
    // that it was matched exactly and not interpolated from a neighbour.
    ASSERT_EQ(t.getResultantVals(D("7.37")), 1);
    EXPECT_EQ(T(t.TMD()), "7.37");
    EXPECT_EQ(T(t.Displacement()), "11383.7");
    EXPECT_EQ(T(t.IpFactor()), "0");
    ASSERT_EQ(t.getResultantVals(D("7.375")), 1);
    EXPECT_EQ(T(t.IpFactor()), "0.5");
    EXPECT_EQ(T(t.Displacement()), "11388.75");
    ASSERT_EQ(t.getBound(D("7.375"), 1), 1);
    EXPECT_EQ(T(t.TMD()), "7.38");
}
