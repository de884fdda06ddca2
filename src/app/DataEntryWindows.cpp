#include "DataEntryWindows.h"

#include "ChildOpener.h"

// Each window plugs in here with one line, e.g.
//   return OpenDataEntryWindow<frmShipParticulars>(QStringLiteral("frmShipParticulars"));

namespace hg {

QWidget* OpenShipParticulars() { return nullptr; }
QWidget* OpenHDT() { return nullptr; }
QWidget* OpenPortMaster() { return nullptr; }
QWidget* OpenDeductionMaster() { return nullptr; }
QWidget* OpenHullGauge() { return nullptr; }
QWidget* OpenHGDispatch() { return nullptr; }

}  // namespace hg
