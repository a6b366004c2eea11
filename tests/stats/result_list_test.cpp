// Rows of the results list and the loading pass over a ResultsFolder.

#include "common/core/number_list_file.h"
#include "stats/core/result_catalogue.h"
#include "stats/core/result_list.h"
#include "tests/stats/result_fixture.h"
#include "tests/support/temp_folder.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace examora;
using namespace examora::stats;
using examora::stats::fixtures::ResultFixture;

namespace {

// Checks how one result record becomes a list row, and how a pass over a results folder turns its
// files into rows plus reasons for the files it skipped. Tests build records through
// ResultFixture, turn them into rows with buildResultRow, LoadResultList or a ResultCatalogue, and
// compare display cells, attempt states and count lines. Each build, load or refresh call takes
// its clock as an argument, so kNow, noon of one day, fixes which records are recent, which are
// running and which are interrupted. The last test runs two catalogue passes five minutes apart
// and checks each of them against a fresh LoadResultList.
const QDateTime kNow(QDate(2024, 3, 5), QTime(12, 0, 0));

// Every row is built under the same file name, so the file-name cell in the expected lists is
// always 10000003.000; the clock defaults to kNow for tests that do not look at live time.
Result<ResultRow> rowOf(const ResultFixture& fixture, const QDateTime& now = kNow)
{
    return buildResultRow(QStringLiteral("10000003.000"), ResultRecord{fixture.lines()}, now);
}

// A written time one hour before kNow, on the same day, keeps the record inside the default
// ResultFilter's time window; the far older record in the folder test falls outside it.
ResultFixture recentFixture()
{
    ResultFixture fixture;
    fixture.writtenAt = QStringLiteral("05.03.2024 11:00:00");
    return fixture;
}

// Keeps the order the pass returned, so comparisons check the row order as well as the names.
QStringList fileNames(const ResultListing& listing)
{
    QStringList names;
    for (const ResultRow& row : listing.rows)
        names.append(row.fileName);
    return names;
}

} // namespace

TEST(ResultRow, ClosedRecordWithGroup)
{
    ResultFixture fixture;
    fixture.answered = "3";
    fixture.questions = "4";
    // 3 answered of 4 gives the ratio cell 0,75 with a decimal comma; the stored 0:12:00 against
    // the fixture's 0:30:00 limit gives 0,4; the group follows the name in parentheses.
    const auto row = rowOf(fixture);
    ASSERT_TRUE(row) << row.reason().toStdString();
    EXPECT_EQ(row->cells(),
              (QStringList{"Close", "Сидоров Пётр (ИТ-11)", "Демонстрационный тест", "10000003.000",
                           "0,75", "0:12:00", "0,4", "12,5 / 20", "05.03.2024 10:00:00"}));
    // The header list must have one entry per column, kResultColumnCount.
    EXPECT_EQ(resultListHeaders().size(), kResultColumnCount);
}

TEST(ResultRow, StateGroupAndUntimedCells)
{
    ResultFixture fixture;
    fixture.state = "ОТКРЫТ";
    fixture.group = "";
    fixture.answered = "4";
    fixture.questions = "4";
    fixture.spent = "НЕТ";
    fixture.limit = "НЕТ";
    // An empty group drops the parentheses after the name; four of four answers gives 1 with no
    // decimals; "НЕТ" in both time lines gives the not-controlled time cell and a time ratio of 0.
    auto row = rowOf(fixture);
    ASSERT_TRUE(row) << row.reason().toStdString();
    EXPECT_EQ(row->cells(),
              (QStringList{"Open", "Сидоров Пётр", "Демонстрационный тест", "10000003.000", "1",
                           "НЕ КОНТРОЛИРУЕТСЯ", "0", "12,5 / 20", "05.03.2024 10:00:00"}));
    // Any state other than "ОТКРЫТ" is a finished attempt.
    fixture.state = "закрыт?";
    row = rowOf(fixture);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->stateCell(), "Close");
    // Without time control the limit line is not needed.
    fixture.keepLines = 10;
    EXPECT_TRUE(rowOf(fixture));
}

