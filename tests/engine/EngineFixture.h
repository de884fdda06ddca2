#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Decimal.h"
#include "DraftReadings.h"
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "clsDraft.h"

namespace hg::test {

// A decimal as compared in the tests: its plain text, rounded to `places` when given; "blank" for none.
inline std::string T(const OptDecimal& v, int places = -1)
{
    if (!v) return "blank";
    return (places < 0 ? *v : v->round(places)).toStdString();
}

inline Decimal D(const char* s) { return Decimal::fromString(s); }

// A temporary database on the shared connection, the worked-example ship and the message double.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.openShared();
        shipId = db.addWorkedExampleShip();
        portId = db.scalar(QStringLiteral("SELECT PortOfRegistry FROM Ship WHERE ShipID = ?"), {shipId}).toInt();
    }

    // A survey header row; returns its RecordID.
    int addSurvey(const QString& voyage = QStringLiteral("V1"))
    {
        const int recordId = db.scalar(QStringLiteral("SELECT coalesce(max(RecordID), 0) + 1 FROM DraftParticulars")).toInt();
        db.exec(QStringLiteral("INSERT INTO DraftParticulars (RecordID, ShipID, VoyageID, PortID, Cargo, Constant, IsLoading) "
                               "VALUES (?, ?, ?, ?, 'Coal', 0, 1)"),
                {recordId, shipId, voyage, portId});
        return recordId;
    }

    // The six readings, density and ship of the worked example.
    void setWorkedExample(clsDraft& d)
    {
        d.setShipID(shipId);
        setReadings(d, {"7.10", "7.14", "7.52", "7.58", "7.96", "8.00"});
        d.setSpecificGravity(QStringLiteral("1.015"));
    }

    // All six readings the same: no trim, so the true mean draft is that reading.
    static void setLevel(clsDraft& d, const char* reading) { setLevelReadings(d, QString::fromLatin1(reading)); }

    static void addDeduction(clsDraft& d, int itemId, const QVariant& quantity)
    {
        Recordset& list = d.Deductions();
        list.addNew();
        list.setValue(QStringLiteral("ItemID"), itemId);
        list.setValue(QStringLiteral("Quantity"), quantity);
        list.update();
    }

    TestDatabase db;
    ScriptedMessages messages;
    int shipId = 0;
    int portId = 0;
};

}  // namespace hg::test
