/*
 * Checks how test text lines become a TestRun. It covers drawing positions from the question map
 * (fixed rows, or random mode where map rows are ignored), the maximum score of the drawn
 * variants, the title look and colours, the texture lookup, time control and the introduction
 * window. It also covers refusals reported either as an info window or as an error notice naming
 * the bad line. Most tests build text with testText from a TestSpec, sometimes editing generated
 * lines by index. Each load seeds its own QRandomGenerator, so a given seed always draws the same
 * run. Separate tests cover readTestText on an oversized file, loading from a file, and the tab
 * caption round trip.
 */
#include "tester/core/test_run.h"

#include "test_texts.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QSet>

using namespace examora;
using namespace examora::tester;
using namespace examora::testing;

namespace {

// A fresh generator per call means equal seeds give equal draws, which the loops over seeds depend
// on.
LoadOutcome load(const QStringList& text, quint32 seed = 1,
                 const QString& path = QStringLiteral("/t/T.TST"))
{
    QRandomGenerator random(seed);
    return LoadTestRun(path, text, random);
}

// Map rows 1, empty, 3 give two positions and two result rows. The second row is variant "3", not
// a blank slot. Tab captions number positions from one and pad them with spaces: position 0 gives
// " 1 ".
TEST(LoadTestRun, MapModeSkipsRowsWithoutIds)
{
    TestSpec spec;
    spec.map = fixedMap({QStringLiteral("1"), QString(), QStringLiteral("3")});
    spec.variants = {singleChoice("1", {"1"}), singleChoice("3", {"1"})};
    const LoadOutcome outcome = load(testText(spec));
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.run->positions, (QStringList{"1", "3"}));
    ASSERT_EQ(outcome.run->resultsTable.size(), 2);
    EXPECT_EQ(outcome.run->resultsTable[1].variantId, "3");
    EXPECT_EQ(TestRun::tabCaption(0), " 1 ");
    EXPECT_EQ(TestRun::tabCaption(1), " 2 ");
}

TEST(LoadTestRun, MapModeDrawsOneIdOfEachRow)
{
    TestSpec spec;
    // A single map row offers ids 5 and 6. Each of 40 seeds must draw exactly one position, and
    // across the seeds both ids must turn up.
    spec.map = {"2", "1", "5<,>6<,>"};
    spec.variants = {singleChoice("5", {"1"}), singleChoice("6", {"1"})};
    QSet<QString> seen;
    for (quint32 seed = 1; seed <= 40; ++seed) {
        const LoadOutcome outcome = load(testText(spec), seed);
        ASSERT_TRUE(outcome.ok());
        ASSERT_EQ(outcome.run->positions.size(), 1);
        seen.insert(outcome.run->positions.first());
    }
    EXPECT_EQ(seen, (QSet<QString>{"5", "6"}));
}

TEST(LoadTestRun, RandomModeDrawsEachIdAtMostOnce)
{
    struct Case
    {
        QString count;
        int expected;
    } cases[] = {{"2", 2}, {"4", 4}, {"6", 4}}; // more positions than variants: the pool runs dry
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count.toStdString());
        TestSpec spec;
        spec.map = {"-", c.count, "1<,>", "1<,>"}; // map rows are not read in random mode
        for (const char* id : {"1", "2", "3", "4"})
            spec.variants.append(singleChoice(id, {"1"}));
        for (quint32 seed = 1; seed <= 10; ++seed) {
            const LoadOutcome outcome = load(testText(spec), seed);
            ASSERT_TRUE(outcome.ok());
            const QStringList& positions = outcome.run->positions;
            EXPECT_EQ(positions.size(), c.expected);
            // A set the same size as the list proves there were no repeats.
            EXPECT_EQ(QSet<QString>(positions.begin(), positions.end()).size(), c.expected);
            EXPECT_TRUE(outcome.run->randomMode);
        }
    }
}

// The 300 positions all use id 1. maxScore is 2, not 600, because a repeated id adds its maximum
// only once.
TEST(LoadTestRun, KeepsMoreThan255Positions)
{
    TestSpec spec;
    QStringList ids;
    for (int i = 0; i < 300; ++i)
        ids << "1";
    spec.map = fixedMap(ids);
    spec.variants = {singleChoice("1", {"2"})};
    const LoadOutcome outcome = load(testText(spec));
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.run->positions.size(), 300);
    EXPECT_EQ(outcome.run->maxScore, 2); // the id counts once
}

