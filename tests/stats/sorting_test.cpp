// Sorting the results list and the item analysis by a column heading.

#include "stats/core/item_analysis_table.h"
#include "stats/core/result_sort.h"

#include <gtest/gtest.h>

using namespace examora::stats;

namespace {

// Builds a row with fixed maximum points, answer ratio and time ratio, so each test varies only
// file, name, points, date and time spent. Points use a decimal comma, as in "12,5".
ResultRow row(const QString& file, const QString& name, const QString& points,
              const QString& writtenAt, const QString& timeSpent = "0:10:00")
{
    ResultRow r;
    r.fileName = file;
    r.userName = name;
    r.points = points;
    r.maxPoints = "20";
    r.writtenAt = writtenAt;
    r.timeSpent = timeSpent;
    r.answeredRatio = "1";
    r.timeRatio = "0,5";
    return r;
}

QStringList filesOf(const QList<ResultRow>& rows)
{
    QStringList files;
    for (const ResultRow& r : rows)
        files.append(r.fileName);
    return files;
}

} // namespace

// Ascending order is finished, then running, then interrupted. The open and interrupted flags
// decide the order, so two attempts both showing "Open" still separate.
TEST(ResultSort, TheLampColumnSortsByTheAttemptsStateNotByItsCellText)
{
    auto attempt = [](const QString& file, bool open, bool interrupted) {
        ResultRow r = row(file, "Сидоров", "1", "05.03.2024 11:00:00");
        r.open = open;
        r.interrupted = interrupted;
        return r;
    };
    // Both open attempts have the cell text "Open": only their state tells them apart.
    QList<ResultRow> rows = {attempt("interrupted", true, true), attempt("finished", false, false),
                             attempt("running", true, false)};
    sortResultRows(rows, {kColumnState, false});
    EXPECT_EQ(filesOf(rows), (QStringList{"finished", "running", "interrupted"}));
    sortResultRows(rows, {kColumnState, true});
    EXPECT_EQ(filesOf(rows), (QStringList{"interrupted", "running", "finished"}));
}

TEST(ResultSort, NumbersAsNumbersDatesAsDatesAndEmptyCellsLast)
{
    // As text, "100" would sort before "9", so the expected score order proves a numeric
    // comparison. Row b's time spent is not a time at all.
    const QList<ResultRow> rows = {
        row("a", "борисов", "9", "01.04.2023 09:00:00", "0:09:00"),
        row("b", "Алексеев", "12,5", "05.03.2024 10:00:00", "НЕ КОНТРОЛИРУЕТСЯ"),
        row("c", "Вера", "", "", "1:00:00"),
        row("d", "алексеев", "100", "05.03.2024 9:59:59", "0:10:00"),
    };
    struct Case
    {
        int column;
        bool descending;
        QStringList files;
    };
    // In ascending time spent, b's non-time text comes after every real time. Name order b, d, a,
    // c shows that Алексеев and алексеев compare equal and keep their input order. Column -1
    // leaves the input order unchanged.
    const Case cases[] = {
        {kColumnScore, false, {"a", "b", "d", "c"}},
        {kColumnScore, true, {"d", "b", "a", "c"}},
        {kColumnDate, false, {"a", "d", "b", "c"}},
        {kColumnDate, true, {"b", "d", "a", "c"}},
        {kColumnName, false, {"b", "d", "a", "c"}}, // letter case ignored, ties keep their order
        {kColumnTimeSpent, false, {"a", "d", "c", "b"}},
        {kColumnFile, true, {"d", "c", "b", "a"}},
        {-1, false, {"a", "b", "c", "d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.column << (c.descending ? " down" : " up"));
        // Each case sorts a fresh copy, so ties and the -1 case are checked against the original
        // order.
        QList<ResultRow> sorted = rows;
        sortResultRows(sorted, {c.column, c.descending});
        EXPECT_EQ(filesOf(sorted), c.files);
    }
    EXPECT_EQ(rows[1].scoreCell(), "12,5 / 20");
    EXPECT_EQ(rows[1].dateCell(), "05.03.2024 10:00:00");
    // A default row yields an empty cell, not a lone " / 20"-style separator.
    EXPECT_EQ(ResultRow().scoreCell(), "");
}

TEST(ResultSort, AHeadingClickSortsUpAndASecondClickReverses)
{
    TableSort sort;
    // A click on a new column starts ascending. A click on the current column flips the direction.
    sort = sortAfterHeadingClick(sort, kColumnScore);
    EXPECT_EQ(sort, (TableSort{kColumnScore, false}));
    sort = sortAfterHeadingClick(sort, kColumnScore);
    EXPECT_EQ(sort, (TableSort{kColumnScore, true}));
    sort = sortAfterHeadingClick(sort, kColumnDate);
    EXPECT_EQ(sort, (TableSort{kColumnDate, false}));
}

TEST(ItemSort, FiguresSortAsNumbersWithMissingOnesLast)
{
    QList<ItemFigures> items(4);
    const char* ids[] = {"q10", "q9", "Q2", "q1"};
    const std::optional<double> facilities[] = {0.75, std::nullopt, 0.125, 0.5};
    for (int i = 0; i < 4; ++i) {
        items[i].variantId = ids[i];
        items[i].facility = facilities[i];
    }
    auto idsAfter = [&items](const TableSort& sort) {
        QList<ItemFigures> sorted = items;
        sortItems(sorted, sort);
        QStringList result;
        for (const ItemFigures& item : sorted)
            result.append(item.variantId);
        return result;
    };
    // The missing facility (q9) stays last in both directions rather than being reversed.
    EXPECT_EQ(idsAfter({kItemFacility, false}), (QStringList{"Q2", "q1", "q10", "q9"}));
    EXPECT_EQ(idsAfter({kItemFacility, true}), (QStringList{"q10", "q1", "Q2", "q9"}));
    // q10 comes before Q2, so ids compare as case-insensitive text, not by the number inside them.
    EXPECT_EQ(idsAfter({kItemVariantId, false}), (QStringList{"q1", "q10", "Q2", "q9"}));
}
