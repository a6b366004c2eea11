// Item analysis of one test: figures checked against values worked out by hand.

#include "stats/core/attempt_items_cache.h"
#include "stats/core/item_analysis.h"
#include "stats/core/item_analysis_table.h"
#include "tests/stats/result_fixture.h"
#include "tests/support/temp_folder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>

using namespace examora;
using namespace examora::stats;

namespace {

QuestionBlock block(const QString& id, const QString& points, const QString& maxPoints = "1",
                    const QString& time = "0:00:30")
{
    return {id, QStringLiteral("Вопрос ") + id, points, maxPoints, time};
}

AttemptItems attempt(const QString& file, const QString& score, const QList<QuestionBlock>& blocks)
{
    ResultRow row;
    row.fileName = file;
    row.points = score;
    return attemptItemsOf(row, blocks);
}

const ItemFigures& item(const ItemAnalysis& analysis, const QString& id)
{
    for (const ItemFigures& figures : analysis.items) {
        if (figures.variantId == id)
            return figures;
    }
    ADD_FAILURE() << "no item " << id.toStdString();
    static const ItemFigures none;
    return none;
}

} // namespace

// Ten attempts of four one-point questions. Ranked by score the upper 27 % (3
// attempts) are A0, A1, A2 and the lower 27 % A7, A8, A9; no tie crosses a
// group's edge.
TEST(ItemAnalysis, FacilityDiscriminationAndKr20OfOnePointQuestions)
{
    const int points[10][4] = {
        {1, 1, 1, 1}, // A0: 4
        {1, 1, 1, 0}, // A1: 3
        {1, 1, 0, 1}, // A2: 3
        {1, 0, 1, 0}, // A3: 2
        {1, 1, 0, 0}, // A4: 2
        {0, 1, 1, 0}, // A5: 2
        {1, 0, 0, 1}, // A6: 2
        {1, 0, 0, 0}, // A7: 1
        {0, 0, 0, 1}, // A8: 1
        {0, 0, 0, 0}, // A9: 0
    };
    QList<AttemptItems> attempts;
    for (int a = 9; a >= 0; --a) { // input order must not matter
        QList<QuestionBlock> blocks;
        int total = 0;
        for (int q = 0; q < 4; ++q) {
            const QString time = q == 0 ? (a < 5 ? "0:01:00" : "0:00:20") : "0:00:30";
            blocks.append(
                block(QStringLiteral("Q%1").arg(q + 1), QString::number(points[a][q]), "1", time));
            total += points[a][q];
        }
        attempts.append(attempt(QStringLiteral("A%1").arg(a), QString::number(total), blocks));
    }
    const ItemAnalysis analysis = analyseItems(attempts);

    ASSERT_EQ(analysis.items.size(), 4);
    EXPECT_EQ(analysis.items[0].variantId, "Q1");
    EXPECT_EQ(analysis.items[3].variantId, "Q4");
    struct Expected
    {
        const char* id;
        double facility;       // column sum ÷ 10
        double discrimination; // upper facility − lower facility
    };
    const Expected expected[] = {
        {"Q1", 7.0 / 10, 3.0 / 3 - 1.0 / 3},
        {"Q2", 5.0 / 10, 3.0 / 3 - 0.0 / 3},
        {"Q3", 4.0 / 10, 2.0 / 3 - 0.0 / 3},
        {"Q4", 4.0 / 10, 2.0 / 3 - 1.0 / 3},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.id);
        const ItemFigures& figures = item(analysis, e.id);
        EXPECT_EQ(figures.drawn, 10);
        EXPECT_EQ(figures.answered, 10);
        EXPECT_EQ(figures.maxPoints, 1.0);
        EXPECT_NEAR(figures.meanPoints, e.facility, 1e-12);
        ASSERT_TRUE(figures.facility);
        EXPECT_NEAR(*figures.facility, e.facility, 1e-12);
        ASSERT_TRUE(figures.discrimination);
        EXPECT_NEAR(*figures.discrimination, e.discrimination, 1e-12);
        EXPECT_FALSE(figures.flagged());
    }
    EXPECT_EQ(item(analysis, "Q1").meanSeconds, (5 * 60 + 5 * 20) / 10);
    EXPECT_EQ(item(analysis, "Q2").meanSeconds, 30);

    // Totals 4,3,3,2,2,2,2,1,1,0: mean 2, squared deviations 4+1+1+0+0+0+0+1+1+4 = 12.
    const TestFigures& test = analysis.test;
    EXPECT_EQ(test.attempts, 10);
    EXPECT_NEAR(test.meanScore.value_or(-1), 2.0, 1e-12);
    EXPECT_NEAR(test.medianScore.value_or(-1), 2.0, 1e-12);
    EXPECT_NEAR(test.standardDeviation.value_or(-1), std::sqrt(12.0 / 10), 1e-12);
    // KR-20 = k/(k−1) · (1 − Σpq / σ²) with Σpq = .7·.3 + .5·.5 + .4·.6 + .4·.6 = .94.
    EXPECT_EQ(test.method, ReliabilityMethod::KuderRichardson20);
    ASSERT_TRUE(test.reliability);
    EXPECT_NEAR(*test.reliability, 4.0 / 3 * (1 - 0.94 / 1.2), 1e-12);
}