TEST(LoadTestRun, NoMorePositionsThanATestCanHave)
{
    // A result file holds at most 1000 positions; a hand-made map asks for more.
    TestSpec spec;
    // The 1200 map rows are cut to 1000 positions.
    spec.map = fixedMap(QStringList(1200, QStringLiteral("1")));
    spec.variants = {singleChoice("1", {"2"})};
    const LoadOutcome outcome = load(testText(spec));
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.run->positions.size(), 1000);
}

TEST(ReadTestText, AHugeFileOfNoDiskSpaceIsRefused)
{
    TempFolder folder;
    // The sparse file claims 64 GiB (64 << 30 bytes) without using disk space. Reading it must
    // fail with a non-empty reason.
    const Result<QStringList> read = readTestText(folder.writeSparse("T.TST", qint64(64) << 30));
    EXPECT_FALSE(read);
    EXPECT_FALSE(read.reason().isEmpty());
}

TEST(LoadTestRun, MapCountFarBeyondTheTextStopsAtItsEnd)
{
    TestSpec spec;
    // A count of 2147483647 must not make the loader run past the text. The first position is
    // still drawn, and the position count stays below the number of text lines.
    spec.map = {QStringLiteral("1"), QStringLiteral("2147483647"), QStringLiteral("1<,>")};
    spec.variants = {singleChoice("1", {"2"})};
    const QStringList text = testText(spec);
    const LoadOutcome outcome = load(text);
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.run->positions.value(0), "1");
    EXPECT_LT(outcome.run->positions.size(), text.size());
}

TEST(LoadTestRun, TitleLookAndDefaultColours)
{
    TestSpec spec;
    spec.variants = {singleChoice("1", {"1"})};
    LoadOutcome outcome = load(testText(spec));
    ASSERT_TRUE(outcome.ok());
    const TitleLook& look = outcome.run->look;
    EXPECT_EQ(look.title, "Проверка");
    EXPECT_TRUE(look.titleShown);
    EXPECT_EQ(look.titleFont.face, "Arial");
    EXPECT_TRUE(look.titleFont.bold);
    EXPECT_EQ(look.titleX, 25);
    EXPECT_EQ(look.titleY, 30);
    EXPECT_EQ(look.shadowOffset, 2);
    EXPECT_EQ(look.mainColor, 255);
    EXPECT_EQ(look.headerColor, 0); // taken as written: black

    // Without the colour lines, the loader falls back to its default main and header colours.
    spec.withColours = false; // an older file: the header ends at the texture line
    outcome = load(testText(spec));
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.run->look.mainColor, 15532031);
    EXPECT_EQ(outcome.run->look.headerColor, 8388608);
}

TEST(LoadTestRun, TextureIsFoundBesideTheTestIgnoringCase)
{
    TempFolder folder;
    folder.write("tests/Fon.bmp", "BM");
    TestSpec spec;
    spec.variants = {singleChoice("1", {"1"})};
    QStringList text = testText(spec);
    text[9] = "FON.BMP";
    LoadOutcome outcome = load(text, 1, folder.file("tests/T.TST"));
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.run->look.texturePath, folder.file("tests/Fon.bmp"));
    text[9] = "missing.bmp";
    outcome = load(text, 1, folder.file("tests/T.TST"));
    ASSERT_TRUE(outcome.ok());
    EXPECT_TRUE(outcome.run->look.texturePath.isEmpty());
}

