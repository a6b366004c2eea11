#pragma once
// Which records the results list shows: the TimeWindow, the test choice and
// the group choice, and the two filter lists that grow as records are met.

#include "stats/core/result_record.h"
#include "stats/core/stats_texts.h"
#include "stats/core/time_window.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace examora::stats {

struct ResultFilter
{
    std::optional<TimeWindow> window = TimeWindow(); // nothing: no time filter
    QString testChoice = kAllTests;
    QString groupChoice = kAllGroups;
};

// TimeWindow, then test, then group. A record whose write moment (line 11) is
// missing or no date-time passes the time test.
bool ResultPassesFilter(const ResultRecord& record, const ResultFilter& filter,
                        const QDateTime& now);

// The filter with its earliest moment worked out once, for a whole pass.
class PreparedFilter
{
public:
    PreparedFilter(const ResultFilter& filter, const QDateTime& now);
    bool passes(const ResultRecord& record) const;
    // With the record's write moment (line 11) already read.
    bool passes(const ResultRecord& record, const std::optional<WallMoment>& writtenAt) const;
    // With the record's test title (line 1), group (line 4) and write moment (line 11) read.
    bool passes(const QString& testTitle, const QString& group,
                const std::optional<WallMoment>& writtenAt) const;

private:
    std::optional<WallMoment> m_earliest;
    QString m_testChoice;
    QString m_groupChoice;
    bool m_allTests;
    bool m_allGroups;
};

// The entries of a filter list: the "all" entry first, then every text met,
// in the order first met, each distinct text (letter case counts, as in the
// filter) once.
class FilterEntries
{
public:
    explicit FilterEntries(const QString& allEntry);
    // Appends `entry` unless the list has it; true when appended.
    bool add(const QString& entry);
    const QStringList& entries() const { return m_entries; }

private:
    QStringList m_entries;
    QSet<QString> m_known;
};

// The group list's entry of a record's group: the group, or "(без группы)".
QString groupEntry(const QString& group);

} // namespace examora::stats