// Four attempts of questions worth 2, 1 and 1 points; one answer left open,
// one score that is no number, one maximum left empty as for a repeated id.
TEST(ItemAnalysis, CronbachsAlphaUnansweredPositionsAndStoredMaxima)
{
    const QList<AttemptItems> attempts = {
        attempt("B0", "4", {block("P1", "2", "2"), block("P2", "1"), block("P3", "1")}),
        attempt("B1", "2", {block("P1", "1", "2"), block("P2", "1"), block("P3", "x")}),
        attempt("B2", "3", {block("P1", "2", "2"), block("P2", "0"), block("P3", "1", "")}),
        attempt("B3", "0", {block("P1", "0", "2"), block("P2", "", "1", ""), block("P3", "0")}),
    };
    const ItemAnalysis analysis = analyseItems(attempts);
    ASSERT_EQ(analysis.items.size(), 3);

    const ItemFigures& first = item(analysis, "P1");
    EXPECT_EQ(first.maxPoints, 2.0);
    EXPECT_NEAR(*first.facility, (2 + 1 + 2 + 0) / 4.0 / 2, 1e-12);
    EXPECT_FALSE(first.discrimination); // fewer than 10 attempts
    const ItemFigures& second = item(analysis, "P2");
    EXPECT_EQ(second.drawn, 4);
    EXPECT_EQ(second.answered, 3);
    EXPECT_NEAR(second.meanPoints, 2 / 4.0, 1e-12); // the open one counts 0
    EXPECT_EQ(second.meanSeconds, 30);              // over the answered ones
    const ItemFigures& third = item(analysis, "P3");
    EXPECT_EQ(third.answered, 4); // "x" is an answer worth 0
    EXPECT_EQ(third.maxPoints, 1.0);

    // Item variances (population): P1 scores 2,1,2,0 mean 1,25: (.5625+.0625+.5625+1.5625)/4
    // = .6875; P2 and P3 .25 each. Totals 4,2,3,0 mean 2,25: (3.0625+.0625+.5625+5.0625)/4
    // = 2.1875.
    const TestFigures& test = analysis.test;
    EXPECT_EQ(test.method, ReliabilityMethod::CronbachAlpha);
    ASSERT_TRUE(test.reliability);
    EXPECT_NEAR(*test.reliability, 3.0 / 2 * (1 - (0.6875 + 0.25 + 0.25) / 2.1875), 1e-12);
    EXPECT_NEAR(*test.meanScore, 2.25, 1e-12);
    EXPECT_NEAR(*test.medianScore, 2.5, 1e-12);
    EXPECT_NEAR(*test.standardDeviation, std::sqrt(2.1875), 1e-12);
    EXPECT_EQ(itemCells(first),
              (QStringList{"P1", "Вопрос P1", "4", "4", "1,25", "2", "0,62", "—", "0:00:30", ""}));
    EXPECT_EQ(testFigureLines(test),
              (QStringList{"Попыток: 4", "Средний балл: 2,25", "Медиана: 2,5",
                           "Стандартное отклонение: 1,48", "Надёжность (альфа Кронбаха): 0,69"}));

    // Attempts of differing lengths have no item-by-item reliability.
    QList<AttemptItems> uneven = attempts;
    uneven.append(attempt("B4", "1", {block("P1", "1", "2"), block("P2", "0")}));
    EXPECT_FALSE(analyseItems(uneven).test.reliability);
    // Scores that do not differ neither.
    EXPECT_FALSE(analyseItems({attempts[0], attempts[0]}).test.reliability);
}

