/*
 * Defines the shared connection and the window count, which starts at zero.
 */
#include "mdlGlobalDeclarations.h"

namespace hg {

Connection gcnDatabase;
int gintOpenChildren = 0;

}  // namespace hg
