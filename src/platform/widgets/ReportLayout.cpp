/*
 * Sums the section heights afresh on each call, so edited sections count at once; without sections
 * it gives 0.
 */
#include "ReportLayout.h"

namespace hg {

double ReportLayout::height() const
{
    double h = 0;
    for (const ReportSection& s : sections) h += s.height;
    return h;
}

}  // namespace hg
