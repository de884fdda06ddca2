#pragma once

class QWidget;

namespace hg {

// Openers of the data-entry windows, used by the main window's menus and the Open launcher.
// Each goes through OpenDataEntryWindow; one that returns null has no window yet and does nothing.
QWidget* OpenShipParticulars();  // frmShipParticulars
QWidget* OpenHDT();              // frmHDT
QWidget* OpenPortMaster();       // frmPortMaster
QWidget* OpenDeductionMaster();  // frmDeductionMaster (from the Open launcher only)
QWidget* OpenHullGauge();        // frmHullGauge, the loading survey
QWidget* OpenHGDispatch();       // frmHGDispatch, the discharging survey

}  // namespace hg
