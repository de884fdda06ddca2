#pragma once

#include <QIcon>
#include <QString>

namespace hg {

// The menu and toolbar images by key ("New", "Open", "Save", "Close", "Print", "PrintPreview",
// "Delete", "ShipParticulars", "HDT", "PortMaster", "Loading", "Discharging", "Calculator",
// "Notepad", "TipOfDay", "Help", "TechSupport"). The desktop's icon theme is used when it has the
// image; otherwise a plain drawn one. An unknown key gives an empty icon.
QIcon MdiIcon(const QString& key);

}  // namespace hg