TEST(LoadTestRun, TimeControlIntroductionAndIndicators)
{
    TestSpec spec;
    spec.variants = {singleChoice("1", {"1"})};
    // The introduction caption loses its trailing colon, and each "->" line becomes one info line.
    // A time limit of 1 hour and 30 minutes gives 1·3600 + 30·60 = 5400 seconds, and the "+" line
    // turns the time indicator on.
    spec.look = {
        "+>ВВЕДЕНИЕ:", "->Первая строка", "->Вторая", "+>КОНТРОЛЬ ВРЕМЕНИ", "1", "30", "+"};
    LoadOutcome outcome = load(testText(spec));
    ASSERT_TRUE(outcome.ok());
    EXPECT_TRUE(outcome.run->timed);
    EXPECT_EQ(outcome.run->timeLimitSeconds, 5400);
    EXPECT_TRUE(outcome.run->showTimeIndicator);
    EXPECT_FALSE(outcome.run->showScoreIndicator);
    ASSERT_TRUE(outcome.info);
    EXPECT_EQ(*outcome.info, (InfoWindowContent{"ВВЕДЕНИЕ", {"Первая строка", "Вторая"}}));

    // A score indicator on its own leaves the run untimed and produces no info window.
    spec.look = {"+>ИНДИКАТОР БАЛЛОВ"};
    outcome = load(testText(spec));
    ASSERT_TRUE(outcome.ok());
    EXPECT_FALSE(outcome.run->timed);
    EXPECT_FALSE(outcome.run->showTimeIndicator);
    EXPECT_TRUE(outcome.run->showScoreIndicator);
    EXPECT_FALSE(outcome.info);
}

