// The TimeWindow, the filter and the live time of a running attempt.

#include "stats/core/live_time.h"
#include "stats/core/result_filter.h"
#include "tests/stats/result_fixture.h"

#include <gtest/gtest.h>

using namespace examora::stats;
using examora::stats::fixtures::ResultFixture;

namespace {

// A fixed "now", so that earliest moments and write moments compare the same on every run.
const QDateTime kNow(QDate(2024, 3, 5), QTime(12, 0, 0));

// The filter reads a record from the same text lines that a result file holds.
ResultRecord recordOf(const ResultFixture& fixture)
{
    return ResultRecord{fixture.lines()};
}

} // namespace

// Spans are counted as calendar steps forward from 1 January of year 1. One year is 365 days,
// since year 1 is not a leap year. Four years are 1461 days, taking in year 4's leap day. One
// month is January's 31 days, and two months add February's 28 for 59. The earliest moment is
// "now" taken back by that many seconds.
TEST(TimeWindow, SpanCountsDaysFromTheFirstDayOfYearOne)
{
    struct Case
    {
        TimeWindow window;
        qint64 spanSeconds;
    };
    const Case cases[] = {
        {{0, 0, 1, 0, 0}, 24 * 3600},           {{0, 0, 0, 0, 0}, 0},
        {{1, 0, 0, 0, 0}, 365LL * 24 * 3600},   {{4, 0, 0, 0, 0}, 1461LL * 24 * 3600},
        {{0, 1, 0, 0, 0}, 31LL * 24 * 3600},    {{0, 2, 0, 0, 0}, 59LL * 24 * 3600},
        {{0, 0, 0, 2, 30}, 2 * 3600 + 30 * 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.window.years << ',' << c.window.months << ',' << c.window.days << ','
                     << c.window.hours << ',' << c.window.minutes);
        const auto earliest = c.window.earliestMoment(kNow);
        ASSERT_TRUE(earliest);
        // kNow's date and time are read as UTC, so that addSecs steps across no daylight-saving
        // change.
        const QDateTime wallNow(kNow.date(), kNow.time(), Qt::UTC);
        EXPECT_EQ(*earliest, wallMomentOf(wallNow.addSecs(-c.spanSeconds)));
    }
    // 1 month and 30 days asks for 31 February of year 1: no time limit at all.
    EXPECT_FALSE((TimeWindow{0, 1, 30, 0, 0}.earliestMoment(kNow)));
}

// cascadeFrom keeps the changed span and every larger one, and sets each smaller span to zero.
// Changing minutes leaves all five as they are.
TEST(TimeWindow, ChangingASpanResetsEverySmallerOne)
{
    const TimeWindow full{3, 4, 5, 6, 7};
    struct Case
    {
        TimeWindowField changed;
        TimeWindow expected;
    };
    const Case cases[] = {
        {TimeWindowField::Years, {3, 0, 0, 0, 0}},   {TimeWindowField::Months, {3, 4, 0, 0, 0}},
        {TimeWindowField::Days, {3, 4, 5, 0, 0}},    {TimeWindowField::Hours, {3, 4, 5, 6, 0}},
        {TimeWindowField::Minutes, {3, 4, 5, 6, 7}},
    };
    for (const Case& c : cases) {
        // The enum class is cast to int because it cannot be streamed.
        SCOPED_TRACE(static_cast<int>(c.changed));
        TimeWindow window = full;
        window.cascadeFrom(c.changed);
        EXPECT_EQ(window, c.expected);
    }
}

// Exactly five comma-separated integers are needed, for years, months, days, hours and minutes.
// The bad cases give their ranges: 0–10, 0–11, 0–30, 0–23 and 0–59. A wrong count, a negative
// number, a letter or an empty text gives no window.
TEST(TimeWindow, ParsesFiveSpansInTheirRanges)
{
    EXPECT_EQ(parseTimeWindow("1,2,3,4,5"), (TimeWindow{1, 2, 3, 4, 5}));
    EXPECT_EQ(parseTimeWindow("10,11,30,23,59"), (TimeWindow{10, 11, 30, 23, 59}));
    for (const char* bad : {"", "1,2,3,4", "1,2,3,4,5,6", "11,0,0,0,0", "0,12,0,0,0", "0,0,31,0,0",
                            "0,0,0,24,0", "0,0,0,0,60", "-1,0,0,0,0", "a,0,0,0,0"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parseTimeWindow(bad));
    }
}

