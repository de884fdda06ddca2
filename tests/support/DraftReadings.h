#pragma once

#include <QString>

#include "clsDraft.h"

namespace hg::test {

// The six readings: forward, midship and aft, port then starboard.
inline void setReadings(clsDraft& d, const char* const (&readings)[6])
{
    d.setFwdPort(QString::fromLatin1(readings[0]));
    d.setFwdStbd(QString::fromLatin1(readings[1]));
    d.setMidPort(QString::fromLatin1(readings[2]));
    d.setMidStbd(QString::fromLatin1(readings[3]));
    d.setAftPort(QString::fromLatin1(readings[4]));
    d.setAftStbd(QString::fromLatin1(readings[5]));
}

// All six readings the same: no trim, so the true mean draft is that reading.
inline void setLevelReadings(clsDraft& d, const QString& reading)
{
    const QByteArray r = reading.toLatin1();
    setReadings(d, {r.constData(), r.constData(), r.constData(), r.constData(), r.constData(), r.constData()});
}

}  // namespace hg::test
