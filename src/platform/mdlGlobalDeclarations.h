#pragma once

#include "Connection.h"

namespace hg {

// The one connection the whole program shares; opened at start-up, closed when the main window unloads.
extern Connection gcnDatabase;

// Open data-entry windows, kept by their openers and by the windows' unload handlers.
extern int gintOpenChildren;

}  // namespace hg
