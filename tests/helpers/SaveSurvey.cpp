// Another copy of the program: opens the loading survey window on a database file, types a new
// survey of the worked-example ship at port Rotterdam with the given voyage, calculates and
// saves it, and prints the last message the save showed.
// Usage: hg_save_survey <database file> <voyage>
#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

#include "Connection.h"
#include "DataCombo.h"
#include "FakeMdiFrame.h"
#include "ScriptedMessages.h"
#include "UserTyping.h"
#include "frmHullGauge.h"
#include "mdlGlobalDeclarations.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    if (argc < 3) return 2;
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    using namespace hg;
    using namespace hg::test;
    gcnDatabase.open(Connection::connectionStringFor(QString::fromLocal8Bit(argv[1])));
    {
        ScriptedMessages msgs;
        FakeMdiFrame frame;
        auto* window = frame.open<frmHullGauge>();
        const struct {
            const char* name;
            QString text;
        } header[] = {{"dcbShip", QStringLiteral("MV Example")},
                      {"dcbVoyageID", QString::fromLocal8Bit(argv[2])},
                      {"dcbPort", QStringLiteral("Rotterdam")},
                      {"txtCargo", QStringLiteral("Wheat")}};
        for (const auto& box : header) {
            typeInto(window->findChild<QWidget*>(QString::fromLatin1(box.name)), box.text);
            tabAway();
        }
        typeWorkedExampleInto(window);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdCalculate")), Qt::LeftButton);
        QApplication::processEvents();
        msgs.clear();
        if (!frame.command("RSave")) return 3;
        std::fputs(msgs.count() ? msgs.last().prompt.toUtf8().constData() : "", stdout);
    }
    // Closed before the program ends: the database driver is gone by the time statics are.
    gcnDatabase.close();
    return 0;
}
