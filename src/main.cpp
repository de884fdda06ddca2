#include <QApplication>

#include "GuardedApplication.h"
#include "MdiIcons.h"
#include "QtMessageService.h"
#include "mdlGlobalDeclarations.h"
#include "mdlMain.h"

int main(int argc, char** argv)
{
    hg::GuardedApplication app(argc, argv);
    // The program's own picture on every window's caption, not the toolkit's.
    QApplication::setWindowIcon(hg::MdiIcon(QStringLiteral("ShipParticulars")));
    hg::QtMessageService messages;
    hg::setMessageService(&messages);
    if (!hg::Main(QCoreApplication::applicationDirPath())) return 0;
    const int result = app.exec();
    // Closing the main window closed it already; any other way out closes it here.
    hg::gcnDatabase.close();
    return result;
}
