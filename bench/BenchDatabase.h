#pragma once

// The large databases of the benchmarks: ships with hydrostatic tables at 1 cm steps and
// surveys of three drafts with eight deductions each, written in one transaction; at the end,
// when asked for, one survey with many daily drafts.
#include <QSqlDatabase>
#include <QSqlQuery>

#include "TestDatabase.h"
#include "WriteTransaction.h"
#include "mdlGlobalDeclarations.h"

namespace hg::bench {

struct BenchSize {
    int ships = 500;
    int rowsPerShip = 1300;
    int surveys = 0;  // spread over the ships, loading surveys, each with three drafts
    int bigSurveyDailies = 0;  // when not 0, survey `surveys + 1` has this many daily drafts
    bool workedExampleFirst = false;  // ship 1 is the worked-example ship, whose drafts calculate
    bool discharging = false;         // the surveys are discharging surveys
};

inline QString benchShipName(int n) { return QStringLiteral("MV Ship %1").arg(n, 3, 10, QLatin1Char('0')); }

// Fills the fixture's database on the shared connection; returns the port's id.
inline int fillBenchDatabase(test::TestDatabase& db, const BenchSize& size)
{
    db.openShared();
    const int port = db.addPort(QStringLiteral("Registry Port"));
    QList<qlonglong> ids;
    // Written before the transaction: the fixture writes on a connection of its own.
    if (size.workedExampleFirst) ids << db.addWorkedExampleShip(benchShipName(1), port);
    QSqlDatabase con = gcnDatabase.database();
    WriteTransaction write(gcnDatabase);
    QSqlQuery ship(con);
    ship.prepare(QStringLiteral("INSERT INTO Ship (ShipName, CallSign, PortOfRegistry, OfficialNo, IMONo, Flag, LBP, LOA, "
                                "Breadth, FwdX, MidX, AftX, LightShip) "
                                "VALUES (?, 'CALL', ?, 1234567, 9876543, 'Flag', 120, 128, 20, -2, 0.5, 3, 5000)"));
    QSqlQuery row(con);
    row.prepare(QStringLiteral("INSERT INTO HydrostaticDataTable (ShipID, TMD, Displacement, TPC, MCTC, LCB, LCF, KM, KB) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int s = ids.size() + 1; s <= size.ships; ++s) {
        ship.addBindValue(benchShipName(s));
        ship.addBindValue(port);
        ship.exec();
        const qlonglong id = ship.lastInsertId().toLongLong();
        ids << id;
        for (int r = 0; r < size.rowsPerShip; ++r) {
            const double tmd = 1.0 + r / 100.0;
            row.addBindValue(id);
            row.addBindValue(tmd);
            row.addBindValue(2000.0 + r * 23.125);
            row.addBindValue(20.0 + r * 0.004);
            row.addBindValue(200.0 + r * 0.125);
            row.addBindValue(-3.5 + r * 0.001);
            row.addBindValue(-2.25 + r * 0.002);
            row.addBindValue(9.0 + r * 0.001);
            row.addBindValue(tmd / 2.0);
            row.exec();
        }
    }
    QSqlQuery survey(con);
    survey.prepare(QStringLiteral("INSERT INTO DraftParticulars (RecordID, ShipID, VoyageID, PortID, Cargo, Constant, IsLoading) "
                                  "VALUES (?, ?, ?, ?, 'Coal', 250, ?)"));
    QSqlQuery draft(con);
    draft.prepare(QStringLiteral("INSERT INTO DraftDetails (DraftID, RecordID, SpecificGravity, DraftType, FwdPortDraft, "
                                 "FwdStbdDraft, MidshipPortDraft, MidshipStbdDraft, AftPortDraft, AftStbdDraft, ListCorrected, "
                                 "NetDisplacement, Comments, \"DateTime\") VALUES (?, ?, 1.015, ?, 7.1, 7.14, 7.52, 7.58, 7.96, 8, 0, "
                                 "?, '', ?)"));
    QSqlQuery deduction(con);
    deduction.prepare(QStringLiteral("INSERT INTO DeductionTrans (DraftID, ItemID, Quantity) VALUES (?, ?, ?)"));
    QList<int> items;
    QSqlQuery itemList(QStringLiteral("SELECT ItemID FROM DeductionMaster"), con);
    while (itemList.next()) items << itemList.value(0).toInt();
    int draftId = 0;
    const auto addDraft = [&](int record, qint16 type, double displacement, qint64 stamp) {
        draft.addBindValue(++draftId);
        draft.addBindValue(record);
        draft.addBindValue(type);
        draft.addBindValue(displacement);
        draft.addBindValue(stamp);
        draft.exec();
        for (int i = 0; i < 8 && i < items.size(); ++i) {
            deduction.addBindValue(draftId);
            deduction.addBindValue(items.at(i));
            deduction.addBindValue(10.5 + i);
            deduction.exec();
        }
    };
    const int last = size.bigSurveyDailies > 0 ? size.surveys + 1 : size.surveys;
    for (int s = 1; s <= last; ++s) {
        survey.addBindValue(s);
        survey.addBindValue(ids.at((s - 1) % ids.size()));
        survey.addBindValue(QStringLiteral("V%1").arg(s));
        survey.addBindValue(port);
        survey.addBindValue(size.discharging ? 0 : 1);
        survey.exec();
        if (s > size.surveys) {
            addDraft(s, 0, 20000.0, 202401010800LL);
            for (int d = 0; d < size.bigSurveyDailies; ++d)  // a day of the month and an hour apart each
                addDraft(s, 2, 21000.0, 202400000000LL + (d / 28 + 1) * 1000000LL + (d % 28 + 1) * 10000LL + 1200);
            addDraft(s, 1, 22000.0, 202401010800LL + 200);
            continue;
        }
        const qint16 types[] = {0, 2, 1};
        for (int d = 0; d < 3; ++d) addDraft(s, types[d], 20000.0 + d * 1000.0, 202401010800LL + d * 100);
    }
    write.commit();
    return port;
}

// A benchmark program's database, filled once; `port` is the registry port's id.
struct BenchDatabase {
    test::TestDatabase db;
    int port = 0;
    explicit BenchDatabase(const BenchSize& size) : port(fillBenchDatabase(db, size)) {}
};

}  // namespace hg::bench