// Variants drawn at random for a position: one row per VariantId, each with the
// discrimination of the attempts that drew it.
TEST(ItemAnalysis, VariantsOfAPositionAreRowsOfTheirOwn)
{
    QList<AttemptItems> attempts;
    for (int a = 0; a < 11; ++a) {
        const QString first = a == 5 ? "B" : "A";
        const QString points = a < 6 ? "1" : "0";
        attempts.append(attempt(QStringLiteral("F%1").arg(a), QString(),
                                {block(first, points), block("C", a % 2 ? "1" : "0")}));
    }
    const ItemAnalysis analysis = analyseItems(attempts);
    ASSERT_EQ(analysis.items.size(), 3);
    EXPECT_EQ(analysis.items[0].variantId, "A");
    EXPECT_EQ(analysis.items[1].variantId, "B");
    EXPECT_EQ(analysis.items[2].variantId, "C");
    EXPECT_EQ(analysis.items[0].drawn, 10);
    EXPECT_EQ(analysis.items[1].drawn, 1);
    EXPECT_TRUE(analysis.items[0].discrimination);
    EXPECT_FALSE(analysis.items[1].discrimination);
    EXPECT_TRUE(analysis.items[2].discrimination);
    // Without stored scores the sum of the positions ranks the attempts: the upper three that
    // drew A are F1, F3 (2 points) and F0 (1, first of its equals), all right on A; the lower
    // three F6, F8, F10 (0 points) all wrong.
    EXPECT_NEAR(*analysis.items[0].discrimination, 1.0, 1e-12);
    EXPECT_EQ(analysis.test.attempts, 11);
}

TEST(ItemAnalysis, MarksQuestionsByTheFiguresAsShown)
{
    struct Case
    {
        std::optional<double> facility;
        std::optional<double> discrimination;
        const char* reasons;
    };
    const Case cases[] = {
        {0.5, 0.5, ""},
        {0.194, 0.5, "трудный"},
        {0.199, 0.5, ""}, // shown as 0,2
        {0.91, 0.5, "лёгкий"},
        {0.9, 0.5, ""},
        {0.5, 0.19, "слабо различает"},
        {0.5, -0.4, "слабо различает"},
        {0.5, std::nullopt, ""},
        {std::nullopt, std::nullopt, ""},
        {0.1, 0.0, "трудный, слабо различает"},
    };
    for (const Case& c : cases) {
        ItemFigures figures;
        figures.facility = c.facility;
        figures.discrimination = c.discrimination;
        SCOPED_TRACE(c.reasons);
        EXPECT_EQ(figures.flagReasons().join(", "), QString::fromUtf8(c.reasons));
        EXPECT_EQ(figures.flagged(), *c.reasons != '\0');
        EXPECT_EQ(itemCells(figures)[kItemFlag], QString::fromUtf8(c.reasons));
    }
}

TEST(ItemAnalysis, NoAttemptsGiveNoFigures)
{
    const ItemAnalysis analysis = analyseItems({});
    EXPECT_TRUE(analysis.items.isEmpty());
    EXPECT_EQ(analysis.test.attempts, 0);
    EXPECT_FALSE(analysis.test.meanScore);
    EXPECT_FALSE(analysis.test.reliability);
    EXPECT_EQ(testFigureLines(analysis.test)[1], "Средний балл: —");
}

TEST(ItemAnalysis, OnlyClosedAttemptsOfExactlyTheTitleAreAnalysed)
{
    QList<ResultRow> rows(4);
    rows[0].testTitle = "Физика";
    rows[1].testTitle = "Физика";
    rows[1].open = true;
    rows[2].testTitle = "физика";
    rows[3].testTitle = "Физика";
    rows[3].fileName = "last";
    const QList<ResultRow> chosen = rowsOfTest(rows, "Физика");
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen[1].fileName, "last");

    // The browser analyses the filter's test, or else the test of the record shown.
    EXPECT_EQ(analysedTestTitle("Физика", "Химия"), "Физика");
    EXPECT_EQ(analysedTestTitle("все тесты", "Химия"), "Химия");
    EXPECT_EQ(analysedTestTitle(kAllTests, ""), "");
}

