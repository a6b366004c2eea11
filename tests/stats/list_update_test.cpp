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
