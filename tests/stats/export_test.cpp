// The results list as CSV, in the standard and the spreadsheet form.

#include "stats/core/result_csv.h"
#include "tests/stats/result_fixture.h"

#include <gtest/gtest.h>

using namespace examora::stats;
using examora::stats::fixtures::ResultFixture;
using examora::stats::fixtures::storedRow;

// The cases show the standard form quotes a field only when it holds a comma, a double quote or a
// line break, and doubles each quote inside it. Plain and empty text pass unchanged. "12,5" is
// quoted because its decimal comma would otherwise end the field.
TEST(ResultCsv, QuotesOnlyFieldsThatNeedIt)
{
    struct Case
    {
        const char* value;
        const char* expected;
    };
    const Case cases[] = {
        {"Иванов", "Иванов"},
        {"", ""},
        {"Иванов, Иван", "\"Иванов, Иван\""},
        {"Тест \"Физика\"", "\"Тест \"\"Физика\"\"\""},
        {"две\r\nстроки", "\"две\r\nстроки\""},
        {"12,5", "\"12,5\""},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE puts the input of the failing case into the failure message.
        SCOPED_TRACE(c.value);
        EXPECT_EQ(csvField(QString::fromUtf8(c.value)), QString::fromUtf8(c.expected));
    }
}

// The group "ИТ-11", the time limit "0:30:00" and the write moment are not set here, so the
// expected row shows the fixture's own values. The open state is written as "идёт". Every line,
// the last one included, ends in "\r\n".
TEST(ResultCsv, HeaderRowThenOneRecordPerRowInUtf8)
{
    ResultFixture record;
    record.state = kStateOpen;
    record.name = "Сидоров, Пётр \"Петя\"";
    record.title = "Физика";
    record.answered = "3";
    record.questions = "4";
    record.points = "2,5";
    record.maxPoints = "4";
    record.spent = "0:15:00";
    ResultRow row = storedRow(record, "10000003.000");
    // The ratios are set on the row after storedRow. The expected row shows them written as given,
    // and quoted only for their commas.
    row.answeredRatio = "0,75";
    row.timeRatio = "0,5";
    const QByteArray csv = resultsCsv({row});
    EXPECT_EQ(QString::fromUtf8(csv),
              "file,state,name,group,test,answered,questions,points,max_points,time_spent,"
              "time_limit,written_at,answered_ratio,time_ratio\r\n"
              "10000003.000,идёт,\"Сидоров, Пётр \"\"Петя\"\"\",ИТ-11,Физика,3,4,\"2,5\",4,0:15:00,"
              "0:30:00,05.03.2024 10:00:00,\"0,75\",\"0,5\"\r\n");
    // An empty list still gives the header row.
    EXPECT_EQ(resultsCsv({}), "file,state,name,group,test,answered,questions,points,max_points,"
                              "time_spent,time_limit,written_at,answered_ratio,time_ratio\r\n");
}

// With ";" between fields, a comma needs no quotes. Text that starts with =, +, -, @, a tab or a
// carriage return gets a leading apostrophe, even behind a space or a no-break space. Quoting is
// applied after the apostrophe, as the HYPERLINK and "\rx" cases show. A cell marked as a number
// keeps its minus only when the whole text reads as a number. "-1+2", "-1," and "=1" are still
// defused.
TEST(ResultCsv, SpreadsheetFieldsDefuseFormulasButKeepNumbers)
{
    struct Case
    {
        const char* value;
        bool number;
        const char* expected;
    };
    const Case cases[] = {
        {"Иванов", false, "Иванов"},
        {"", false, ""},
        {"12,5", false, "12,5"}, // a comma needs no quotes with ";" between fields
        {"Иванов; Иван", false, "\"Иванов; Иван\""},
        {"=HYPERLINK(\"http://x.example\";\"ok\")", false,
         "\"'=HYPERLINK(\"\"http://x.example\"\";\"\"ok\"\")\""},
        {"+79001234567", false, "'+79001234567"},
        {"-", false, "'-"},
        {"@SUM(A1)", false, "'@SUM(A1)"},
        {"\tx", false, "'\tx"},
        {"\rx", false, "\"'\rx\""},
        {" =1", false, "' =1"},
        {"\u00A0=1+1", false, "'\u00A0=1+1"}, // behind a no-break space
        {"-12,5", true, "-12,5"},
        {"7", true, "7"},
        {"-1+2", true, "'-1+2"},
        {"-1,", true, "'-1,"},
        {"=1", true, "'=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(csvField(CsvCell{QString::fromUtf8(c.value), c.number}, CsvForm::Spreadsheet),
                  QString::fromUtf8(c.expected));
    }
}

