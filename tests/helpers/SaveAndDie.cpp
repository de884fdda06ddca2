// Writes a survey row and its Initial draft inside one transaction, as a save does, and kills
// itself before the commit: after the header ("after-header") or after the draft ("after-draft").
// Usage: hg_save_and_die <database file> <point> <ShipID>
#include <QCoreApplication>
#include <csignal>

#include "Connection.h"
#include "clsDraft.h"
#include "WriteTransaction.h"
#include "mdlGlobalDeclarations.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4) return 2;
    const QString file = QString::fromLocal8Bit(argv[1]);
    const QString point = QString::fromLatin1(argv[2]);
    const int shipId = QString::fromLatin1(argv[3]).toInt();
    using namespace hg;
    gcnDatabase.open(Connection::connectionStringFor(file));
    WriteTransaction write(gcnDatabase);
    gcnDatabase.execute(QStringLiteral("INSERT INTO DraftParticulars (RecordID, ShipID, VoyageID, PortID, Cargo, Constant, "
                                       "IsLoading) VALUES (99, ?, 'Killed', NULL, 'Lost', 0, 1)"),
                        {shipId});
    if (point == QLatin1String("after-header")) std::raise(SIGKILL);
    clsDraft draft;
    draft.setDraftType(0);
    draft.setShipID(shipId);
    for (auto set : {&clsDraft::setFwdPort, &clsDraft::setFwdStbd, &clsDraft::setMidPort, &clsDraft::setMidStbd,
                     &clsDraft::setAftPort, &clsDraft::setAftStbd})
        (draft.*set)(QStringLiteral("7.5"));
    draft.setSpecificGravity(QStringLiteral("1.025"));
    draft.Calculate();
    if (draft.SaveDraft(99) != 1) return 3;
    std::raise(SIGKILL);
    return 0;
}
