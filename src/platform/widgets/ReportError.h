#pragma once

#include <QString>
#include <stdexcept>

namespace hg {

// A failure of the report runtime: a label that the layout does not have, a device that cannot
// be painted on.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& description) : std::runtime_error(description.toStdString()) {}
};

// No printer to print on: the user can mend it, so it is told as it is, not as an internal error.
class NoPrinterError : public ReportError {
public:
    using ReportError::ReportError;
};

}  // namespace hg
