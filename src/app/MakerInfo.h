#pragma once

#include <QString>

// The maker's name and addresses, shown and opened by the Help menu and the About window.
// Placeholders until the publisher's own are known; every use reads them from here.
namespace hg::maker {

inline QString name() { return QStringLiteral("Example Marine Software"); }
inline QString webAddress() { return QStringLiteral("https://www.example.com"); }
inline QString webSiteName() { return QStringLiteral("www.example.com"); }
inline QString supportMail() { return QStringLiteral("support@example.com"); }

}  // namespace hg::maker
