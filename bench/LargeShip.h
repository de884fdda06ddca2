#pragma once

#include <array>
#include <cmath>

#include "TestDatabase.h"
#include "WriteTransaction.h"
#include "mdlGlobalDeclarations.h"

namespace hg::bench {

// A ship "MV Large" with a hydrostatic table of `rows` rows every centimetre from 2.00 m, written
// in one transaction on the shared connection; returns its ShipID.
inline int addLargeShip(test::TestDatabase& db, int rows)
{
    db.exec(QStringLiteral("INSERT INTO Ship (ShipName, LBP, FwdX, MidX, AftX, LightShip) VALUES ('MV Large', 180, -2.0, 0.5, 3.0, 9000)"));
    const int shipId = db.scalar(QStringLiteral("SELECT max(ShipID) FROM Ship")).toInt();
    WriteTransaction write(gcnDatabase);
    for (int i = 0; i < rows; ++i) {
        const double tmd = 2.0 + i * 0.01;
        gcnDatabase.execute(
            QStringLiteral("INSERT INTO HydrostaticDataTable (ShipID, TMD, Displacement, TPC, MCTC, LCB, LCF, KM, KB) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {shipId, std::round(tmd * 100) / 100, std::round((4000 + tmd * 2600 + tmd * tmd * 9) * 100) / 100,
             std::round((22 + tmd * 0.35) * 1000) / 1000, std::round((250 + tmd * 12) * 100) / 100, 1.5,
             std::round((2.5 - tmd * 0.2) * 1000) / 1000, 11.0, std::round(tmd * 0.53 * 1000) / 1000});
    }
    write.commit();
    return shipId;
}

// The readings of the benchmarks' draft: forward to aft, port then starboard.
inline constexpr std::array<const char*, 6> kLargeShipReadings = {"8.10", "8.14", "8.52", "8.58", "8.96", "9.00"};

}  // namespace hg::bench
