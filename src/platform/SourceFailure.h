#pragma once

#include <QString>
#include <exception>

namespace hg {

// A failure's own description: a database failure's as the database layer tells it.
QString failureDescription(const std::exception& error);
// The description, an empty line and "Source :  " with the procedure that failed.
QString sourceFailureText(const std::exception& error, const QString& source);
// That text in a critical message titled "HullGaugeVex", as the loaders and helpers show failures
// (kept while a window opens: OpeningFailures).
void ShowSourceFailure(const std::exception& error, const QString& source);

}  // namespace hg
