/*
 * Holds the time-window span as five bounded fields and reads or writes them by TimeWindowField.
 * parseTimeWindow checks each field against maximum before storing it. earliestMoment turns the
 * span into the earliest wall-clock moment a listed record may carry. cascadeFrom relies on the
 * enum order Years to Minutes to zero every field after the changed one.
 */
#include "time_window.h"

#include "common/core/strict_int.h"

#include <QDate>
#include <QStringList>

namespace examora::stats {

int TimeWindow::maximum(TimeWindowField field)
{
    switch (field) {
    case TimeWindowField::Years:
        return 10;
    case TimeWindowField::Months:
        return 11;
    case TimeWindowField::Days:
        return 30;
    case TimeWindowField::Hours:
        return 23;
    case TimeWindowField::Minutes:
        return 59;
    }
    // Reached only for a value outside the five enumerators; parseTimeWindow then accepts nothing
    // but 0 for it.
    return 0;
}

int TimeWindow::value(TimeWindowField field) const
{
    switch (field) {
    case TimeWindowField::Years:
        return years;
    case TimeWindowField::Months:
        return months;
    case TimeWindowField::Days:
        return days;
    case TimeWindowField::Hours:
        return hours;
    case TimeWindowField::Minutes:
        return minutes;
    }
    return 0;
}

void TimeWindow::setValue(TimeWindowField field, int value)
{
    switch (field) {
    case TimeWindowField::Years:
        years = value;
        break;
    case TimeWindowField::Months:
        months = value;
        break;
    case TimeWindowField::Days:
        days = value;
        break;
    case TimeWindowField::Hours:
        hours = value;
        break;
    case TimeWindowField::Minutes:
        minutes = value;
        break;
    }
}

void TimeWindow::cascadeFrom(TimeWindowField changed)
{
    // Walks the enum's integer order. Changing Months zeroes Days, Hours and Minutes; changing
    // Minutes zeroes nothing, because the loop starts past the last field.
    for (int field = static_cast<int>(changed) + 1;
         field <= static_cast<int>(TimeWindowField::Minutes); ++field)
        setValue(static_cast<TimeWindowField>(field), 0);
}

std::optional<WallMoment> TimeWindow::earliestMoment(const QDateTime& now) const
{
    // Each field is an offset from 1 January of year 1. The default days=1 gives 2 January of year
    // 1, one day. months=1 with days=30 asks for 31 February, which is invalid and so sets no
    // limit.
    const QDate end(years + 1, months + 1, days + 1);
    if (!end.isValid())
        return std::nullopt;
    // With years=1 and the other fields 0, the end is 1 January of year 2, which is 365 days on.
    const qint64 spanDays = QDate(1, 1, 1).daysTo(end);
    // The qint64 casts keep the products from overflowing int. One day and two hours gives 86400 +
    // 7200 = 93600 seconds.
    const qint64 spanSeconds = spanDays * 24 * 3600 + qint64(hours) * 3600 + qint64(minutes) * 60;
    // Wall-clock arithmetic: the same calendar day and time, whatever the time zone does.
    const QDateTime wallNow(now.date(), now.time(), Qt::UTC);
    return wallMomentOf(wallNow.addSecs(-spanSeconds));
}

std::optional<TimeWindow> parseTimeWindow(const QString& text)
{
    // "1, 0,0,0,0" splits into five parts, and each part is trimmed. Any other count of commas
    // rejects the text.
    const QStringList parts = text.split(u',');
    if (parts.size() != 5)
        return std::nullopt;
    TimeWindow window;
    for (int i = 0; i < 5; ++i) {
        const auto field = static_cast<TimeWindowField>(i);
        const auto value = parseStrictInt(parts[i].trimmed());
        // "0,12,0,0,0" fails at Months, whose maximum is 11.
        if (!value || *value < 0 || *value > TimeWindow::maximum(field))
            return std::nullopt;
        window.setValue(field, *value);
    }
    return window;
}

} // namespace examora::stats
