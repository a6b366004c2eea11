/*
 * Gives each column of the results list a sort key and sorts the rows through sortTable. Number
 * columns parse the row's stored or derived text: ratios and points as decimals, the time spent as
 * seconds, and the write moment as one count of seconds. A text that does not parse gives an empty
 * key, which sortTable puts last in either direction.
 */
#include "result_sort.h"

#include "common/core/formats.h"

namespace examora::stats {
namespace {

std::optional<double> momentValue(const QString& text)
{
    const auto moment = parseWallMoment(text);
    if (!moment)
        return std::nullopt;
    // Julian day times 86400 plus the seconds of the day gives one increasing number. For example,
    // the same time on the next day is 86400 larger, so a later date always sorts after an earlier
    // one.
    return static_cast<double>(moment->date.toJulianDay()) * 86400 + moment->seconds;
}

std::optional<double> secondsValue(const QString& text)
{
    const auto seconds = timeTextSeconds(text);
    if (!seconds)
        return std::nullopt;
    return static_cast<double>(*seconds);
}

} // namespace

SortKey resultSortKey(const ResultRow& row, int column)
{
    switch (column) {
    case kColumnAnsweredRatio:
        return SortKey::ofNumber(parseDecimal(row.answeredRatio));
    case kColumnTimeSpent:
        return SortKey::ofNumber(secondsValue(row.timeSpent));
    case kColumnTimeRatio:
        return SortKey::ofNumber(parseDecimal(row.timeRatio));
    case kColumnScore:
        // The score sorts by points alone, not by their share of maxPoints.
        return SortKey::ofNumber(parseDecimal(row.points));
    case kColumnDate:
        return SortKey::ofNumber(momentValue(row.writtenAt));
    case kColumnName:
        return SortKey::ofText(row.nameCell());
    case kColumnTest:
        return SortKey::ofText(row.testTitle);
    case kColumnFile:
        return SortKey::ofText(row.fileName);
    case kColumnState:
        // By the lamp: finished, running, interrupted.
        return SortKey::ofNumber(static_cast<double>(row.state()));
    }
    // An unknown column gives every row an empty key, so the rows keep their order.
    return SortKey::ofText(QString());
}

void sortResultRows(QList<ResultRow>& rows, const TableSort& sort)
{
    sortTable(rows, sort, resultSortKey);
}

} // namespace examora::stats