TEST(ResultRow, RunningAttemptShowsTheLiveTime)
{
    ResultFixture fixture;
    fixture.state = "ОТКРЫТ";
    fixture.spent = "0:05:00";
    fixture.limit = "0:30:00";
    fixture.writtenAt = "05.03.2024 10:00:00";
    // The attempt is running: the stored 0:05:00 plus the 10 minutes since it was written at 10:00
    // gives 0:15:00, half of the 0:30:00 limit.
    auto row = rowOf(fixture, QDateTime(QDate(2024, 3, 5), QTime(10, 10)));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->timeSpent, "0:15:00");
    EXPECT_EQ(row->timeRatio, "0,5");
    // At 10:40 the sum would be 0:45:00, but the live time stops at the limit, so the ratio is 1.
    row = rowOf(fixture, QDateTime(QDate(2024, 3, 5), QTime(10, 40)));
    ASSERT_TRUE(row) << row.reason().toStdString();
    EXPECT_EQ(row->timeSpent, "0:30:00");
    EXPECT_EQ(row->timeRatio, "1");
    // A finished attempt keeps its stored time.
    fixture.state = "ЗАКРЫТ";
    row = rowOf(fixture, QDateTime(QDate(2024, 3, 5), QTime(10, 10)));
    ASSERT_TRUE(row) << row.reason().toStdString();
    EXPECT_EQ(row->timeSpent, "0:05:00");
}

TEST(ResultRow, RecordsThatCannotMakeARowSayWhy)
{
    // Each case starts from a default fixture, changes one field and names a fragment the reason
    // must contain, so reasons that quote the bad text are checked without their full wording.
    struct Case
    {
        const char* name;
        std::function<void(ResultFixture&)> change;
        const char* reasonPart;
    };
    const Case cases[] = {
        {"cut after the group", [](ResultFixture& f) { f.keepLines = 5; }, "получено ответов"},
        {"cut before the limit", [](ResultFixture& f) { f.keepLines = 10; }, "лимит времени"},
        {"answered no number", [](ResultFixture& f) { f.answered = "семь"; }, "семь"},
        {"no questions", [](ResultFixture& f) { f.questions = "0"; }, "равна нулю"},
        {"spent no time", [](ResultFixture& f) { f.spent = "12 минут"; }, "12 минут"},
        {"limit no time", [](ResultFixture& f) { f.limit = "25:00:00"; }, "25:00:00"},
        {"zero limit", [](ResultFixture& f) { f.limit = "0:00:00"; }, "равна нулю"},
        {"ratio beyond any number",
         [](ResultFixture& f) {
             // Both parse as numbers, but 1E300 / 1E-300 exceeds the range of a double, so the
             // ratio check rejects the record, not the number check.
             f.answered = "1E300";
             f.questions = "1E-300";
         },
         "не является конечным числом"},
    };
    for (const Case& c : cases) {
        // Names the case in any failure message of this iteration.
        SCOPED_TRACE(c.name);
        ResultFixture fixture;
        c.change(fixture);
        const Result<ResultRow> row = rowOf(fixture);
        EXPECT_FALSE(row.ok());
        EXPECT_TRUE(row.reason().contains(QString::fromUtf8(c.reasonPart)))
            << row.reason().toStdString();
    }
}

TEST(LoadResultList, ListsEveryReadableFileAndReportsTheOthers)
{
    TempFolder folder;
    const QString results = folder.makeFolder("RESULT/");
    // The folder holds two good records, one with another extension and one with an arbitrary
    // name, a file that is not a number list, a cut record, an old record, a subfolder, a hidden
    // file and an empty file.
    ResultFixture good = recentFixture();
    folder.writeEncoded("RESULT/10000003.000", good.lines());
    good.name = "Кузнецова Мария";
    folder.writeEncoded("RESULT/10000004.001", good.lines(), 300);
    folder.writeEncoded("RESULT/notes.txt", good.lines()); // any name is a result file
    folder.write("RESULT/broken.000", "not a key\r\n1 2 3 \r\n");
    ResultFixture cut = recentFixture();
    cut.keepLines = 6;
    folder.writeEncoded("RESULT/10000005.000", cut.lines());
    ResultFixture old = recentFixture();
    old.writtenAt = "01.01.2020 10:00:00";
    old.questions = "0"; // filtered out before its row is built: not reported
    folder.writeEncoded("RESULT/10000006.000", old.lines());
    // Neither the subfolder named like a result file nor the hidden file appears among the rows or
    // the skipped files, as the expected lists show.
    folder.makeFolder("RESULT/sub.000/");
    folder.writeEncoded("RESULT/.hidden", good.lines());
    folder.write("RESULT/10000007.000", ""); // a tester has just taken the name: not reported

    // Rows come back in file-name order (10000003.000, 10000004.001, notes.txt), and skipped files
    // likewise (10000005.000 before broken.000).
    const ResultListing listing = LoadResultList(results, ResultFilter(), kNow);
    EXPECT_EQ(fileNames(listing), (QStringList{"10000003.000", "10000004.001", "notes.txt"}));
    EXPECT_EQ(listing.rows[1].userName, "Кузнецова Мария");
    ASSERT_EQ(listing.skipped.size(), 2);
    EXPECT_EQ(listing.skipped[0].fileName, "10000005.000");
    EXPECT_EQ(listing.skipped[1].fileName, "broken.000");
    // The skipped count is appended to the count line; the empty-folder test shows the line
    // without it when nothing was skipped.
    EXPECT_EQ(recordCountText(listing), "  Всего записей: 3, пропущено файлов: 2");
    // The hint pairs each skipped file with its reason.
    const QString hint = skippedFilesHint(listing);
    EXPECT_TRUE(hint.contains("10000005.000: нет строки «число вопросов»")) << hint.toStdString();
    EXPECT_TRUE(hint.contains("broken.000: первая строка не является целым числом"));
}

