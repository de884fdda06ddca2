/*
 * Checks what the setters of a clsDraft store and when they turn on ToSave, the flag that marks
 * the record as changed. The usual pattern is to set a value, clear the flag with setToSave(false)
 * and set again, so that the flag read afterwards comes from the last call alone. The later tests
 * cover a refused value and NewDraft, which empties a calculated draft but keeps enough of it for
 * a new calculation.
 */
#include <QDate>
#include <QRegularExpression>

#include "EngineFixture.h"

using namespace hg;
using namespace hg::test;

using DraftRecord = EngineTest;

TEST_F(DraftRecord, NumericSetterComparesTexts)
{
    clsDraft d;
    EXPECT_FALSE(d.ToSave());
    d.setFwdPort(QStringLiteral("7.5"));
    EXPECT_EQ(T(d.FwdPort()), "7.5");
    EXPECT_TRUE(d.ToSave());

    d.setToSave(false);
    d.setFwdPort(QStringLiteral("7.5"));
    EXPECT_FALSE(d.ToSave());
    d.setFwdPort(QVariant::fromValue(D("7.5")));  // the number has the same text
    EXPECT_FALSE(d.ToSave());
    // The stored number reads back as "7.5", which differs from "7.50", so the flag turns on
    // although the value stays the same.
    d.setFwdPort(QStringLiteral("7.50"));  // same number, different text
    EXPECT_TRUE(d.ToSave());
    EXPECT_EQ(T(d.FwdPort()), "7.5");

    // Stored without rounding.
    d.setMidStbd(QStringLiteral("7.123456789"));
    EXPECT_EQ(T(d.MidStbd()), "7.123456789");
    d.setSpecificGravity(1);
    EXPECT_EQ(T(d.SpecificGravity()), "1");
}

TEST_F(DraftRecord, BlankIsNotZero)
{
    clsDraft d;
    // A blank over a reading that was not set yet changes nothing, unlike the blank over a stored
    // 0 further down.
    d.setAftStbd(QString());
    EXPECT_EQ(T(d.AftStbd()), "blank");
    EXPECT_FALSE(d.ToSave());

    d.setAftStbd(0);
    d.setToSave(false);
    d.setAftStbd(QString());  // blank over a stored 0 stores 0 and counts as a change
    EXPECT_EQ(T(d.AftStbd()), "0");
    EXPECT_TRUE(d.ToSave());
}

TEST_F(DraftRecord, TextSettersCompareExactly)
{
    clsDraft d;
    d.setComments(QStringLiteral("Calm sea"));
    EXPECT_TRUE(d.ToSave());
    d.setToSave(false);
    d.setComments(QStringLiteral("Calm sea"));
    EXPECT_FALSE(d.ToSave());
    d.setComments(QStringLiteral("calm sea"));
    EXPECT_TRUE(d.ToSave());

    d.setToSave(false);
    d.setHGDate(d.HGDate());
    d.setHGTime(d.HGTime());
    EXPECT_FALSE(d.ToSave());
    d.setHGTime(QStringLiteral("00:01"));
    EXPECT_TRUE(d.ToSave());

    d.setToSave(false);
    d.setListCorrected(false);
    EXPECT_FALSE(d.ToSave());
    d.setListCorrected(true);
    EXPECT_TRUE(d.ToSave());
}

TEST_F(DraftRecord, KeysAndTotalsNeverMarkAChange)
{
    clsDraft d;
    // None of these four setters touches the flag, so a caller who changes just the type, mode,
    // ship or total leaves the record unmarked.
    d.setTotDeductibles(D("700"));
    d.setDraftType(2);
    d.setDraftMode(1);
    d.setShipID(shipId);
    EXPECT_FALSE(d.ToSave());
    EXPECT_EQ(d.DraftType(), 2);
    EXPECT_EQ(d.DraftMode(), 1);
    EXPECT_EQ(T(d.TotDeductibles()), "700");
}

TEST_F(DraftRecord, NonNumberIsRefusedAndKeepsTheValue)
{
    clsDraft d;
    d.setFwdPort(QStringLiteral("7.5"));
    d.setToSave(false);
    // The text is refused before anything is stored, so the old reading and the cleared flag both
    // survive the exception.
    EXPECT_THROW(d.setFwdPort(QStringLiteral("abc")), DecimalError);
    EXPECT_EQ(T(d.FwdPort()), "7.5");
    EXPECT_FALSE(d.ToSave());
}

TEST_F(DraftRecord, ResetBlanksEverythingButTypeShipAndTotal)
{
    clsDraft d;
    d.setDraftType(1);
    setWorkedExample(d);
    d.setListCorrected(true);
    d.setComments(QStringLiteral("x"));
    // The 500 outlives its row: NewDraft empties Deductions() but leaves the total as it stands.
    addDeduction(d, 2, QVariant::fromValue(D("500")));
    ASSERT_EQ(d.Calculate(0), 0);
    d.setHasRecord(true);
    d.setDraftMode(1);
    d.NewDraft();

    EXPECT_EQ(d.DraftType(), 1);
    EXPECT_EQ(T(d.TotDeductibles()), "500");
    EXPECT_FALSE(d.ToSave());
    EXPECT_FALSE(d.HasRecord());
    EXPECT_EQ(d.DraftMode(), 0);
    EXPECT_FALSE(d.ListCorrected());
    EXPECT_TRUE(d.Comments().isEmpty());
    EXPECT_EQ(d.Deductions().recordCount(), 0);
    EXPECT_EQ(d.HGDate(), QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$")).match(d.HGTime()).hasMatch());
    for (const OptDecimal& v : {d.SpecificGravity(), d.FwdPort(), d.AftStbd(), d.FwdMean(), d.TrueMeanDraft(),
                                d.IpFactor(), d.ResultantTPCS(), d.NetDisplacement()})
        EXPECT_EQ(T(v), "blank");
    for (const auto& row : d.HDT())
        for (const auto& v : row) EXPECT_EQ(T(v), "blank");
    for (const auto& v : d.FinalResult()) EXPECT_EQ(T(v), "blank");
    // The ship stays loaded: the readings alone make it calculable again.
    d.setSpecificGravity(QStringLiteral("1.025"));
    // The draft 7.5 falls on the table row with displacement 20600, and a specific gravity of
    // 1.025 leaves that figure unscaled, so the first result is 20600.
    setLevel(d, "7.5");
    EXPECT_EQ(d.Calculate(0), 0);
    EXPECT_EQ(T(d.FinalResult()[0]), "20600");
}
