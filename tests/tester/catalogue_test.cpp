/*
 * Checks, against one user, how many attempts a test's access lines grant, how many earlier result
 * files count against them and which tests the rebuilt catalogue lists with what is left. Test
 * texts are built from a TestSpec, written encoded into a TempFolder, and read back either whole
 * (AllowedAttempts), partly decoded (RebuildCatalogue, LazyTestText) or as result files made by
 * WriteResultFile under RESULT/. Result files are told apart by the user's key file name, by the
 * stored test path cut to 63 characters and, for longer paths, by the stored title. Catalogue
 * progress goes to a callback as a bar up to 310 wide with a percent caption.
 */
#include "tester/core/catalogue.h"
#include "tester/core/lazy_test_text.h"
#include "tester/core/result_file.h"

#include "test_texts.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace examora;
using namespace examora::tester;
using namespace examora::testing;

namespace {

// The result files named 00000007.* belong to this default user, as its key file is 00000007.KEY;
// an empty group or key file lets a case skip groups or persons.
LoginSession student(const QString& group = "ИТ-11", const QString& keyFile = "00000007.KEY")
{
    LoginSession session;
    session.role = "Студент";
    session.group = group;
    session.keyFileName = keyFile;
    session.userName = "Сидоров";
    return session;
}

// A whole test text holding just the given access lines and one single-choice question, so only
// the access lines can change the outcome.
QStringList accessText(const QStringList& access)
{
    TestSpec spec;
    spec.access = access;
    spec.variants = {singleChoice("1", {"1"})};
    return testText(spec);
}

// Going by the cases, a "+" in either of the first two entries opens the test without limit;
// otherwise the group pairs are read, then the person pairs, and only a group answer of "нет" or
// an unknown phrase passes on to the persons.
TEST(AllowedAttempts, AccessRules)
{
    struct Case
    {
        const char* name;
        QStringList access;
        LoginSession session;
        int expected;
    } cases[] = {
        {"anyone may edit", {"+", "+"}, student(), kUnlimitedAttempts},
        {"anyone may take", {"-", "+", "+>ГРУППЫ:", "+>ПЕРСОНЫ:"}, student(), kUnlimitedAttempts},
        {"nothing granted", {"-", "-", "+>ГРУППЫ:", "+>ПЕРСОНЫ:"}, student(), 0},
        {"group limited",
         {"-", "-", "+>ГРУППЫ:", "->ИТ-11", "->может сдавать 3 раз(а)", "+>ПЕРСОНЫ:"},
         student(),
         3},
        {"group unlimited",
         {"-", "-", "+>ГРУППЫ:", "->ИТ-11", "->может сдавать сколько угодно", "+>ПЕРСОНЫ:"},
         student(),
         kUnlimitedAttempts},
        {"group may edit",
         {"-", "-", "+>ГРУППЫ:", "->ИТ-11", "->может редактировать", "+>ПЕРСОНЫ:"},
         student(),
         kUnlimitedAttempts},
        {"group of another letter case does not match",
         {"-", "-", "+>ГРУППЫ:", "->ит-11", "->может сдавать 3 раз(а)", "+>ПЕРСОНЫ:"},
         student(),
         0},
        {"second group pair matches",
         {"-", "-", "+>ГРУППЫ:", "->ЭК-21", "->может сдавать 9 раз(а)", "->ИТ-11",
          "->может сдавать 2 раз(а)", "+>ПЕРСОНЫ:"},
         student(),
         2},
        {"group 'нет' goes on to the persons",
         {"-", "-", "+>ГРУППЫ:", "->ИТ-11", "->нет", "+>ПЕРСОНЫ:", "->00000007.KEY",
          "->может сдавать 4 раз(а)"},
         student(),
         4},
        {"group decision is final",
         {"-", "-", "+>ГРУППЫ:", "->ИТ-11", "->может сдавать 1 раз(а)",
          "+>ПЕРСОНЫ:", "->00000007.KEY", "->может редактировать"},
         student(),
         1},
        {"person of another letter case matches",
         {"-", "-", "+>ГРУППЫ:", "+>ПЕРСОНЫ:", "->00000007.key", "->может сдавать 5 раз(а)"},
         student("", "00000007.KEY"),
         5},
        {"empty group skips the groups",
         {"-", "-", "+>ГРУППЫ:", "->", "->может сдавать 3 раз(а)", "+>ПЕРСОНЫ:"},
         student(""),
         0},
        {"number without a blank after it",
         {"-", "-", "+>ГРУППЫ:", "->ИТ-11", "->может сдавать 3", "+>ПЕРСОНЫ:"},
         student(),
         0},
        {"no number",
         {"-", "-", "+>ГРУППЫ:", "->ИТ-11", "->может сдавать x раз(а)", "+>ПЕРСОНЫ:"},
         student(),
         0},
        {"other text goes on",
         {"-", "-", "+>ГРУППЫ:", "->ИТ-11", "->что-то", "+>ПЕРСОНЫ:", "->00000007.KEY",
          "->может сдавать сколько угодно"},
         student(),
         kUnlimitedAttempts},
    };
    // Each case is checked twice, once on the full text and once through the catalogue, so both
    // readings have to agree.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList text = accessText(c.access);
        EXPECT_EQ(AllowedAttempts(text, c.session), c.expected);
        // The catalogue's partly decoded reading decides the same.
        TempFolder folder;
        const QString path = folder.writeEncoded("T.TST", text);
        // The same folder serves as tests and results and holds no result file, so attemptsLeft
        // has to equal the allowed count.
        const CatalogueBuild build = RebuildCatalogue(folder.path(), folder.path(), c.session);
        // A test that grants nothing is not listed at all, unlike a test whose attempts are used
        // up, which stays with 0 left.
        if (c.expected == 0) {
            EXPECT_TRUE(build.rows.isEmpty());
        } else {
            ASSERT_EQ(build.rows.size(), 1);
            EXPECT_EQ(build.rows[0].attemptsLeft, c.expected);
        }
    }
}

