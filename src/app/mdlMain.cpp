#include "mdlMain.h"

#include <QDir>

#include "Connection.h"
#include "DbError.h"
#include "MsgBox.h"
#include "frmAbout.h"
#include "frmMDI.h"
#include "mdlGlobalDeclarations.h"

namespace hg {

namespace {

void ShowStartupFailure(qint32 number, const DbError* error = nullptr)
{
    if (number == dberr::kGeneralFailure) {
        // A file that is there but locked, unreadable or foreign says so under the message.
        const QString text = QStringLiteral("Unable to find database...!");
        MsgBox(error ? withPlainCause(text, *error) : text, vbCritical + vbOKOnly, QStringLiteral("HullGaugeVex"));
    } else {
        MsgBox(QStringLiteral("An internal error has occured.\n\nPlease contact us with the error no. mentioned on the titlebar of this dialog box"),
               vbCritical + vbOKOnly, QStringLiteral("HullGaugeVex-10200"));
    }
}

}  // namespace

void OpenConnection(const QString& programFolder)
{
    // SQLite has no user accounts or database password: the file's permissions protect the data.
    const QString file = QDir(programFolder).filePath(QStringLiteral("HG.dat"));
    gcnDatabase.open(Connection::connectionStringFor(file));
}

bool Main(const QString& programFolder)
{
    try {
        OpenConnection(programFolder);
        frmAbout startScreen(nullptr);
        startScreen.exec();
    } catch (const DbError& e) {
        ShowStartupFailure(e.number(), &e);
        delete frmMDI::instance();
        gcnDatabase.close();
        return false;
    } catch (...) {
        ShowStartupFailure(0);
        delete frmMDI::instance();
        gcnDatabase.close();
        return false;
    }
    if (frmMDI::instance()) return true;
    // The start screen was closed without Continue: nothing is left to run.
    gcnDatabase.close();
    return false;
}

}  // namespace hg