// The earliest moment itself still passes. A write moment that cannot be read, such as an empty
// text, a word or a day that does not exist, skips the time test, so the record passes. A date
// without leading zeros is still read, and it is compared.
TEST(ResultPassesFilter, TimeWindowKeepsRecordsWrittenAtTheEarliestMomentOrLater)
{
    ResultFilter filter; // one day
    ResultFixture fixture;
    struct Case
    {
        const char* writtenAt;
        bool passes;
    };
    const Case cases[] = {
        {"04.03.2024 12:00:00", true},  // exactly one day ago
        {"04.03.2024 11:59:59", false}, // one second too early
        {"05.03.2024 13:00:00", true},  // later than now
        {"", true},                     // no valid moment: no time test
        {"вчера", true},
        {"4.3.2024 11:59:59", false},  // any form the date parser reads
        {"31.02.2024 10:00:00", true}, // no such day
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.writtenAt);
        fixture.writtenAt = QString::fromUtf8(c.writtenAt);
        EXPECT_EQ(ResultPassesFilter(recordOf(fixture), filter, kNow), c.passes);
    }
    fixture.keepLines = 11; // line 11 missing
    // A record cut short before its write moment passes as well.
    EXPECT_TRUE(ResultPassesFilter(recordOf(fixture), filter, kNow));

    fixture = ResultFixture();
    fixture.writtenAt = QStringLiteral("05.03.2024 11:59:59");
    // A zero span makes the earliest moment "now" itself, so a record from one second earlier is
    // left out.
    filter.window = TimeWindow{0, 0, 0, 0, 0};
    EXPECT_FALSE(ResultPassesFilter(recordOf(fixture), filter, kNow));
    filter.window = TimeWindow{0, 1, 30, 0, 0}; // no such day: every record passes
    fixture.writtenAt = QStringLiteral("01.01.2000 0:00:00");
    EXPECT_TRUE(ResultPassesFilter(recordOf(fixture), filter, kNow));
    // With the window cleared, the time test is skipped.
    filter.window.reset();
    EXPECT_TRUE(ResultPassesFilter(recordOf(fixture), filter, kNow));
}

// The "all" entries match in any letter case. A chosen title must match with its exact letter
// case. An empty group choice matches a record whose group is empty.
TEST(ResultPassesFilter, TestAndGroupChoicesMatchExactlyUnlessTheyChooseAll)
{
    ResultFixture fixture;
    fixture.writtenAt = QStringLiteral("05.03.2024 11:00:00");
    fixture.title = QStringLiteral("Физика");
    fixture.group = QString();
    struct Case
    {
        const char* test;
        const char* group;
        bool passes;
    };
    const Case cases[] = {
        {"Все тесты", "Все подразделения/группы", true},
        {"ВСЕ ТЕСТЫ", "все подразделения/группы", true},
        {"Физика", "", true},
        {"физика", "", false}, // letter case counts for a chosen title
        {"Химия", "Все подразделения/группы", false},
        {"Все тесты", "ИТ-11", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.test << " / " << c.group);
        ResultFilter filter;
        filter.testChoice = QString::fromUtf8(c.test);
        filter.groupChoice = QString::fromUtf8(c.group);
        EXPECT_EQ(ResultPassesFilter(recordOf(fixture), filter, kNow), c.passes);
    }
}

// The list starts with the given "all" entry. add returns true only for a text not yet listed,
// telling letter cases apart, and appends it in the order first met. Adding the "all" entry again
// returns false.
TEST(FilterEntries, GrowInOrderFirstMetWithEveryDistinctText)
{
    FilterEntries tests(kAllTests);
    EXPECT_TRUE(tests.add("Физика"));
    EXPECT_TRUE(tests.add("ФИЗИКА")); // the filter tells them apart, so the list does
    EXPECT_FALSE(tests.add("Физика"));
    EXPECT_FALSE(tests.add(kAllTests));
    EXPECT_TRUE(tests.add("Химия"));
    EXPECT_EQ(tests.entries(), (QStringList{kAllTests, "Физика", "ФИЗИКА", "Химия"}));

    FilterEntries groups(kAllGroups);
    // groupEntry turns an empty group into "(без группы)" and passes other groups through
    // unchanged.
    EXPECT_TRUE(groups.add(groupEntry("")));
    EXPECT_FALSE(groups.add(groupEntry("")));
    EXPECT_TRUE(groups.add(groupEntry("пи-21")));
    EXPECT_EQ(groups.entries(), (QStringList{kAllGroups, "(без группы)", "пи-21"}));
}