// The administrator role wins over access lines that close the test to everyone.
TEST(AllowedAttempts, AdministratorTakesEveryTest)
{
    LoginSession admin = student();
    admin.role = "Администратор";
    EXPECT_EQ(AllowedAttempts(accessText({"-", "-", "+>ГРУППЫ:", "+>ПЕРСОНЫ:"}), admin),
              kUnlimitedAttempts);
}

// A result file of the user naming `testPath` in line 1.
void writeResult(const TempFolder& folder, const QString& name, const QString& testPath)
{
    // Only the path is set, so the title stays empty and the path alone decides the match.
    ResultFileState state;
    state.testFilePath = testPath;
    ASSERT_TRUE(
        WriteResultFile(folder.file("RESULT/" + name), state, QDateTime::currentDateTime()));
}

TEST(CountEarlierResults, CountsTheUsersFilesOfTheTest)
{
    TempFolder folder;
    folder.makeFolder("RESULT");
    const QString results = folder.file("RESULT/");
    const QString longPath = "/very/long/folder/name/for/tests/" + QString(40, u'к') + "/T.TST";
    writeResult(folder, "00000007.000", "/tests/a.tst");
    writeResult(folder, "00000007.001", "/TESTS/A.TST"); // letter case ignored
    writeResult(folder, "00000007.002", "/tests/b.tst");
    writeResult(folder, "00000008.000", "/tests/a.tst");         // another user
    writeResult(folder, "00000007.003", longPath);               // stored cut to 63 characters
    folder.write("RESULT/00000007.004", "12\r\n");               // too short: left out
    folder.write("RESULT/00000007.005", "garbage\r\n1 2 3\r\n"); // no key: left out
    folder.write("RESULT/00000007.006", "");
    const QString foreignPath = "/tests/Café 漢/d.tst"; // characters Windows-1251 lacks
    writeResult(folder, "00000007.007", foreignPath);

    const LoginSession session = student();
    // The long path matches its stored copy cut to 63 characters, and the path with characters
    // outside Windows-1251 still matches its stored form; a user with no key file counts nothing.
    EXPECT_EQ(CountEarlierResults("/tests/a.tst", "", session, results), 2);
    EXPECT_EQ(CountEarlierResults("/tests/b.tst", "", session, results), 1);
    EXPECT_EQ(CountEarlierResults(longPath, "", session, results), 1);
    EXPECT_EQ(CountEarlierResults("/tests/c.tst", "", session, results), 0);
    EXPECT_EQ(CountEarlierResults(foreignPath, "", session, results), 1);
    EXPECT_EQ(CountEarlierResults("/tests/a.tst", "", student("", ""), results), 0);
}

