#pragma once

#include <QString>

namespace hg {

// The per-user settings store (application, section, key), over QSettings.
QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
void SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value);

// The application name the program stores its settings under: the executable's name.
QString AppName();

}  // namespace hg