// The spreadsheet output starts with the UTF-8 byte order mark EF BB BF. The empty group becomes
// nothing between two semicolons. The points "-2,5" stay as they are, as a number, while the title
// "-Физика" is defused. The untimed texts in the time columns pass through. A fixture with no
// state set shows "завершена".
TEST(ResultCsv, SpreadsheetFormHasByteOrderMarkAndSemicolons)
{
    ResultFixture record;
    record.name = "=HYPERLINK(\"http://x.example\")";
    record.group = "";
    record.title = "-Физика";
    record.answered = "3";
    record.questions = "4";
    record.points = "-2,5";
    record.maxPoints = "4";
    record.spent = "НЕ КОНТРОЛИРУЕТСЯ";
    record.limit = "НЕТ";
    ResultRow row = storedRow(record, "10000003.000");
    row.answeredRatio = "0,75";
    row.timeRatio = "0";
    EXPECT_EQ(resultsCsv({row}, CsvForm::Spreadsheet),
              QByteArray("\xEF\xBB\xBF"
                         "file;state;name;group;test;answered;questions;points;max_points;"
                         "time_spent;time_limit;written_at;answered_ratio;time_ratio\r\n"
                         "10000003.000;завершена;\"'=HYPERLINK(\"\"http://x.example\"\")\";;"
                         "'-Физика;3;4;-2,5;4;НЕ КОНТРОЛИРУЕТСЯ;НЕТ;05.03.2024 10:00:00;"
                         "0,75;0\r\n"));
}

TEST(ResultCsv, SpreadsheetTablesKeepNegativeNumbersAndDefuseTexts)
{
    // These are two tables, each with a heading row and its data rows.
    const QList<TextTable> tables = {{{"VariantId", "discrimination"}, {{"=В1", "-0,2"}}},
                                     {{"attempts"}, {{"3"}}}};
    // Tables are written one after another with an empty line between them. The text "=В1" is
    // defused, and the number "-0,2" keeps its minus.
    EXPECT_EQ(tablesCsv(tables, CsvForm::Spreadsheet),
              QByteArray("\xEF\xBB\xBF"
                         "VariantId;discrimination\r\n'=В1;-0,2\r\n\r\nattempts\r\n3\r\n"));
    // The standard form defuses the same texts and keeps the same numbers.
    EXPECT_EQ(tablesCsv(tables), QByteArray("VariantId,discrimination\r\n'=В1,\"-0,2\"\r\n\r\n"
                                            "attempts\r\n3\r\n"));
}

// The standard form defuses the name, group and test columns too, also behind a leading space or
// no-break space.
TEST(ResultCsv, StandardFormDefusesFormulasInTextColumns)
{
    ResultFixture record;
    record.name = " =1+1";
    record.group = "\u00A0@SUM(A1)";
    record.title = "-Физика";
    record.points = "-2,5";
    const ResultRow row = storedRow(record, "10000003.000");
    const QStringList fields =
        QString::fromUtf8(resultsCsv({row})).split(QStringLiteral("\r\n")).value(1).split(u',');
    ASSERT_GE(fields.size(), 8);
    EXPECT_EQ(fields[2], "' =1+1");
    EXPECT_EQ(fields[3], QString::fromUtf8("'\u00A0@SUM(A1)"));
    EXPECT_EQ(fields[4], "'-Физика");
    EXPECT_EQ(fields[7], "\"-2"); // "-2,5" is a number, quoted for its comma only
}

// What the window exports: Russian headings, the state as the list shows it, the
// ratios to the four decimals a spreadsheet needs instead of fifteen digits.
TEST(ResultCsv, ExportedRowsSayTheStateAsShownAndRoundTheRatios)
{
    ResultFixture record;
    record.answered = "1";
    record.questions = "3";
    ResultRow finished = storedRow(record, "1.000");
    // Four decimals turn 0,333333333333333 into 0,3333 and 0,66666666666667 into 0,6667.
    finished.answeredRatio = "0,333333333333333"; // as the list keeps it
    finished.timeRatio = "0,66666666666667";
    ResultRow running = storedRow(record, "2.000");
    running.open = true;
    running.answeredRatio = "1";
    // Rounded to four decimals, 0,00004 is zero, which is written as "0".
    running.timeRatio = "0,00004";
    ResultRow interrupted = running;
    interrupted.fileName = "3.000";
    // This row has both open and interrupted set, and it is written as "прервана", so the
    // interruption decides the state.
    interrupted.interrupted = true;
    // This rounds up to 0,0002.
    interrupted.timeRatio = "0,00016";
    const QStringList lines =
        QString::fromUtf8(resultsCsv({finished, running, interrupted}, CsvForm::Spreadsheet,
                                     CsvHeadings::Russian))
            .split("\r\n");
    // These are the heading line, three rows and the empty text after the final "\r\n".
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "Файл;Состояние;Имя;Группа;Тест;Получено ответов;Число вопросов;"
                        "Баллы;Наибольший балл;Затрачено времени;Лимит времени;Дата записи;"
                        "Доля ответов;Доля времени");
    EXPECT_TRUE(lines[1].startsWith("1.000;завершена;")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith(";0,3333;0,6667")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("2.000;идёт;"));
    EXPECT_TRUE(lines[2].endsWith(";1;0")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith("3.000;прервана;"));
    EXPECT_TRUE(lines[3].endsWith(";1;0,0002")) << lines[3].toStdString();
}
