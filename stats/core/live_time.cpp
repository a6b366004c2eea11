/*
 * Estimates the time spent so far by a running attempt from the time and date stored at its last
 * write and the pass's clock, read once per pass.
 */
#include "live_time.h"

#include "common/core/formats.h"

#include <algorithm>

namespace examora::stats {

PassClock::PassClock(const QDateTime& moment)
    : now(moment), wall(wallMomentOf(moment)), today(formatShortDate(wall.date))
{
}

QString LiveTimeEstimate(const QString& timeSpent, const QString& timeLimit,
                         const QString& writtenAt, const PassClock& clock)
{
    // writtenAt is read as a date and a time separated by its first blank; without one the stored
    // time is shown.
    const qsizetype blank = writtenAt.indexOf(u' ');
    if (blank < 0)
        return timeSpent;
    const QStringView dateText = QStringView(writtenAt).first(blank);
    if (dateText != clock.today)
        return timeSpent; // written on another day, or in another form
    const auto writtenSeconds = timeTextSeconds(QStringView(writtenAt).sliced(blank + 1));
    const auto spentSeconds = timeTextSeconds(timeSpent);
    const auto limitSeconds = timeTextSeconds(timeLimit);
    if (!writtenSeconds || !spentSeconds || !limitSeconds)
        return timeSpent;
    // Example: written at 36000 s, now 36600 s, 300 s spent gives 900; with a 600 s limit the
    // limit text is returned unchanged, as it is when the limit equals the estimate.
    const qint64 estimate =
        std::max(*spentSeconds, clock.wall.seconds - *writtenSeconds + *spentSeconds);
    if (*limitSeconds > estimate)
        return formatSeconds(estimate);
    return timeLimit;
}

} // namespace examora::stats
