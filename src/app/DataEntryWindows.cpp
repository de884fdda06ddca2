/*
 * Ties each data-entry window class to the form name it is found by and passes both to the
 * template opener. Each name must belong to that class alone, because the template casts whatever
 * window it gets back without checking its type.
 */
#include "DataEntryWindows.h"

#include "ChildOpener.h"
#include "frmDeductionMaster.h"
#include "frmHGDispatch.h"
#include "frmHullGauge.h"
#include "frmHDT.h"
#include "frmPortMaster.h"
#include "frmShipParticulars.h"

namespace hg {

QWidget* OpenShipParticulars() { return OpenDataEntryWindow<frmShipParticulars>(QStringLiteral("frmShipParticulars")); }
QWidget* OpenHDT() { return OpenDataEntryWindow<frmHDT>(QStringLiteral("frmHDT")); }
QWidget* OpenPortMaster() { return OpenDataEntryWindow<frmPortMaster>(QStringLiteral("frmPortMaster")); }
QWidget* OpenDeductionMaster() { return OpenDataEntryWindow<frmDeductionMaster>(QStringLiteral("frmDeductionMaster")); }
QWidget* OpenHullGauge() { return OpenDataEntryWindow<frmHullGauge>(QStringLiteral("frmHullGauge")); }
QWidget* OpenHGDispatch() { return OpenDataEntryWindow<frmHGDispatch>(QStringLiteral("frmHGDispatch")); }

}  // namespace hg
