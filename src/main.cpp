#include <QApplication>

#include "QtMessageService.h"
#include "mdlMain.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    hg::QtMessageService messages;
    hg::setMessageService(&messages);
    if (!hg::Main(QCoreApplication::applicationDirPath())) return 0;
    return app.exec();
}
