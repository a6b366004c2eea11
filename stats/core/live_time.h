#pragma once
// The LiveTimeEstimate: how long a running attempt has taken so far, from
// the time stored at its last write plus the time since that write.

#include "stats/core/result_record.h"

#include <QDateTime>
#include <QString>

namespace examora::stats {

// The moment of a pass, read once for every row of it: the clock's date and
// time cost a time-zone conversion each.
struct PassClock
{
    PassClock(const QDateTime& now); // NOLINT(google-explicit-constructor): a moment is a clock
    QDateTime now;
    WallMoment wall;
    QString today; // the date as result files write it
};

// The time spent to show for an open, timed record: when the record was
// written today (by the date text of `writtenAt`), the stored `timeSpent`
// plus the time elapsed since the write, capped at `timeLimit`; otherwise,
// or when a text does not convert, `timeSpent` unchanged. The estimate never
// falls below the stored time (a writer's clock ahead of ours).
QString LiveTimeEstimate(const QString& timeSpent, const QString& timeLimit,
                         const QString& writtenAt, const PassClock& clock);

} // namespace examora::stats
