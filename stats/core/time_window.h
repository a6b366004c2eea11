#pragma once
// The TimeWindow: how far back the results list reaches, in years, months,
// days, hours and minutes, and the cascade that resets the smaller spans
// when a larger one changes.

#include "stats/core/result_record.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace examora::stats {

enum class TimeWindowField
{
    Years,
    Months,
    Days,
    Hours,
    Minutes
};

struct TimeWindow
{
    int years = 0;   // 0..10
    int months = 0;  // 0..11
    int days = 1;    // 0..30
    int hours = 0;   // 0..23
    int minutes = 0; // 0..59

    static int maximum(TimeWindowField field);
    int value(TimeWindowField field) const;
    void setValue(TimeWindowField field, int value);

    // After `changed` took a new value: every smaller span becomes 0.
    void cascadeFrom(TimeWindowField changed);

    // The earliest moment a listed record may be written at: `now` minus the
    // span, where the span is the number of days from 1 January of year 1 to
    // day days+1 of month months+1 of year years+1, plus the hours and
    // minutes, counted on the wall clock. Nothing when that day does not
    // exist (no time limit then).
    std::optional<WallMoment> earliestMoment(const QDateTime& now) const;

    bool operator==(const TimeWindow&) const = default;
};

// "Y,M,D,H,MIN" with each value in its range, or nothing.
std::optional<TimeWindow> parseTimeWindow(const QString& text);

} // namespace examora::stats