// Stored paths are cut to 63 characters, so two long paths that differ only after that need the
// title to tell them apart, while a short path is still compared on its own.
TEST(CountEarlierResults, LongPathsAreToldApartByTheTitle)
{
    TempFolder folder;
    folder.makeFolder("RESULT");
    const QString results = folder.file("RESULT/");
    // 73 characters each; the first 63 are the same.
    const QString tests = "/home/school1/examora/TESTS/9 класс/";
    const QString first = tests + "Информатика. Контрольная работа 1.tst";
    const QString second = tests + "Информатика. Контрольная работа 2.tst";
    // 73 characters, so the stored copies of first and second are the same 63 characters.
    ASSERT_EQ(first.size(), 73);
    ASSERT_EQ(first.left(63), second.left(63));
    const QString longTitle = "Контрольная работа по информатике за первое полугодие, вариант 1";
    ASSERT_GT(longTitle.size(), 63);
    const QString shortPath = "/t/a.tst";

    struct Written
    {
        const char* name;
        QString path;
        QString title;
    } written[] = {
        {"00000007.000", first, "Контрольная 1"},
        {"00000007.001", shortPath, "Старое название"},
        {"00000007.002", first, longTitle},
    };
    for (const Written& file : written) {
        ResultFileState state;
        state.testFilePath = file.path;
        state.title = file.title;
        ASSERT_TRUE(WriteResultFile(folder.file(QString("RESULT/") + file.name), state,
                                    QDateTime::currentDateTime()));
    }

    struct Case
    {
        const char* name;
        QString path;
        QString title;
        int expected;
    } cases[] = {
        {"long path, its own title", first, "Контрольная 1", 1},
        {"long path sharing 63 characters, another title", second, "Контрольная 2", 0},
        {"long path, title compared letter case included", first, "КОНТРОЛЬНАЯ 1", 0},
        {"long title compared as stored, cut to 63", first, longTitle.left(63) + "2", 1},
        {"short path compared alone, as before", shortPath, "Новое название", 1},
    };
    // The user's files are read once; count then matches each path and title against what was
    // read.
    const EarlierResults earlier = EarlierResults::read(results, "00000007.KEY");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(earlier.count(c.path, c.title), c.expected);
        // One file at a time (the search for an interrupted attempt) matches alike.
        int named = 0;
        for (const Written& file : written)
            named += resultNamesTest(storedResultText(file.path), storedResultText(file.title),
                                     c.path, c.title);
        EXPECT_EQ(named, c.expected);
    }
}

// qint64(64) << 30 is 68719476736 bytes; the sparse file uses no disk space, and the count of 1
// shows it is left out instead of being read.
TEST(CountEarlierResults, AHugeFileNamedAfterTheUserIsLeftOut)
{
    TempFolder folder;
    const QString results = folder.makeFolder("RESULT/");
    writeResult(folder, "00000007.000", "/tests/a.tst");
    folder.writeSparse("RESULT/00000007.001", qint64(64) << 30);
    EXPECT_EQ(CountEarlierResults("/tests/a.tst", "", student(), results), 1);
}

// Access that lets group ИТ-11 take the test `times` times, worded by limitedTakeText, under a
// title of its own so rows can be told apart.
QStringList limitedTest(const QString& title, int times)
{
    TestSpec spec;
    spec.title = title;
    spec.access = {"-",         "-", "+>ГРУППЫ:", "->ИТ-11", limitedTakeText(times).prepend("->"),
                   "+>ПЕРСОНЫ:"};
    spec.variants = {singleChoice("1", {"1"})};
    return testText(spec);
}

