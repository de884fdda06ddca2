#include "DataEntryWindows.h"

#include "ChildOpener.h"
#include "frmDeductionMaster.h"
#include "frmHDT.h"
#include "frmPortMaster.h"
#include "frmShipParticulars.h"

namespace hg {

QWidget* OpenShipParticulars() { return OpenDataEntryWindow<frmShipParticulars>(QStringLiteral("frmShipParticulars")); }
QWidget* OpenHDT() { return OpenDataEntryWindow<frmHDT>(QStringLiteral("frmHDT")); }
QWidget* OpenPortMaster() { return OpenDataEntryWindow<frmPortMaster>(QStringLiteral("frmPortMaster")); }
QWidget* OpenDeductionMaster() { return OpenDataEntryWindow<frmDeductionMaster>(QStringLiteral("frmDeductionMaster")); }
// The survey windows are not built yet: their items show nothing.
QWidget* OpenHullGauge() { return nullptr; }
QWidget* OpenHGDispatch() { return nullptr; }

}  // namespace hg
