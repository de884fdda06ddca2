#pragma once

// The stored survey of the calculation and report benchmarks: record 1 and drafts saved in it
// and fetched back, as the survey window stores and fetches them.
#include <array>
#include <initializer_list>
#include <memory>

#include "Decimal.h"
#include "TestDatabase.h"
#include "clsDraft.h"

namespace hg::bench {

// Six readings: forward to aft, port then starboard.
using Readings = std::array<const char*, 6>;

// Record 1: a loading survey of the ship at the port, voyage V1.
inline void addSurveyRecord(test::TestDatabase& db, int shipId, int portId)
{
    db.exec(QStringLiteral("INSERT INTO DraftParticulars (RecordID, ShipID, VoyageID, PortID, Cargo, Constant, IsLoading) "
                           "VALUES (1, ?, 'V1', ?, 'Coal', 0, 1)"),
            {shipId, portId});
}

// A draft of the ship with the readings at specific gravity 1.015 and 100 + item of each item.
inline void fillDraft(clsDraft& d, qint16 type, int shipId, const Readings& r, std::initializer_list<int> items)
{
    d.setDraftType(type);
    d.setShipID(shipId);
    d.setFwdPort(QString::fromLatin1(r[0]));
    d.setFwdStbd(QString::fromLatin1(r[1]));
    d.setMidPort(QString::fromLatin1(r[2]));
    d.setMidStbd(QString::fromLatin1(r[3]));
    d.setAftPort(QString::fromLatin1(r[4]));
    d.setAftStbd(QString::fromLatin1(r[5]));
    d.setSpecificGravity(QStringLiteral("1.015"));
    Recordset& list = d.Deductions();
    for (int item : items) {
        list.addNew();
        list.setValue(QStringLiteral("ItemID"), item);
        list.setValue(QStringLiteral("Quantity"), QVariant::fromValue(Decimal(100 + item)));
        list.update();
    }
}

// Calculates the draft, saves it in the record and fetches it back; null when a step fails.
inline std::unique_ptr<clsDraft> storeAndFetch(clsDraft& d, int shipId, int recordId)
{
    if (d.Calculate(0) != 0) return nullptr;
    if (d.SaveDraft(recordId) != 1) return nullptr;
    auto stored = std::make_unique<clsDraft>();
    stored->setDraftType(d.DraftType());
    stored->setShipID(shipId);
    if (stored->GetDraft(recordId) != 1) return nullptr;
    return stored;
}

}  // namespace hg::bench
