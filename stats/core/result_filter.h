#pragma once
// Which records the results list shows: the TimeWindow, the test choice and
// the group choice, and the two filter lists that grow as records are met.

#include "stats/core/result_record.h"
#include "stats/core/time_window.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace examora::stats {

inline const QString kAllTests = QStringLiteral("Все тесты");
inline const QString kAllGroups = QStringLiteral("Все подразделения/группы");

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

private:
    std::optional<WallMoment> m_earliest;
    QString m_testChoice;
    QString m_groupChoice;
    bool m_allTests;
    bool m_allGroups;
};

// The entries of a filter list: the "all" entry first, then every text met,
// in the order first met, each once regardless of letter case.
// Appends `entry` unless an equal one (ignoring case) is there; true when appended.
bool addFilterEntry(QStringList& entries, const QString& entry);

} // namespace examora::stats