// Choosing the no-group entry passes only records whose group is empty.
TEST(ResultPassesFilter, TheNoGroupEntryChoosesRecordsWithoutAGroup)
{
    ResultFixture fixture;
    fixture.writtenAt = QStringLiteral("05.03.2024 11:00:00");
    ResultFilter filter;
    filter.groupChoice = kNoGroupEntry;
    for (const char* group : {"", "ИТ-11"}) {
        SCOPED_TRACE(group);
        fixture.group = QString::fromUtf8(group);
        EXPECT_EQ(ResultPassesFilter(recordOf(fixture), filter, kNow), fixture.group.isEmpty());
    }
}

// For a write made today, the time since the write is added to the spent time, up to the limit.
// For example, 5 minutes spent, written at 10:00 and read at 10:10 gives 0:15:00. At 10:25 the
// total reaches 0:30:00 exactly, and at 10:40 it is held at 0:30:00. A write on another day, a
// clock that reads earlier than the write, or any part that cannot be read returns the spent text
// unchanged, even when that text is not a time.
TEST(LiveTimeEstimate, AddsTheTimeSinceTodaysWriteUpToTheLimit)
{
    struct Case
    {
        const char* name;
        const char* spent;
        const char* limit;
        const char* writtenAt;
        QTime now;
        const char* expected;
    };
    const Case cases[] = {
        {"ten minutes later", "0:05:00", "0:30:00", "05.03.2024 10:00:00", QTime(10, 10),
         "0:15:00"},
        {"past the limit", "0:05:00", "0:30:00", "05.03.2024 10:00:00", QTime(10, 40), "0:30:00"},
        {"exactly at the limit", "0:05:00", "0:30:00", "05.03.2024 10:00:00", QTime(10, 25),
         "0:30:00"},
        {"written yesterday", "0:05:00", "0:30:00", "04.03.2024 10:00:00", QTime(10, 10),
         "0:05:00"},
        {"writer's clock ahead", "0:05:00", "0:30:00", "05.03.2024 10:00:00", QTime(9, 50),
         "0:05:00"},
        {"no blank in the moment", "0:05:00", "0:30:00", "05.03.2024", QTime(10, 10), "0:05:00"},
        {"bad time of write", "0:05:00", "0:30:00", "05.03.2024 утро", QTime(10, 10), "0:05:00"},
        {"bad limit", "0:05:00", "полчаса", "05.03.2024 10:00:00", QTime(10, 10), "0:05:00"},
        {"bad spent time", "пять", "0:30:00", "05.03.2024 10:00:00", QTime(10, 10), "пять"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case's "now" is 5 March 2024 at that case's time.
        EXPECT_EQ(LiveTimeEstimate(QString::fromUtf8(c.spent), QString::fromUtf8(c.limit),
                                   QString::fromUtf8(c.writtenAt),
                                   QDateTime(QDate(2024, 3, 5), c.now)),
                  QString::fromUtf8(c.expected));
    }
}

// A moment is a date plus seconds since midnight. The day, month, minutes and seconds may come
// without leading zeros. Hour 24, a day that does not exist and an empty text give no moment.
TEST(WallMoment, ReadsTheWrittenFormQuicklyAndOtherFormsAsTheDateParserDoes)
{
    struct Case
    {
        const char* text;
        std::optional<WallMoment> expected;
    };
    const Case cases[] = {
        {"05.03.2024 9:05:07", WallMoment{QDate(2024, 3, 5), 9 * 3600 + 5 * 60 + 7}},
        {"05.03.2024 23:59:59", WallMoment{QDate(2024, 3, 5), 86399}},
        {"5.3.2024 9:05:07", WallMoment{QDate(2024, 3, 5), 9 * 3600 + 5 * 60 + 7}},
        {"05.03.2024 24:00:00", std::nullopt},
        {"30.02.2024 9:05:07", std::nullopt},
        {"05.03.2024 9:5:7", WallMoment{QDate(2024, 3, 5), 9 * 3600 + 5 * 60 + 7}},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseWallMoment(QString::fromUtf8(c.text)), c.expected);
    }
    // "12:00" reads as 12 hours, not 12 minutes. Hour 24 and minute 60 are both rejected.
    EXPECT_EQ(timeTextSeconds(u"0:12:00"), 720);
    EXPECT_EQ(timeTextSeconds(u"12:00"), 12 * 3600);
    EXPECT_EQ(timeTextSeconds(u"24:00:00"), std::nullopt);
    EXPECT_EQ(timeTextSeconds(u"0:60:00"), std::nullopt);
}
