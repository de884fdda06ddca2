/*
 * Reads and writes settings as text through QSettings, with appName serving as both organization
 * and application. Reading and saving must build the same section/key path, or a saved value would
 * not be found again.
 */
#include "Settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace hg {

QString AppName()
{
    const QString name = QCoreApplication::applicationName();
    if (!name.isEmpty()) return name;
    return QStringLiteral("HullGaugeVex");
}

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue)
{
    QSettings s(appName, appName);
    return s.value(section + QLatin1Char('/') + key, defaultValue).toString();
}

void SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value)
{
    QSettings s(appName, appName);
    s.setValue(section + QLatin1Char('/') + key, value);
}

}  // namespace hg