// Only .tst files of TESTS and its direct subfolders are scanned, with letter case ignored
// (once.TST counts), so deep/deeper.tst and notes.txt are not, which gives 8 files: four at the
// top, two in A, two in B.
TEST(RebuildCatalogue, ListsTestsWithAttemptsLeft)
{
    TempFolder folder;
    const QString tests = folder.makeFolder("TESTS/");
    const QString results = folder.makeFolder("RESULT/");
    const QString three = folder.writeEncoded("TESTS/three.tst", limitedTest("Три попытки", 3));
    const QString once = folder.writeEncoded("TESTS/B/once.TST", limitedTest("Одна", 1));
    folder.writeEncoded("TESTS/A/same.tst", limitedTest("Одинаковое", 2));
    folder.writeEncoded("TESTS/B/same.tst", limitedTest("Одинаковое", 2));
    folder.writeEncoded("TESTS/A/deep/deeper.tst", limitedTest("Глубоко", 2));
    folder.writeEncoded("TESTS/closed.tst", accessText({"-", "-", "+>ГРУППЫ:", "+>ПЕРСОНЫ:"}));
    folder.writeEncoded("TESTS/free.tst", accessText({"-", "+"}));
    folder.write("TESTS/broken.tst", "not a key\r\n");
    folder.write("TESTS/notes.txt", "x");
    folder.write("TESTS/A/empty.tst", "");
    writeResult(folder, "00000007.000", three);
    writeResult(folder, "00000007.001", three);
    writeResult(folder, "00000007.002", once);

    QList<CatalogueProgress> steps;
    const CatalogueBuild build = RebuildCatalogue(
        tests, results, student(), [&](const CatalogueProgress& step) { steps.append(step); });
    EXPECT_FALSE(build.noTests);
    // Top-level tests come before those of A, then B, each in name order; three.tst has 3 minus 2
    // results, once.TST 1 minus 1 and stays listed, and closed, broken and empty files are left
    // out.
    const QList<CatalogueRow> expected = {
        {kUnlimitedAttempts, "Проверка", tests + "free.tst"},
        {1, "Три попытки", tests + "three.tst"},
        {2, "Одинаковое", tests + "A/same.tst"},
        {0, "Одна", tests + "B/once.TST"},
        {2, "Одинаковое", tests + "B/same.tst"},
    };
    EXPECT_EQ(build.rows, expected);

    // Progress over the 8 test files of the two levels scanned.
    ASSERT_EQ(steps.size(), 8);
    EXPECT_EQ(steps[0].total, 8);
    EXPECT_EQ(steps[0].barWidth, 39);   // 310 / 8 = 38,75
    EXPECT_EQ(steps[0].caption, "12%"); // 12,5 rounds to even
    // The fourth step has 4 of 8 files done: 310 * 4 / 8 = 155 and 50%.
    EXPECT_EQ(steps[3].barWidth, 155);
    EXPECT_EQ(steps[3].caption, "50%");
    EXPECT_EQ(steps[7].barWidth, 310);
    EXPECT_EQ(steps[7].caption, "100%");

    // A row with attempts left may start; the row with 0 left gets the refusal notice.
    EXPECT_TRUE(startRefusal(build.rows[1]) == std::nullopt);
    const auto refusal = startRefusal(build.rows[3]);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(*refusal, (Notice{"Исчерпан Ваш лимит попыток сдачи этого теста!",
                                "Examora: Отказ в доступе", NoticeIcon::Error}));
}

// One result for the first file uses up its single attempt, and the second file, whose stored path
// would be the same, keeps its own attempt because the stored title differs.
TEST(RebuildCatalogue, TestsWhosePathsShareTheirFirst63CharactersCountTheirOwnAttempts)
{
    TempFolder folder;
    const QString tests = folder.makeFolder("TESTS/");
    const QString results = folder.makeFolder("RESULT/");
    const QString name = "Информатика. Контрольная работа за первое полугодие %1.tst";
    const QString first = folder.writeEncoded("TESTS/" + name.arg(1), limitedTest("Работа 1", 1));
    folder.writeEncoded("TESTS/" + name.arg(2), limitedTest("Работа 2", 1));
    ASSERT_GT(first.size(), 63);
    ResultFileState state;
    state.testFilePath = first;
    state.title = "Работа 1";
    ASSERT_TRUE(WriteResultFile(results + "00000007.000", state, QDateTime::currentDateTime()));

    const CatalogueBuild build = RebuildCatalogue(tests, results, student());
    ASSERT_EQ(build.rows.size(), 2);
    EXPECT_EQ(build.rows[0].title, "Работа 1");
    EXPECT_EQ(build.rows[0].attemptsLeft, 0);
    EXPECT_EQ(build.rows[1].title, "Работа 2");
    EXPECT_EQ(build.rows[1].attemptsLeft, 1);
}

// Both sparse files of 64 GiB are skipped, the test and the result alike, so the one row shows 3
// minus 1 attempts.
TEST(RebuildCatalogue, HugeFilesOfNoDiskSpaceAreLeftOut)
{
    TempFolder folder;
    const QString tests = folder.makeFolder("TESTS/");
    const QString results = folder.makeFolder("RESULT/");
    const QString three = folder.writeEncoded("TESTS/three.tst", limitedTest("Три попытки", 3));
    folder.writeSparse("TESTS/huge.tst", qint64(64) << 30);
    writeResult(folder, "00000007.000", three);
    folder.writeSparse("RESULT/00000007.001", qint64(64) << 30);
    const CatalogueBuild build = RebuildCatalogue(tests, results, student());
    EXPECT_EQ(build.rows, (QList<CatalogueRow>{{2, "Три попытки", three}}));
}

