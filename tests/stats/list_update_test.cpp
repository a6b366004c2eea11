// Turning the shown results list into the list of a new pass row by row.

#include "stats/core/list_update.h"

#include <gtest/gtest.h>

using namespace examora::stats;

namespace {

// Rows named by letters; a letter in upper case has other content than in lower case.
QList<ResultRow> rows(const char* names)
{
    QList<ResultRow> list;
    for (const char* c = names; *c; ++c) {
        ResultRow row;
        row.fileName = QString(QChar(*c).toLower());
        row.userName = QString(QChar(*c));
        list.append(row);
    }
    return list;
}

// The shown list after the plan, as the window applies it.
QList<ResultRow> apply(QList<ResultRow> shown, const QList<ResultRow>& next,
                       const RowUpdatePlan& plan)
{
    for (int row : plan.removed)
        shown.removeAt(row);
    for (int row : plan.inserted)
        shown.insert(row, next[row]);
    for (int row : plan.changed)
        shown[row] = next[row];
    return shown;
}

} // namespace

TEST(RowUpdatePlan, TouchesOnlyRowsOfNewGoneAndChangedFiles)
{
    struct Case
    {
        const char* shown;
        const char* next;
        QList<int> removed;
        QList<int> inserted;
        QList<int> changed;
    };
    const Case cases[] = {
        {"abc", "abc", {}, {}, {}},
        {"abc", "aBc", {}, {}, {1}},
        {"abc", "xabc", {}, {0}, {}},
        {"abc", "ac", {1}, {}, {}},
        {"abcd", "bdE", {2, 0}, {2}, {}},
        {"", "ab", {}, {0, 1}, {}},
        {"ab", "", {1, 0}, {}, {}},
        {"abc", "cab", {2, 1, 0}, {0, 1, 2}, {}}, // another order: written anew
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.shown << " -> " << c.next);
        const QList<ResultRow> shown = rows(c.shown);
        const QList<ResultRow> next = rows(c.next);
        const RowUpdatePlan plan = planRowUpdates(shown, next);
        EXPECT_EQ(plan.removed, c.removed);
        EXPECT_EQ(plan.inserted, c.inserted);
        EXPECT_EQ(plan.changed, c.changed);
        EXPECT_EQ(apply(shown, next, plan), next);
    }
    EXPECT_EQ(rowOfFile(rows("abc"), "c"), 2);
    EXPECT_EQ(rowOfFile(rows("abc"), "x"), -1);
}

TEST(RowUpdatePlan, TheTopRowFollowsItsFileAndStaysPutWhenItIsGone)
{
    const struct
    {
        const char* shown;
        int top;
        const char* next;
        int expected;
    } cases[] = {
        {"abcd", 2, "xabcd", 3}, // a row inserted above: the same file stays at the top
        {"abcd", 2, "acd", 1},   // a row removed above
        {"abcd", 2, "abd", 2},   // the top file is gone: the same row number
        {"abcd", 0, "abcd", 0},  {"", 0, "ab", 0}, // nothing was shown
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.shown << " -> " << c.next);
        EXPECT_EQ(topRowAfterUpdate(rows(c.shown), c.top, rows(c.next)), c.expected);
    }
}

TEST(RowUpdatePlan, TheDetailIsReadAgainOnlyForAnotherFileOrAWriteSinceItWasRead)
{
    ResultRow shown;
    shown.fileName = "1.000";
    shown.stamp = {120, 1000};
    ResultRow listed = shown;
    listed.timeSpent = "0:15:00"; // the live time moved on: the stored record did not
    listed.interrupted = true;
    EXPECT_TRUE(sameStoredRecord(shown, listed));
    listed.stamp.modifiedMs = 3000;
    EXPECT_FALSE(sameStoredRecord(shown, listed));
    listed = shown;
    listed.stamp.size = 121;
    EXPECT_FALSE(sameStoredRecord(shown, listed));
    listed = shown;
    listed.fileName = "2.000";
    EXPECT_FALSE(sameStoredRecord(shown, listed));
}

TEST(RowUpdatePlan, FilterListsGrowByEachTextOnceAndNameTheEmptyGroup)
{
    auto row = [](const char* title, const char* group) {
        ResultRow r;
        r.testTitle = QString::fromUtf8(title);
        r.group = QString::fromUtf8(group);
        return r;
    };
    FilterEntries tests(kAllTests);
    FilterEntries groups(kAllGroups);
    NewFilterEntries added = addFilterEntries(
        tests, groups, {row("Физика", "ИТ-11"), row("физика", ""), row("Физика", "ИТ-11")});
    EXPECT_EQ(added.tests, (QStringList{"Физика", "физика"}));
    EXPECT_EQ(added.groups, (QStringList{"ИТ-11", "(без группы)"}));
    added = addFilterEntries(tests, groups, {row("Химия", ""), row("Физика", "ИТ-11")});
    EXPECT_EQ(added.tests, QStringList{"Химия"});
    EXPECT_TRUE(added.groups.isEmpty());
    EXPECT_EQ(tests.entries(), (QStringList{"Все тесты", "Физика", "физика", "Химия"}));
}
