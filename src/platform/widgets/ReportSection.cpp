/*
 * Looks labels up by exact, case-sensitive name; with duplicates the first wins. The pointer goes
 * into the labels vector, so adding labels may invalidate it.
 */
#include "ReportSection.h"

namespace hg {

ReportLabel* ReportSection::label(const QString& labelName)
{
    for (ReportLabel& l : labels)
        if (l.name == labelName) return &l;
    return nullptr;
}

const ReportLabel* ReportSection::label(const QString& labelName) const
{
    // Casting const away only shares the search, which modifies nothing.
    return const_cast<ReportSection*>(this)->label(labelName);
}

}  // namespace hg