// Twenty files: after 2 the share is 0,1, not above it, so the caption stays empty while the bar
// is already 310 * 2 / 20 = 31 wide; after 3 it reads 15%.
TEST(RebuildCatalogue, ProgressCaptionStartsAfterTenPercent)
{
    TempFolder folder;
    const QString tests = folder.makeFolder("TESTS/");
    for (int i = 0; i < 20; ++i)
        folder.writeEncoded(QStringLiteral("TESTS/t%1.tst").arg(i, 2, 10, QLatin1Char('0')),
                            accessText({"-", "+"}));
    QList<CatalogueProgress> steps;
    RebuildCatalogue(tests, tests, student(),
                     [&](const CatalogueProgress& step) { steps.append(step); });
    ASSERT_EQ(steps.size(), 20);
    EXPECT_EQ(steps[1].caption, ""); // 2 / 20 is not above 0,1
    EXPECT_EQ(steps[2].caption, "15%");
    EXPECT_EQ(steps[1].barWidth, 31);
}

// With 700 empty files the width goes up by at most one per file, so a step is reported only when
// the rounded width grows: 310 steps with widths 1 to 310. Empty files are counted in the progress
// but not listed.
TEST(RebuildCatalogue, ProgressIsReportedOnlyWhenTheBarGrows)
{
    TempFolder folder;
    const QString tests = folder.makeFolder("TESTS/");
    for (int i = 0; i < 700; ++i)
        folder.write(QStringLiteral("TESTS/t%1.tst").arg(i, 3, 10, QLatin1Char('0')), "");
    QList<CatalogueProgress> steps;
    RebuildCatalogue(tests, tests, student(),
                     [&](const CatalogueProgress& step) { steps.append(step); });
    ASSERT_EQ(steps.size(), 310);
    for (int i = 0; i < steps.size(); ++i)
        ASSERT_EQ(steps[i].barWidth, i + 1);
    EXPECT_EQ(steps[154].done, 349);
    EXPECT_EQ(steps.last().caption, "100%");
    // 310 * 348 / 700 = 154,1 rounds to 154, and 310 * 349 / 700 = 154,6 rounds to 155, so step
    // 154 is reached at file 349; 49,86% is shown as 50%.
    EXPECT_EQ(steps[154].caption, "50%"); // width 155 from 349 of 700 on
}

// A missing folder and an empty one both leave no rows and give the same notice, shown without an
// icon.
TEST(RebuildCatalogue, NoTestForTheUser)
{
    TempFolder folder;
    for (const QString& tests : {folder.file("missing/"), folder.makeFolder("EMPTY/")}) {
        const CatalogueBuild build = RebuildCatalogue(tests, tests, student());
        EXPECT_TRUE(build.rows.isEmpty());
        ASSERT_TRUE(build.noTests);
        EXPECT_EQ(*build.noTests, (Notice{"Нет ни одного теста доступного для Вас!",
                                          "Examora: Нет работы", NoticeIcon::None}));
    }
}

// The text is decoded only up to the line asked for or found: at(3) decodes four lines, find
// compares with letter case ignored and returns -1 when nothing matches, an index past the end
// gives an empty line, and a broken or empty input is not ok.
TEST(LazyTestText, DecodesAsFarAsNeeded)
{
    QStringList lines;
    for (int i = 0; i < 100; ++i)
        lines << QStringLiteral("строка %1").arg(i);
    lines << "=>ДОСТУП";
    TempFolder folder;
    folder.writeEncoded("T.TST", lines, 42);
    LazyTestText text(folder.read("T.TST"));
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(text.at(3), "строка 3");
    EXPECT_EQ(text.decodedCount(), 4);
    EXPECT_EQ(text.find(u"=>доступ"), 100);
    EXPECT_EQ(text.find(u"=>нет"), -1);
    EXPECT_EQ(text.at(500), "");
    EXPECT_FALSE(LazyTestText("x\r\n1 2\r\n").ok());
    EXPECT_FALSE(LazyTestText(QByteArray()).ok());
}

} // namespace
