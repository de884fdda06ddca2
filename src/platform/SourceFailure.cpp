#include "SourceFailure.h"

#include "DbError.h"
#include "MsgBox.h"

namespace hg {

QString failureDescription(const std::exception& error)
{
    if (const auto* db = dynamic_cast<const DbError*>(&error)) return db->description();
    return QString::fromLocal8Bit(error.what());
}

QString sourceFailureText(const std::exception& error, const QString& source)
{
    return failureDescription(error) + QStringLiteral("\n\nSource :  ") + source;
}

void ShowSourceFailure(const std::exception& error, const QString& source)
{
    MsgBox(sourceFailureText(error, source), vbCritical, QStringLiteral("HullGaugeVex"));
}

}  // namespace hg
