// The detail of one result: summary lines with percentages and the question grid.

#include "stats/core/result_detail.h"
#include "tests/stats/result_fixture.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace examora;
using namespace examora::stats;
using examora::stats::fixtures::questionBlock;
using examora::stats::fixtures::ResultFixture;

namespace {

// Records a non-fatal failure when the detail cannot be built and returns an empty detail, so the
// calling test goes on to report its own mismatches.
ResultDetail detailOf(const ResultFixture& fixture)
{
    const Result<ResultDetail> detail = buildResultDetail(ResultRecord{fixture.lines()});
    EXPECT_TRUE(detail) << detail.reason().toStdString();
    return detail ? *detail : ResultDetail();
}

} // namespace

TEST(ResultDetail, SummaryLinesWithPercentagesRoundedHalfToEven)
{
    const ResultDetail detail = detailOf(ResultFixture());
    // 7 of 10 gives 70%; 12,5 of 20 is 62.5, rounded half to even to 62; 12 of 30 minutes gives
    // 40%.
    EXPECT_EQ(detail.answeredLine, "Получены ответы на 7 вопросов из 10 (70%)");
    EXPECT_EQ(detail.pointsLine, "Заработано 12,5 балла из 20 (62%)");
    EXPECT_EQ(detail.timeLine, "Затрачено времени: 0:12:00 из 0:30:00 (40%)");
    EXPECT_EQ(detail.nameText, "Сидоров Пётр (ИТ-11)");
    EXPECT_EQ(detail.testText, "Демонстрационный тест");
    EXPECT_EQ(detail.hint, "Запись от 05.03.2024 10:00:00");

    struct Case
    {
        const char* answered;
        const char* questions;
        const char* expected;
    };
    // 1 of 8 is 12.5, rounded to 12; 3 of 8 is 37.5, rounded to 38; 0 of 0 and the fractional 1,5
    // show no percentage, and the noun follows the count.
    const Case cases[] = {
        {"1", "8", "Получены ответы на 1 вопрос из 8 (12%)"},
        {"3", "8", "Получены ответы на 3 вопроса из 8 (38%)"},
        {"0", "0", "Получены ответы на 0 вопросов из 0"},
        {"1,5", "3", "Получены ответы на 1,5 вопроса из 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        ResultFixture fixture;
        fixture.answered = c.answered;
        fixture.questions = c.questions;
        EXPECT_EQ(detailOf(fixture).answeredLine, QString::fromUtf8(c.expected));
    }
}

TEST(ResultDetail, LinesThatDoNotConvertLoseOnlyTheirPercentage)
{
    ResultFixture fixture;
    // A point as decimal separator does not convert, so the line keeps the text as written without
    // a percentage; "НЕТ" for both times replaces the whole time line, and an empty group drops
    // the parentheses.
    fixture.points = "12.5"; // a point instead of the comma
    fixture.spent = "НЕТ";
    fixture.limit = "НЕТ";
    fixture.group = "";
    const ResultDetail detail = detailOf(fixture);
    EXPECT_EQ(detail.answeredLine, "Получены ответы на 7 вопросов из 10 (70%)");
    EXPECT_EQ(detail.pointsLine, "Заработано 12.5 балла из 20");
    EXPECT_EQ(detail.timeLine, "Время не контролировалось");
    EXPECT_EQ(detail.nameText, "Сидоров Пётр");

    // A percentage beyond any whole number (a garbled file) does not convert either.
    ResultFixture huge;
    huge.points = "1E20";
    huge.maxPoints = "1";
    EXPECT_EQ(detailOf(huge).pointsLine, "Заработано 1E20 баллов из 1");
    huge.points = "1E300";
    huge.maxPoints = "1E-300";
    EXPECT_EQ(detailOf(huge).pointsLine, "Заработано 1E300 баллов из 1E-300");
}

TEST(ResultDetail, QuestionRowsFollowTheStoredBlocks)
{
    ResultFixture fixture;
    // The default fixture has no question blocks, so the grid is empty.
    EXPECT_TRUE(detailOf(fixture).questions.isEmpty()); // line 12 is 0

    fixture.blocks = {questionBlock("Сколько будет 2+2?", "1", "1", "0:00:20"),
                      questionBlock("Столица Франции?", "", "2", "")};
    QList<DetailQuestionRow> rows = detailOf(fixture).questions;
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].question, "Сколько будет 2+2?");
    EXPECT_EQ(rows[0].points, "1");
    EXPECT_EQ(rows[0].maxPoints, "1");
    EXPECT_EQ(rows[0].time, "0:00:20");
    EXPECT_EQ(rows[1].points, "");
    EXPECT_EQ(rows[1].maxPoints, "2");

    // A file cut inside the second block shows what it holds and stops.
    fixture.keepLines = 13 + 5 + 3;
    rows = detailOf(fixture).questions;
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].question, "Столица Франции?");
    EXPECT_EQ(rows[1].points, "");
    EXPECT_EQ(rows[1].maxPoints, "");

    // A count that is no number, or larger than the file, fills nothing beyond the file.
    fixture.keepLines = -1;
    ResultRecord record{fixture.lines()};
    record.lines[kLineBlockCount] = "два";
    const Result<ResultDetail> noNumber = buildResultDetail(record);
    ASSERT_TRUE(noNumber) << noNumber.reason().toStdString();
    EXPECT_TRUE(noNumber->questions.isEmpty());
    // A count of 2000000000 still yields only the two rows the file actually holds.
    record.lines[kLineBlockCount] = "2000000000";
    const Result<ResultDetail> tooLarge = buildResultDetail(record);
    ASSERT_TRUE(tooLarge) << tooLarge.reason().toStdString();
    EXPECT_EQ(tooLarge->questions.size(), 2);
}

TEST(ResultDetail, FileThatCannotBeShownGivesAnError)
{
    TempFolder folder;
    ResultFixture fixture;
    // With only 11 lines, the record is too short to be shown.
    fixture.keepLines = 11; // no line 11
    folder.writeEncoded("short.000", fixture.lines());
    folder.write("bad.000", "x\r\n");
    struct Case
    {
        const char* file;
        const char* errorPart;
    };
    // A short record, a first line that is not an integer and a missing file each fail, the last
    // with a reason that names the file.
    const Case cases[] = {
        {"short.000", "запись неполна"},
        {"bad.000", "первая строка не является целым числом"},
        {"missing.000", "missing.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Result<ResultDetail> read = readResultDetail(folder.file(c.file));
        EXPECT_FALSE(read.ok());
        EXPECT_TRUE(read.reason().contains(QString::fromUtf8(c.errorPart)))
            << read.reason().toStdString();
    }
    // Restoring the full fixture shows that a complete file reads without error.
    fixture.keepLines = -1;
    folder.writeEncoded("good.000", fixture.lines());
    EXPECT_TRUE(readResultDetail(folder.file("good.000")).ok());
}
