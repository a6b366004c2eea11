#include "result_filter.h"

#include "common/core/formats.h"

namespace examora::stats {
namespace {

bool passesChoice(const QString& value, const QString& choice, const QString& allEntry)
{
    if (choice.compare(allEntry, Qt::CaseInsensitive) == 0)
        return true;
    return value == choice;
}

} // namespace

bool ResultPassesFilter(const ResultRecord& record, const ResultFilter& filter,
                        const QDateTime& now)
{
    if (filter.window) {
        const auto earliest = filter.window->earliestMoment(now);
        const auto writtenAt = parseDateTime(record.line(kLineWrittenAt));
        if (earliest && writtenAt && *earliest > *writtenAt)
            return false;
    }
    if (!passesChoice(record.line(kLineTestTitle), filter.testChoice, kAllTests))
        return false;
    return passesChoice(record.line(kLineGroup), filter.groupChoice, kAllGroups);
}

bool addFilterEntry(QStringList& entries, const QString& entry)
{
    for (const QString& existing : entries) {
        if (existing.compare(entry, Qt::CaseInsensitive) == 0)
            return false;
    }
    entries.append(entry);
    return true;
}

} // namespace examora::stats