TEST(LoadTestRun, MaxScoreOfTheDrawnQuestions)
{
    struct Case
    {
        const char* name;
        bool multiple;
        QStringList scores;
        double expected;
        QString cell;
    } cases[] = {
        {"single takes the largest", false, {"1", "3", "-2"}, 3, "3"},
        {"multiple sums the positive", true, {"1", "3", "-2"}, 4, "4"},
        {"fractions and non-numbers", true, {"0,5", "x", "1.5", "0,25"}, 0.75, "0,75"},
        {"single never below zero", false, {"-1", "-3"}, 0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSpec spec;
        spec.map = fixedMap({"7", "8"});
        VariantSpec drawn = singleChoice("7", c.scores);
        drawn.multiple = c.multiple;
        spec.variants = {drawn, singleChoice("8", {"10"}), singleChoice("9", {"100"})};
        const LoadOutcome outcome = load(testText(spec));
        ASSERT_TRUE(outcome.ok());
        // Variant 8 adds its 10. Variant 9 is not on the map, so its 100 is left out.
        EXPECT_DOUBLE_EQ(outcome.run->maxScore, c.expected + 10); // "9" is not drawn
        EXPECT_EQ(outcome.run->resultsTable[0].maxPoints, c.cell);
    }
}

TEST(LoadTestRun, IdDrawnTwiceCountsOnceAndShowsItsMaximumInTheFirstRow)
{
    TestSpec spec;
    spec.map = fixedMap({"1", "1"});
    spec.variants = {singleChoice("1", {"2,5"})};
    const LoadOutcome outcome = load(testText(spec));
    ASSERT_TRUE(outcome.ok());
    EXPECT_DOUBLE_EQ(outcome.run->maxScore, 2.5);
    EXPECT_EQ(outcome.run->resultsTable[0].maxPoints, "2,5");
    EXPECT_EQ(outcome.run->resultsTable[1].maxPoints, "");
    // The comparison is exact, including the two trailing spaces.
    EXPECT_EQ(outcome.run->maxScoreText(), "2,5  ");
}

TEST(LoadTestRun, DrawnVariantWithoutAnswersAddsNothing)
{
    TestSpec spec;
    spec.map = fixedMap({"1", "2"});
    spec.variants = {singleChoice("1", {}), singleChoice("2", {"3"})};
    const LoadOutcome outcome = load(testText(spec));
    ASSERT_TRUE(outcome.ok());
    EXPECT_DOUBLE_EQ(outcome.run->maxScore, 3);
}

TEST(LoadTestRun, RefusesToStart)
{
    TestSpec noMap;
    noMap.variants = {singleChoice("1", {"1"})};
    QStringList withoutMap = testText(noMap);
    // Deletes the map header and the three lines after it, so the text has no map at all.
    const int mapLine = int(withoutMap.indexOf("=>КАРТА ВОПРОСОВ"));
    withoutMap.remove(mapLine, 4);

    TestSpec emptyRows;
    emptyRows.map = fixedMap({QString(), QString()});
    emptyRows.variants = noMap.variants;

    // A text with no map and a map whose rows are all empty must both refuse with the same
    // no-questions window.
    for (const QStringList& text : {withoutMap, testText(emptyRows)}) {
        const LoadOutcome outcome = load(text);
        EXPECT_FALSE(outcome.ok());
        ASSERT_TRUE(outcome.info);
        EXPECT_EQ(*outcome.info, (InfoWindowContent{"ОШИБКА В ТЕСТЕ",
                                                    {"В тесте нет ни одного вопроса...",
                                                     "Тест не может быть запущен!"}}));
    }
}

TEST(LoadTestRun, NonNumberEndsTheLoadWithAnErrorBox)
{
    struct Case
    {
        const char* name;
        int line;
        QString value;
    } cases[] = {{"title X", 4, "abc"},
                 {"shadow colour", 7, "1.5"},
                 {"main colour", 10, ""},
                 {"position count", 14, "zwei"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSpec spec;
        spec.variants = {singleChoice("1", {"1"})};
        QStringList text = testText(spec);
        text[c.line] = c.value;
        const LoadOutcome outcome = load(text);
        EXPECT_FALSE(outcome.ok());
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.error->icon, NoticeIcon::StandardError);
        EXPECT_TRUE(outcome.error->text.contains(QString::number(c.line)));
        EXPECT_TRUE(outcome.error->text.contains("не является целым числом"));
    }
}

TEST(LoadTestRun, TimeLimitOutOfRangeIsRefusedAsSuch)
{
    // 24 hours and 60 minutes are each one past their range. The block goes just before the
    // messages section, where the loader reads time control.
    for (const auto& [hours, minutes] : {std::pair{"24", "0"}, std::pair{"1", "60"}}) {
        SCOPED_TRACE(std::string(hours) + ":" + minutes);
        TestSpec spec;
        spec.variants = {singleChoice("1", {"1"})};
        QStringList text = testText(spec);
        const int limitAt = text.indexOf(QStringLiteral("=>СООБЩЕНИЯ"));
        const QStringList block = {"+>КОНТРОЛЬ ВРЕМЕНИ", hours, minutes, "+"};
        for (qsizetype i = 0; i < block.size(); ++i)
            text.insert(limitAt + i, block[i]);
        const LoadOutcome outcome = load(text);
        EXPECT_FALSE(outcome.ok());
        ASSERT_TRUE(outcome.error);
        EXPECT_TRUE(outcome.error->text.contains("недопустимое значение"))
            << outcome.error->text.toStdString();
    }
}

TEST(LoadTestRunFromFile, ReadsTheFileOrRefusesToStart)
{
    TempFolder folder;
    TestSpec spec;
    spec.variants = {singleChoice("1", {"1"})};
    // The good file is written encoded with key 123. The bad file's first line is not an integer,
    // which the report must say.
    const QString good = folder.writeEncoded("T.TST", testText(spec), 123);
    const QString bad = folder.write("BAD.TST", "no key\r\n");
    QRandomGenerator random(3);

    const LoadOutcome loaded = LoadTestRunFromFile(good, random);
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.run->testText, testText(spec));
    EXPECT_EQ(loaded.run->testFolder(), folder.path());

    // The report names the file and says why it cannot be read.
    const QList<std::pair<QString, QString>> refused = {
        {bad, "первая строка не является целым числом"},
        {folder.file("GONE.TST"), "Не удаётся прочитать файл " + folder.file("GONE.TST")},
    };
    for (const auto& [path, why] : refused) {
        const LoadOutcome outcome = LoadTestRunFromFile(path, random);
        EXPECT_FALSE(outcome.ok());
        ASSERT_TRUE(outcome.info);
        EXPECT_EQ(outcome.info->caption, "ОШИБКА В ТЕСТЕ");
        // Each refusal names the file's path among its lines.
        EXPECT_TRUE(outcome.info->lines.contains(path));
        EXPECT_TRUE(outcome.info->lines.join(u'\n').contains(why))
            << outcome.info->lines.join(u'\n').toStdString();
    }
}

} // namespace

TEST(TestRun, ATabCaptionGivesBackItsPositionAndNothingElseDoes)
{
    // Positions 0, 8 and 99 must survive the round trip. Any other text gives -1, including " 0 ",
    // which no position produces, and a caption with an extra space.
    for (int position : {0, 8, 99})
        EXPECT_EQ(TestRun::tabPosition(TestRun::tabCaption(position)), position);
    for (const char* other : {"", " 0 ", "7", " x ", " -1 ", "  3 "})
        EXPECT_EQ(TestRun::tabPosition(QString::fromUtf8(other)), -1) << other;
}
