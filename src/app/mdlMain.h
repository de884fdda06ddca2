#pragma once

#include <QString>

namespace hg {

// Opens the shared connection on HG.dat in `programFolder`. Throws DbError; never creates the file.
void OpenConnection(const QString& programFolder);

// The program's start: opens the connection, then shows the start screen modally. Returns true
// when Continue left the main window up; false when the database could not be opened (after its
// message) or the start screen was closed otherwise; then no window is loaded.
bool Main(const QString& programFolder);

}  // namespace hg
