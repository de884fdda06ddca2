/*
 * Finds desktop programs, starts them, and hands addresses to the desktop. startProgram asks
 * findProgram for a path; findProgram passes the setting and then the candidates through resolve,
 * and an empty string means "not found" at every step. Only startProgram speaks to the user, so
 * findProgram can be called silently.
 */
#include "DesktopTools.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "MsgBox.h"
#include "Settings.h"

namespace hg::DesktopTools {

QStringList calculatorCandidates()
{
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"), QStringLiteral("galculator"),
            QStringLiteral("mate-calc"), QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc")};
}

QStringList textEditorCandidates()
{
    return {QStringLiteral("gnome-text-editor"), QStringLiteral("gedit"), QStringLiteral("kate"),
            QStringLiteral("kwrite"), QStringLiteral("mousepad"), QStringLiteral("xed"),
            QStringLiteral("pluma"), QStringLiteral("featherpad")};
}

namespace {

QString resolve(const QString& program)
{
    if (program.isEmpty()) return QString();
    // A name with a slash is taken as a path and is not searched for on PATH; a relative one
    // counts from the current directory. isFile is needed as well because a directory can also be
    // marked executable.
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(program);
}

}  // namespace

QString findProgram(const QString& settingKey, const QStringList& candidates)
{
    // The whole value is one program name: "xed --new" would be looked up as a single name, not
    // split into a program and an argument.
    const QString chosen = resolve(GetSetting(AppName(), QStringLiteral("Options"), settingKey).trimmed());
    if (!chosen.isEmpty()) return chosen;
    for (const QString& name : candidates) {
        const QString found = resolve(name);
        if (!found.isEmpty()) return found;
    }
    return QString();
}

bool startProgram(const QString& settingKey, const QStringList& candidates, const QString& what)
{
    const QString program = findProgram(settingKey, candidates);
    if (!program.isEmpty() && QProcess::startDetached(program, {})) return true;
    // An empty path means that nothing was found; otherwise the program exists but its start
    // failed, and the message names it.
    const QString reason = program.isEmpty()
                               ? QStringLiteral("No %1 was found on this computer.").arg(what)
                               : QStringLiteral("The %1 \"%2\" could not be started.").arg(what, program);
    MsgBox(reason + QStringLiteral("\n\nInstall one, or name the program to use under \"%1\" in the "
                                   "\"Options\" section of the settings.").arg(settingKey),
           vbExclamation + vbOKOnly, QStringLiteral("HullGaugeVex"));
    return false;
}

void openAddress(const QUrl& address)
{
    QDesktopServices::openUrl(address);
}

}  // namespace hg::DesktopTools
