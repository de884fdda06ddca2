#include "LoadFailure.h"

#include "DbError.h"

namespace hg {

QString loadFailureText(const std::exception& error, const char* source)
{
    const auto* db = dynamic_cast<const DbError*>(&error);
    const QString what = db ? db->description() : QString::fromLocal8Bit(error.what());
    return withPlainCause(what + QStringLiteral("\n\nSource :  ") + QString::fromLatin1(source), error);
}

}  // namespace hg
