/*
 * Applies the time, test and group choices to records. The earliest moment is worked out once per
 * filter, so a whole pass reuses it. FilterEntries collects the distinct texts met, for the filter
 * lists.
 */
#include "result_filter.h"

namespace examora::stats {
// The no-group entry becomes an empty group, so records without a group match it. The "all"
// entries are recognised ignoring case, while the chosen test and group are compared with case.
PreparedFilter::PreparedFilter(const ResultFilter& filter, const QDateTime& now)
    : m_earliest(filter.window ? filter.window->earliestMoment(now) : std::nullopt),
      m_testChoice(filter.testChoice),
      m_groupChoice(filter.groupChoice == kNoGroupEntry ? QString() : filter.groupChoice),
      m_allTests(filter.testChoice.compare(kAllTests, Qt::CaseInsensitive) == 0),
      m_allGroups(filter.groupChoice.compare(kAllGroups, Qt::CaseInsensitive) == 0)
{
}

bool PreparedFilter::passes(const ResultRecord& record) const
{
    return passes(record, parseWallMoment(record.line(kLineWrittenAt)));
}

bool PreparedFilter::passes(const ResultRecord& record,
                            const std::optional<WallMoment>& writtenAt) const
{
    return passes(record.line(kLineTestTitle), record.line(kLineGroup), writtenAt);
}

bool PreparedFilter::passes(const QString& testTitle, const QString& group,
                            const std::optional<WallMoment>& writtenAt) const
{
    // When either the earliest moment or the record's write moment is absent, the record passes
    // the time test.
    if (m_earliest && writtenAt && *m_earliest > *writtenAt)
        return false;
    if (!m_allTests && testTitle != m_testChoice)
        return false;
    return m_allGroups || group == m_groupChoice;
}

bool ResultPassesFilter(const ResultRecord& record, const ResultFilter& filter,
                        const QDateTime& now)
{
    return PreparedFilter(filter, now).passes(record);
}

FilterEntries::FilterEntries(const QString& allEntry) : m_entries{allEntry}, m_known{allEntry} {}

bool FilterEntries::add(const QString& entry)
{
    // The "all" entry is in the set from the start, so it is never appended a second time.
    if (m_known.contains(entry))
        return false;
    m_known.insert(entry);
    m_entries.append(entry);
    return true;
}

QString groupEntry(const QString& group)
{
    return group.isEmpty() ? kNoGroupEntry : group;
}

} // namespace examora::stats
