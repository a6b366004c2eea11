// Item analysis of one test: figures checked against values worked out by hand.

#include "stats/core/attempt_items_cache.h"
#include "stats/core/item_analysis.h"
#include "stats/core/item_analysis_table.h"
#include "tests/stats/result_fixture.h"
#include "tests/support/temp_folder.h"

#include "common/core/formats.h"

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

// Ten attempts of four one-point questions. Ranked by score each group weighs
// 27 % of 10 = 2,7 attempts: the upper one A0 (4 points) and A1, A2 (3 points,
// 0,85 each of the 1,7 left); the lower one A9 (0) and A7, A8 (1, 0,85 each).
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
        double itemRest;       // Sxy ÷ √(Sxx · Syy) of the points and the rest of the score
        bool flagged;          // by an item-rest correlation below 0,2
    };
    // Item-rest: Q1 points 1,1,1,1,1,0,1,1,0,0 against the rest 3,2,2,1,1,2,1,0,1,0: Sxx 2,1,
    // Syy 8,1, Sxy 0,9. Q2 1,1,1,0,1,1,0,0,0,0 against 3,2,2,2,1,1,2,1,1,0: 2,5, 6,5, 1,5.
    // Q3 1,1,0,1,0,1,0,0,0,0 against 3,2,3,1,2,1,2,1,1,0: 2,4, 8,4, 0,6. Q4
    // 1,0,1,0,0,0,1,0,1,0 against 3,3,2,2,2,2,1,1,0,0: 2,4, 10,4, −0,4.
    const Expected expected[] = {
        {"Q1", 7.0 / 10, (1 + 0.85 + 0.85) / 2.7 - 0.85 / 2.7, 0.9 / std::sqrt(2.1 * 8.1), false},
        {"Q2", 5.0 / 10, 2.7 / 2.7 - 0.0 / 2.7, 1.5 / std::sqrt(2.5 * 6.5), false},
        {"Q3", 4.0 / 10, (1 + 0.85) / 2.7 - 0.0 / 2.7, 0.6 / std::sqrt(2.4 * 8.4), true},
        {"Q4", 4.0 / 10, (1 + 0.85) / 2.7 - 0.85 / 2.7, -0.4 / std::sqrt(2.4 * 10.4), true},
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
        ASSERT_TRUE(figures.itemRest);
        EXPECT_NEAR(*figures.itemRest, e.itemRest, 1e-12);
        EXPECT_EQ(figures.flagged(), e.flagged);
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
    EXPECT_EQ(itemCells(first), (QStringList{"P1", "Вопрос P1", "4", "4", "1,25", "2", "0,62", "—",
                                             "—", "0:00:30", ""}));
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
    // Without stored scores the sum of the positions ranks the attempts. Of the ten that drew
    // A the upper 2,7 are F1, F3 (2 points, right on A) and the five with 1 point sharing
    // the 0,7 left (0,14 each; F0, F2, F4 right, F7, F9 wrong); the lower 2,7 are F6, F8, F10
    // (0 points, 0,9 each, all wrong).
    EXPECT_NEAR(*analysis.items[0].discrimination, (2 + 3 * 0.14) / 2.7, 1e-12);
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
    EXPECT_EQ(QString::fromUtf8(tablesCsv(itemAnalysisTables(analysis, "Физика"))),
              "test\r\n"
              "Физика\r\n"
              "\r\n"
              "variant_id,question,drawn,answered,mean_points,max_points,facility,discrimination,"
              "item_rest,mean_time,flag\r\n"
              "Q1,Вопрос Q1,2,1,\"1,25\",5,\"0,25\",,,0:01:05,\r\n"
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

namespace {

// Ten attempts of Q1 (1 point) and Q2 (4 points), scores 5, 4, 4, 4, 3, 3, 2, 1, 1, 1:
// {file, Q1, Q2}. 27 % of 10 attempts is 2,7, so the upper group is the 5 (weight 1) and
// the three 4s sharing the 1,7 left (1,7/3 each); the lower group is the three 1s sharing
// 2,7 (0,9 each).
struct TiedAttempt
{
    const char* file;
    const char* q1;
    const char* q2;
};
const TiedAttempt kTiedAttempts[] = {
    {"T0", "1", "4"}, // 5
    {"T1", "1", "3"}, // 4
    {"T2", "0", "4"}, // 4
    {"T3", "0", "4"}, // 4
    {"T4", "1", "2"}, // 3
    {"T5", "0", "3"}, // 3
    {"T6", "1", "1"}, // 2
    {"T7", "1", "0"}, // 1
    {"T8", "0", "1"}, // 1
    {"T9", "0", "1"}, // 1
};

fixtures::ResultFixture tiedFixture(const TiedAttempt& tied)
{
    fixtures::ResultFixture fixture;
    fixture.title = "Связи";
    fixture.points = formatGeneral(parseDecimal(QString::fromLatin1(tied.q1)).value() +
                                   parseDecimal(QString::fromLatin1(tied.q2)).value());
    fixture.maxPoints = "5";
    fixture.blocks = {{"Q1", "Первый", tied.q1, "1", "0:00:10"},
                      {"Q2", "Второй", tied.q2, "4", "0:00:10"}};
    return fixture;
}

// The analysis of the tied attempts written as result files, the i-th under `names[i]`.
ItemAnalysis analyseTiedFiles(const QStringList& names)
{
    TempFolder folder;
    const QString results = folder.makeFolder("RESULT/");
    for (int i = 0; i < names.size(); ++i)
        folder.writeEncoded("RESULT/" + names[i], tiedFixture(kTiedAttempts[i]).lines());
    const QDateTime now(QDate(2024, 3, 5), QTime(12, 0, 0));
    const QList<ResultRow> rows =
        rowsOfTest(LoadResultList(results, ResultFilter(), now).rows, "Связи");
    EXPECT_EQ(rows.size(), names.size());
    return analyseItems(attemptItemsOf(readRowBlocks(results, rows).rows));
}

} // namespace

TEST(ItemAnalysis, GroupsShareTheAttemptsTiedAtTheirEdge)
{
    struct Case
    {
        const char* name;
        std::vector<double> ranked;
        std::vector<double> upper;
        std::vector<double> lower;
    };
    const double third = 1.7 / 3;
    const Case cases[] = {
        {"a run of three across each edge",
         {5, 4, 4, 4, 3, 3, 2, 1, 1, 1},
         {1, third, third, third, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 0, 0.9, 0.9, 0.9}},
        {"no ties: the attempt at the edge weighs the 0,7 left",
         {9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
         {1, 1, 0.7, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 0, 0.7, 1, 1}},
        {"all equal: every attempt weighs 27 % in both groups",
         {3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
         std::vector<double>(10, 0.27),
         std::vector<double>(10, 0.27)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GroupWeights weights = groupWeights(c.ranked, 0.27);
        ASSERT_EQ(weights.upper.size(), c.ranked.size());
        ASSERT_EQ(weights.lower.size(), c.ranked.size());
        double upper = 0;
        double lower = 0;
        for (size_t i = 0; i < c.ranked.size(); ++i) {
            EXPECT_NEAR(weights.upper[i], c.upper[i], 1e-12) << i;
            EXPECT_NEAR(weights.lower[i], c.lower[i], 1e-12) << i;
            upper += weights.upper[i];
            lower += weights.lower[i];
        }
        EXPECT_NEAR(upper, 2.7, 1e-12);
        EXPECT_NEAR(lower, 2.7, 1e-12);
    }
    // 27 % of 100 attempts is exactly 27 of them.
    std::vector<double> hundred(100);
    for (int i = 0; i < 100; ++i)
        hundred[static_cast<size_t>(i)] = 100 - i;
    const GroupWeights weights = groupWeights(hundred, 0.27);
    EXPECT_EQ(weights.upper[26], 1.0);
    EXPECT_EQ(weights.upper[27], 0.0);
}

TEST(ItemAnalysis, DiscriminationAndItemRestDependOnTheScoresNotOnTheFileNames)
{
    const QStringList names = {"10000001.000", "10000002.000", "10000003.000", "10000004.000",
                               "10000005.000", "10000006.000", "10000007.000", "10000008.000",
                               "10000009.000", "10000010.000"};
    // The same attempts under other names: the three 4s and the three 1s listed in another
    // order, which used to decide which of them fell into a group.
    const QStringList shuffled = {"10000010.000", "10000003.000", "10000002.000", "10000001.000",
                                  "10000009.000", "10000008.000", "10000007.000", "10000004.000",
                                  "10000006.000", "10000005.000"};
    const ItemAnalysis analysis = analyseTiedFiles(names);
    const ItemAnalysis other = analyseTiedFiles(shuffled);
    ASSERT_EQ(analysis.items.size(), 2);
    ASSERT_EQ(other.items.size(), 2);

    // Q1 upper: (1·1 + 1,7/3 · (1 + 0 + 0)) ÷ 2,7 = 47/81; lower: 0,9 · (1 + 0 + 0) ÷ 2,7 = 27/81.
    // Q2 upper: (4·1 + 1,7/3 · (3 + 4 + 4)) ÷ (2,7 · 4) = 307/324; lower: 0,9 · (0 + 1 + 1) ÷ 10,8
    // = 54/324.
    const double discrimination[] = {20.0 / 81, 253.0 / 324};
    // Item-rest of Q1: its points 1,1,0,0,1,0,1,1,0,0 (mean 0,5, Sxx 2,5) against Q2's
    // 4,3,4,4,2,3,1,0,1,1 (mean 2,3, Syy 20,1); Sxy = 0,5 · (1,7 + 0,7 − 0,3 − 1,3 − 2,3) − 0,5
    // · (1,7 + 1,7 + 0,7 − 1,3 − 1,3) = −1,5; r = −1,5 ÷ √(2,5 · 20,1). With two questions the
    // rest of each is the other one, so Q2 has the same r.
    const double itemRest = -1.5 / std::sqrt(2.5 * 20.1);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        for (const ItemAnalysis* each : {&analysis, &other}) {
            const ItemFigures& figures = each->items[i];
            ASSERT_TRUE(figures.discrimination);
            EXPECT_NEAR(*figures.discrimination, discrimination[i], 1e-12);
            ASSERT_TRUE(figures.itemRest);
            EXPECT_NEAR(*figures.itemRest, itemRest, 1e-12);
        }
    }
    EXPECT_EQ(tablesCsv(itemAnalysisTables(analysis, "Связи")),
              tablesCsv(itemAnalysisTables(other, "Связи")));
    // Q1 separates the groups (0,25) but its points go against the rest (−0,21): it is marked.
    EXPECT_EQ(analysis.items[0].flagReasons(), QStringList{"слабо различает"});
    const QStringList cells = itemCells(analysis.items[0]);
    EXPECT_EQ(cells[kItemDiscrimination], "0,25");
    EXPECT_EQ(cells[kItemItemRest], "-0,21");
    const QStringList exported = itemCells(analysis.items[0], QString(), kExportedDecimals);
    EXPECT_EQ(exported[kItemDiscrimination], "0,2469"); // 20/81 = 0,24691…
    EXPECT_EQ(exported[kItemItemRest], "-0,2116");      // −0,21160…
}

TEST(ItemAnalysis, ItemRestIsNoFigureWithoutVariationOrEnoughAttempts)
{
    QList<AttemptItems> attempts;
    for (int a = 0; a < 10; ++a)
        attempts.append(attempt(QStringLiteral("R%1").arg(a), QString(),
                                {block("Every", "1"), block("Varies", a % 3 ? "1" : "0")}));
    const ItemAnalysis analysis = analyseItems(attempts);
    EXPECT_FALSE(item(analysis, "Every").itemRest); // its points never vary
    EXPECT_EQ(itemCells(item(analysis, "Every"))[kItemItemRest], "—");
    EXPECT_FALSE(item(analysis, "Varies").itemRest); // nor does the rest of the attempt
    attempts[0].score += 3;                          // now the rest varies
    EXPECT_TRUE(item(analyseItems(attempts), "Varies").itemRest);
    attempts.removeLast();
    EXPECT_FALSE(item(analyseItems(attempts), "Varies").itemRest); // 9 attempts
}

// Answers worth part of a question's maximum make the reliability Cronbach's alpha, even
// when every maximum is 1; answers of 0 or the maximum keep KR-20, whatever the maximum.
TEST(ItemAnalysis, Kr20OnlyForAnswersWorthNothingOrTheMaximum)
{
    // Points (max 1) of I1: 1; 1; 0; 1, of I2: 1; 0; 0,5; 1, of I3: 0,5; 0; 0; 1. Population
    // variances 0,1875; 0,171875; 0,171875 (Σ 0,53125); totals 2,5; 1; 0,5; 3 (mean 1,75,
    // variance 1,0625).
    // alpha = 3/2 · (1 − 0,53125 ÷ 1,0625) = 0,75. KR-20's p(1 − p) would give Σ 0,65625 and
    // 0,5735.
    const QList<AttemptItems> partial = {
        attempt("H0", "2,5", {block("I1", "1"), block("I2", "1"), block("I3", "0,5")}),
        attempt("H1", "1", {block("I1", "1"), block("I2", "0"), block("I3", "0")}),
        attempt("H2", "0,5", {block("I1", "0"), block("I2", "0,5"), block("I3", "0")}),
        attempt("H3", "3", {block("I1", "1"), block("I2", "1"), block("I3", "1")}),
    };
    const TestFigures alpha = analyseItems(partial).test;
    EXPECT_EQ(alpha.method, ReliabilityMethod::CronbachAlpha);
    ASSERT_TRUE(alpha.reliability);
    EXPECT_NEAR(*alpha.reliability, 0.75, 1e-12);
    EXPECT_EQ(testFigureLines(alpha).last(), "Надёжность (альфа Кронбаха): 0,75");

    // Questions worth 2 answered with 0 or 2: KR-20, the same as for 0 or 1.
    QList<AttemptItems> whole;
    const int points[4][3] = {{2, 2, 0}, {2, 0, 0}, {0, 2, 0}, {2, 2, 2}};
    for (int a = 0; a < 4; ++a) {
        QList<QuestionBlock> blocks;
        for (int q = 0; q < 3; ++q)
            blocks.append(block(QStringLiteral("W%1").arg(q), QString::number(points[a][q]), "2"));
        whole.append(attempt(QStringLiteral("W%1").arg(a), QString(), blocks));
    }
    const TestFigures kr20 = analyseItems(whole).test;
    EXPECT_EQ(kr20.method, ReliabilityMethod::KuderRichardson20);
    // p = 0,75, 0,75, 0,25: Σ 4·p(1 − p) = 3 · 0,75 = 2,25; totals 4, 2, 2, 6 (mean 3,5,
    // variance 11/4): 3/2 · (1 − 2,25 ÷ 2,75) = 3/11.
    ASSERT_TRUE(kr20.reliability);
    EXPECT_NEAR(*kr20.reliability, 3.0 / 11, 1e-12);
}
