// The printable report: what it says, and its HTML with every text escaped.

#include "stats/core/results_report.h"
#include "tests/stats/result_fixture.h"

#include <gtest/gtest.h>

using namespace examora::stats;

namespace {

// Checks the printable report built from list rows, the filter and an optional item analysis: its
// heading lines, its results table, its question-analysis section, and the HTML that reportHtml
// makes from them. row makes a stored row for the test titled Физика from a fixture record, open
// or finished, and sets the list's time cell the way the report reads it. The test also checks
// that text taken from records reaches the HTML escaped, and that a marked question row gets the
// highlight colour.
ResultRow row(const QString& name, const QString& group, bool open)
{
    fixtures::ResultFixture record;
    record.title = "Физика";
    record.name = name;
    record.group = group;
    record.state = open ? kStateOpen : QStringLiteral("ЗАКРЫТ");
    ResultRow r = fixtures::storedRow(record);
    // The finished row carries the not-controlled cell, which the report shows as an empty time
    // column; the open row carries 0:12:00.
    r.timeSpent = open ? "0:12:00" : kTimeNotControlledCell;
    return r;
}

} // namespace

TEST(ResultsReport, ListsTheRecordsAndTheAnalysedTest)
{
    ResultFilter filter;
    filter.testChoice = "Физика";
    filter.window = TimeWindow();
    // Zero days and two months make the heading name the window in months only.
    filter.window->setValue(TimeWindowField::Days, 0);
    filter.window->setValue(TimeWindowField::Months, 2);
    const QDateTime now(QDate(2024, 3, 5), QTime(12, 30, 0));
    const QList<ResultRow> rows = {row("Сидоров <Пётр>", "ИТ-11", false), row("Иванов", "", true)};

    ItemAnalysis analysis;
    analysis.test.attempts = 1;
    analysis.items.resize(2);
    analysis.items[0].variantId = "В1";
    // Facility 0.1 is the only marked one, so the marked list is {true, false} and the HTML holds
    // exactly one highlighted row.
    analysis.items[0].facility = 0.1; // marked
    analysis.items[1].variantId = "В2";
    analysis.items[1].facility = 0.5;

    const ResultsReport report = buildResultsReport(rows, filter, now, &analysis, "Физика");
    EXPECT_EQ(report.lines,
              (QStringList{"Отчёт от 05.03.2024 12:30:00",
                           "Тест: Физика; группа: Все подразделения/группы; за 2 мес.",
                           "Всего записей: 2"}));
    ASSERT_EQ(report.sections.size(), 2);
    const ReportTable& results = report.sections[0].table;
    ASSERT_EQ(results.rows.size(), 2);
    // The cells are the name with its group, the title, the score, the answered count, the time
    // (empty for the finished row), the written time and the state word.
    EXPECT_EQ(results.rows[0], (QStringList{"Сидоров <Пётр> (ИТ-11)", "Физика", "12,5 / 20",
                                            "7 из 10", "", "05.03.2024 10:00:00", "завершена"}));
    EXPECT_EQ(results.rows[1][4], "0:12:00");
    EXPECT_EQ(results.rows[1][6], "идёт");

    const ReportSection& questions = report.sections[1];
    EXPECT_EQ(questions.heading, "Анализ вопросов: Физика");
    EXPECT_EQ(questions.lines.first(), "Попыток: 1");
    EXPECT_EQ(questions.table.headers.first(), "Вар.");
    EXPECT_EQ(questions.table.marked, (QList<bool>{true, false}));

    const QString html = reportHtml(report);
    // The angle brackets in the name are escaped, and the raw bracketed text does not appear.
    EXPECT_TRUE(html.contains("Сидоров &lt;Пётр&gt; (ИТ-11)"));
    EXPECT_FALSE(html.contains("<Пётр>"));
    EXPECT_EQ(html.count("<tr bgcolor=\"#fde2cf\">"), 1);

    // Without an analysed test only the list; without a time window "за всё время".
    filter.window.reset();
    // With no analysis only the results section remains; with no window the heading ends in the
    // all-time phrase, and an empty list counts 0.
    const ResultsReport plain = buildResultsReport({}, filter, now, nullptr, QString());
    EXPECT_EQ(plain.sections.size(), 1);
    EXPECT_TRUE(plain.lines[1].endsWith("за всё время"));
    EXPECT_EQ(plain.lines[2], "Всего записей: 0");
}