TEST(LoadResultList, DecodesOnlyTheLinesARowNeeds)
{
    TempFolder folder;
    ResultFixture fixture = recentFixture();
    fixture.blocks = {fixtures::questionBlock("Вопрос")};
    // The encoded record is followed by a line that cannot be decoded; the row still loads and
    // nothing is skipped, because the pass stops once it has the lines a row needs.
    QByteArray bytes = encodeNumberListFile(fixture.lines(), 5).bytes;
    bytes += "garbage that is never decoded \xff\r\n";
    folder.write("RESULT/a.000", bytes);
    const ResultListing listing = LoadResultList(folder.file("RESULT/"), ResultFilter(), kNow);
    EXPECT_EQ(listing.rows.size(), 1);
    EXPECT_TRUE(listing.skipped.isEmpty());
}

TEST(LoadResultList, EmptyOrMissingFolderGivesNoRows)
{
    TempFolder folder;
    // An existing empty folder and a missing one give the same listing: no rows, no skipped suffix
    // on the count line and an empty hint.
    for (const QString& results : {folder.makeFolder("RESULT/"), folder.file("MISSING/")}) {
        const ResultListing listing = LoadResultList(results, ResultFilter(), kNow);
        EXPECT_TRUE(listing.rows.isEmpty());
        EXPECT_EQ(recordCountText(listing), "  Всего записей: 0");
        EXPECT_TRUE(skippedFilesHint(listing).isEmpty());
    }
}

TEST(LoadResultList, FiltersByTestAndGroup)
{
    TempFolder folder;
    ResultFixture fixture = recentFixture();
    fixture.title = "Физика";
    folder.writeEncoded("RESULT/1.000", fixture.lines());
    fixture.title = "ФИЗИКА";
    folder.writeEncoded("RESULT/2.000", fixture.lines());
    fixture.group = "ЭК-21";
    folder.writeEncoded("RESULT/3.000", fixture.lines());
    ResultFilter filter;
    // The test choice compares titles with case: 1.000, whose title differs only in case, is left
    // out, while 3.000 with the same title and another group is listed.
    filter.testChoice = "ФИЗИКА";
    EXPECT_EQ(fileNames(LoadResultList(folder.file("RESULT/"), filter, kNow)),
              (QStringList{"2.000", "3.000"}));
    // Both choices must match, leaving only 3.000.
    filter.groupChoice = "ЭК-21";
    EXPECT_EQ(fileNames(LoadResultList(folder.file("RESULT/"), filter, kNow)),
              (QStringList{"3.000"}));
}

TEST(ResultList, RowToShowKeepsTheShownRecordWhileItIsListed)
{
    QList<ResultRow> rows(3);
    rows[0].fileName = "A.000";
    rows[1].fileName = "B.000";
    rows[2].fileName = "C.000";
    // The shown path is matched to a row by file name without regard to case (b.000 finds B.000 at
    // row 1); an unknown or empty path falls back to row 0, and an empty list gives -1.
    EXPECT_EQ(rowToShow(rows, "/data/RESULT/b.000"), 1);
    EXPECT_EQ(rowToShow(rows, "/data/RESULT/D.000"), 0);
    EXPECT_EQ(rowToShow(rows, ""), 0);
    EXPECT_EQ(rowToShow({}, "/data/RESULT/B.000"), -1);
    // A folder already ending in a slash is joined to the name without another separator.
    EXPECT_EQ(resultFilePath("/data/RESULT/", "B.000"), "/data/RESULT/B.000");
}

