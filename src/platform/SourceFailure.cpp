/*
 * Builds the message for a caught exception and either hands it to OpeningFailures or shows it at
 * once.
 */
#include "SourceFailure.h"

#include "DbError.h"
#include "MsgBox.h"
#include "OpeningFailures.h"

namespace hg {

QString failureDescription(const std::exception& error)
{
    // Exceptions other than DbError fall back to what(), decoded in the local 8-bit encoding.
    if (const auto* db = dynamic_cast<const DbError*>(&error)) return db->description();
    return QString::fromLocal8Bit(error.what());
}

QString sourceFailureText(const std::exception& error, const QString& source)
{
    return failureDescription(error) + QStringLiteral("\n\nSource :  ") + source;
}

void ShowSourceFailure(const std::exception& error, const QString& source)
{
    const QString text = sourceFailureText(error, source);
    const QString title = QStringLiteral("HullGaugeVex");
    // A true result ends the call here, so no box appears.
    if (OpeningFailures::keep(text, vbCritical, title, plainCause(error))) return;
    MsgBox(text, vbCritical, title);
}

}  // namespace hg
