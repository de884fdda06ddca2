#pragma once

#include <QString>

#include "clsDraft.h"

namespace hg::test {

// All six readings the same: no trim, so the true mean draft is that reading.
inline void setLevelReadings(clsDraft& d, const QString& reading)
{
    d.setFwdPort(reading);
    d.setFwdStbd(reading);
    d.setMidPort(reading);
    d.setMidStbd(reading);
    d.setAftPort(reading);
    d.setAftStbd(reading);
}

}  // namespace hg::test