TEST(ItemAnalysis, CsvTablesLeaveFiguresThatCannotBeComputedEmpty)
{
    const ItemAnalysis analysis =
        analyseItems({attempt("B0", "2,5", {block("Q1", "2,5", "5", "0:01:05")}),
                      attempt("B1", "0", {block("Q1", "", "5", "")})});
    EXPECT_EQ(QString::fromUtf8(tablesCsv(itemAnalysisTables(analysis))),
              "variant_id,question,drawn,answered,mean_points,max_points,facility,discrimination,"
              "mean_time,flag\r\n"
              "Q1,Вопрос Q1,2,1,\"1,25\",5,\"0,25\",,0:01:05,\r\n"
              "\r\n"
              "figure,value\r\n"
              "attempts,2\r\n"
              "mean_score,\"1,25\"\r\n"
              "median_score,\"1,25\"\r\n"
              "standard_deviation,\"1,25\"\r\n"
              "reliability,\r\n"
              "reliability_method,Cronbach's alpha\r\n");
}

TEST(AttemptItemsCache, ReadsAFileAgainOnlyWhenItsRowChanged)
{
    TempFolder folder;
    const QString results = folder.makeFolder("RESULT/");
    fixtures::ResultFixture first;
    first.blocks = {fixtures::questionBlock("Первый", "1"), fixtures::questionBlock("Второй", "0")};
    folder.writeEncoded("RESULT/10000001.000", first.lines());
    fixtures::ResultFixture second = first;
    second.points = "1";
    folder.writeEncoded("RESULT/10000002.000", second.lines());
    const QDateTime now(QDate(2024, 3, 5), QTime(12, 0, 0));
    auto rows = [&] { return LoadResultList(results, ResultFilter(), now).rows; };

    AttemptItemsCache cache;
    AttemptItemsLoad load = cache.attemptsOf(results, rows());
    EXPECT_EQ(cache.filesReadLastTime(), 2);
    ASSERT_EQ(load.attempts.size(), 2);
    EXPECT_EQ(load.attempts[0].positions.size(), 2);
    EXPECT_EQ(load.attempts[1].score, 1.0);

    load = cache.attemptsOf(results, rows());
    EXPECT_EQ(cache.filesReadLastTime(), 0);
    ASSERT_EQ(load.attempts.size(), 2);
    EXPECT_EQ(load.attempts[0].positions[1].question, "Второй");

    second.writtenAt = "05.03.2024 10:05:00";
    second.blocks[1][2] = "1";
    folder.writeEncoded("RESULT/10000002.000", second.lines());
    load = cache.attemptsOf(results, rows());
    EXPECT_EQ(cache.filesReadLastTime(), 1);
    EXPECT_EQ(load.attempts[1].positions[1].points, 1.0);

    // A file gone between the pass and the analysis is skipped and named.
    const QList<ResultRow> listed = rows();
    QFile::remove(folder.file("RESULT/10000001.000"));
    AttemptItemsCache fresh;
    load = fresh.attemptsOf(results, listed);
    ASSERT_EQ(load.skipped.size(), 1);
    EXPECT_EQ(load.skipped[0].fileName, "10000001.000");
    EXPECT_EQ(load.attempts.size(), 1);
}

TEST(ItemAnalysis, GarbledHugeNumbersGiveNoFigureInsteadOfAWrongOne)
{
    QList<AttemptItems> attempts;
    for (int a = 0; a < 10; ++a)
        attempts.append(attempt(QStringLiteral("G%1").arg(a), "9E307",
                                {block("Q1", "9E307", "1"), block("Q2", "1", "1E-300")}));
    const ItemAnalysis analysis = analyseItems(attempts);
    ASSERT_EQ(analysis.items.size(), 2);
    EXPECT_FALSE(analysis.items[0].facility); // the sum of the points overflows
    EXPECT_FALSE(analysis.items[1].facility); // 1 ÷ 1E-300 is no facility
    EXPECT_FALSE(analysis.items[1].discrimination);
    EXPECT_FALSE(analysis.test.meanScore);
    EXPECT_FALSE(analysis.test.standardDeviation);
    EXPECT_FALSE(analysis.test.reliability);
    const QStringList cells = itemCells(analysis.items[1]);
    EXPECT_EQ(cells[kItemFacility], "—");
    EXPECT_EQ(cells[kItemDiscrimination], "—");
    EXPECT_EQ(hundredths(1e300), hundredths(1e13)); // never beyond a whole number's range
}