TEST(LoadResultList, AHugeFileOfNoDiskSpaceIsSkippedWithAReason)
{
    TempFolder folder;
    folder.writeEncoded("RESULT/10000003.000", recentFixture().lines());
    // 64 << 30 bytes is 64 GiB; as a sparse file it has that size without filling the disk, and
    // the pass skips it with a reason.
    folder.writeSparse("RESULT/10000003.001", qint64(64) << 30);
    const ResultListing listing = LoadResultList(folder.file("RESULT/"), ResultFilter(), kNow);
    EXPECT_EQ(fileNames(listing), QStringList{"10000003.000"});
    ASSERT_EQ(listing.skipped.size(), 1);
    EXPECT_EQ(listing.skipped[0].fileName, "10000003.001");
    EXPECT_FALSE(listing.skipped[0].reason.isEmpty());
}

// An open attempt is running while its tester keeps rewriting the file; left
// unwritten for the quiet time after which the tester offers to resume it, it is
// interrupted. The pass decides by its clock, also for rows kept from the pass before.
TEST(LoadResultList, OpenAttemptsLeftUnwrittenForTheQuietTimeAreInterrupted)
{
    TempFolder folder;
    const QString results = folder.makeFolder("RESULT/");
    struct Case
    {
        const char* file;
        const char* state;
        const char* spent; // "НЕТ": untimed, its row is kept between passes
        const char* writtenAt;
        AttemptState at12;     // at 12:00:00
        AttemptState at12and5; // at 12:05:00
    };
    // Ages against 12:00:00 and then 12:05:00 show a quiet time of 120 s, reached inclusively: 119
    // s is running, 120 s is interrupted. A written time ahead of the clock counts as running, and
    // the record from the previous evening is over twelve hours old.
    const Case cases[] = {
        {"1.000", "ЗАКРЫТ", "0:05:00", "05.03.2024 11:00:00", AttemptState::Finished,
         AttemptState::Finished},
        {"2.000", "ОТКРЫТ", "0:05:00", "05.03.2024 11:58:01", AttemptState::Running,
         AttemptState::Interrupted}, // 119 s, then 419 s
        {"3.000", "ОТКРЫТ", "0:05:00", "05.03.2024 11:58:00", AttemptState::Interrupted,
         AttemptState::Interrupted}, // 120 s: the quiet time
        {"4.000", "ОТКРЫТ", "НЕТ", "05.03.2024 11:59:30", AttemptState::Running,
         AttemptState::Interrupted},
        {"5.000", "ОТКРЫТ", "НЕТ", "05.03.2024 12:04:00", AttemptState::Running,
         AttemptState::Running}, // a writer's clock ahead of ours, then 60 s
        {"6.000", "ОТКРЫТ", "НЕТ", "04.03.2024 23:59:59", AttemptState::Interrupted,
         AttemptState::Interrupted}, // across midnight
    };
    for (const Case& c : cases) {
        ResultFixture fixture;
        fixture.state = c.state;
        fixture.spent = c.spent;
        // Timed cases get a 0:30:00 limit; untimed ones get "НЕТ" for both time lines, so the
        // record stays valid.
        fixture.limit = QString::fromUtf8(c.spent) == "НЕТ" ? "НЕТ" : "0:30:00";
        fixture.writtenAt = c.writtenAt;
        folder.writeEncoded(QStringLiteral("RESULT/") + c.file, fixture.lines());
    }
    ResultFilter everything;
    // With no time window the record from the day before is listed too, so all six rows appear in
    // both passes.
    everything.window.reset();
    ResultCatalogue catalogue;
    const QDateTime at12 = kNow;
    const QDateTime at12and5 = kNow.addSecs(300);
    // The same catalogue five minutes later must recompute every state from its own clock,
    // including rows it kept from the first pass.
    const ResultListing first = catalogue.refresh(results, everything, at12);
    const ResultListing later = catalogue.refresh(results, everything, at12and5);
    ASSERT_EQ(first.rows.size(), std::size(cases));
    ASSERT_EQ(later.rows.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].file);
        EXPECT_EQ(first.rows[i].state(), cases[i].at12);
        EXPECT_EQ(later.rows[i].state(), cases[i].at12and5);
        // A fresh load at 12:00 must agree with the catalogue's first pass.
        EXPECT_EQ(LoadResultList(results, everything, at12).rows[i].state(), cases[i].at12);
    }
    // At 12:00 files 2, 4 and 5 run and files 3 and 6 are interrupted; at 12:05 only file 5 runs
    // (60 s old) and the other four open attempts are interrupted.
    EXPECT_EQ(recordCountText(first), "  Всего записей: 6, идут: 3, прерваны: 2");
    EXPECT_EQ(recordCountText(later), "  Всего записей: 6, идут: 1, прерваны: 4");
    EXPECT_EQ(first.rows[1].stateText(), "идёт");
    EXPECT_EQ(first.rows[2].stateText(), "прервана");
    EXPECT_EQ(first.rows[0].stateText(), "завершена");
}
