#pragma once

#include <QString>
#include <QStringList>

class QUrl;

namespace hg {

// The programs of the desktop the Tools menu starts, and the addresses the Help menu opens.
namespace DesktopTools {

// The usual calculators and text editors, searched for on PATH in this order.
QStringList calculatorCandidates();
QStringList textEditorCandidates();

// The program to start: the one the setting ("Options", `settingKey`) names when it can be found,
// else the first candidate found on PATH; empty when there is none.
QString findProgram(const QString& settingKey, const QStringList& candidates);

// Starts the program without waiting. Tells the user plainly when none can be found or started.
bool startProgram(const QString& settingKey, const QStringList& candidates, const QString& what);

// Opens a file, mail or web address with the desktop's handler; a failure reports nothing.
void openAddress(const QUrl& address);

}  // namespace DesktopTools

}  // namespace hg
