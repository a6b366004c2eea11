/*
 * Drives tester::Attempt through its events: start, answer, selectTab, activateRow and toggleMark
 * with confirm, tick and breakOff. Each AttemptOutcome is checked, together with the result file
 * that AttemptSetup::apply rewrites after every outcome that carries one. AttemptRun fixes the
 * clock at kNow and loads with seed 5, and expectedFile rebuilds a whole result file so a test can
 * compare it line for line.
 */
#include "tester/core/attempt.h"

#include "attempt_setup.h"

#include "tester/core/tester_texts.h"

#include <gtest/gtest.h>

using namespace examora;
using namespace examora::tester;
using namespace examora::testing;

namespace {

const QDateTime kNow(QDate(2024, 3, 5), QTime(9, 7, 3));
// The hour is written without a leading zero.
const QString kNowText = QStringLiteral("05.03.2024 9:07:03");

// The attempt setup with the test loaded and the clock standing still.
class AttemptRun : public AttemptSetup
{
public:
    explicit AttemptRun(const TestSpec& spec) : AttemptSetup(spec, kNow)
    {
        if (!load(5))
            qFatal("fixture test does not load");
    }

    // The file's text: the 14 head lines then 5 per position.
    QStringList expectedFile(const QString& state, int answered, const QString& score,
                             const QString& max, const QStringList& times,
                             const QList<QStringList>& rows) const
    {
        // The key line is not among the lines read back, so there are 13 head lines here. The
        // position count appears twice, at indexes 6 and 12, and five lines follow for each
        // position: id, question, points, maximum and time.
        QStringList lines = {m_testPath.left(63),
                             "Проверка",
                             state,
                             "Иванов И.И.",
                             "ИТ-11",
                             QString::number(answered),
                             QString::number(rows.size()),
                             score,
                             max,
                             times[0],
                             times[1],
                             kNowText,
                             QString::number(rows.size())};
        for (const QStringList& row : rows)
            lines << row;
        return lines;
    }
};

TestSpec threeSingleChoiceQuestions()
{
    TestSpec spec;
    // Three positions. Their maxima are 1, 2,5 and 1, a sum of 4,5, and question 3's first row has
    // the non-numeric score "x". The messages give "Мало" for 0 to 2 and "Хорошо" for 2 to 10.
    spec.map = fixedMap({"1", "2", "3"});
    spec.variants = {singleChoice("1", {"1", "0"}, "Ответ верный!"),
                     singleChoice("2", {"0", "2,5"}), singleChoice("3", {"x", "1"})};
    spec.messages = {"+", "->Мало", "->0", "->2", "->Хорошо", "->2", "->10"};
    return spec;
}

TEST(Attempt, AReactionWarnsOnlyWhenTheAnswerEarnsNothing)
{
    // Any positive score, 0,5 included, gives an Information reaction; 0 and negative scores give
    // a Warning.
    const struct
    {
        const char* score;
        NoticeIcon icon;
    } cases[] = {{"1", NoticeIcon::Information},
                 {"0,5", NoticeIcon::Information},
                 {"0", NoticeIcon::Warning},
                 {"-1", NoticeIcon::Warning}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        TestSpec spec;
        spec.variants = {singleChoice("1", {c.score}, "Реакция")};
        AttemptRun run(spec);
        run.apply(run.attempt().start());
        const AttemptOutcome outcome = run.apply(run.attempt().answer(0));
        ASSERT_TRUE(outcome.reaction);
        EXPECT_EQ(outcome.reaction->icon, c.icon);
    }
}

TEST(Attempt, SummaryLinesPutTheNounInTheFormOfItsNumber)
{
    // The noun follows the number: 1 and 21 take "вопрос", 2 takes "вопроса", 5 takes "вопросов".
    // A fraction such as 2,5 takes "балла", and -1 takes "балл".
    EXPECT_EQ(answeredLine(1, 5), "Получены ответы на 1 вопрос из 5 (");
    EXPECT_EQ(answeredLine(2, 5), "Получены ответы на 2 вопроса из 5 (");
    EXPECT_EQ(answeredLine(5, 5), "Получены ответы на 5 вопросов из 5 (");
    EXPECT_EQ(answeredLine(21, 30), "Получены ответы на 21 вопрос из 30 (");
    EXPECT_EQ(scoreLine("1", "5"), "Заработано 1 балл из 5 (");
    EXPECT_EQ(scoreLine("2", "5"), "Заработано 2 балла из 5 (");
    EXPECT_EQ(scoreLine("5", "5"), "Заработано 5 баллов из 5 (");
    EXPECT_EQ(scoreLine("2,5", "5"), "Заработано 2,5 балла из 5 (");
    EXPECT_EQ(scoreLine("-1", "5"), "Заработано -1 балл из 5 (");
}

TEST(Attempt, SingleChoiceAttemptToTheEnd)
{
    AttemptRun run(threeSingleChoiceQuestions());
    Attempt& attempt = run.attempt();
    // An untimed attempt writes "НЕТ" for both the spent and the limit line.
    const QStringList untimed = {"НЕТ", "НЕТ"};

    AttemptOutcome outcome = run.apply(attempt.start());
    ASSERT_TRUE(outcome.question);
    EXPECT_EQ(outcome.question->position, 0);
    EXPECT_TRUE(outcome.question->windowShown);
    EXPECT_EQ(outcome.question->tabs, (QStringList{" 1 ", " 2 ", " 3 "}));
    EXPECT_EQ(outcome.question->removedTab, -1);
    EXPECT_EQ(outcome.scoreText, "0");
    // The result file goes into the RESULT folder next to TESTS, named after the key with the
    // ending .000.
    EXPECT_EQ(run.resultPath(),
              run.testPath().left(run.testPath().lastIndexOf("TESTS/")) + "RESULT/00012345.000");
    // At the start only the current question's text is in the file; the texts of positions not yet
    // shown stay empty.
    EXPECT_EQ(run.resultLines(), run.expectedFile("ОТКРЫТ", 0, "0", "4,5", untimed,
                                                  {{"1", "Вопрос 1", "", "1", ""},
                                                   {"2", "", "", "2,5", ""},
                                                   {"3", "", "", "1", ""}}));

    outcome = run.apply(attempt.answer(0));
    ASSERT_TRUE(outcome.reaction);
    EXPECT_EQ(*outcome.reaction, (Notice{"Ответ верный!", "Проверка", NoticeIcon::Information}));
    EXPECT_EQ(outcome.scoreText, "1");
    ASSERT_TRUE(outcome.question);
    EXPECT_EQ(outcome.question->position, 1);
    EXPECT_EQ(outcome.question->tabs, (QStringList{" 2 ", " 3 "}));
    // The answered position's tab, tab 0, is removed, and the next position becomes current.
    EXPECT_EQ(outcome.question->removedTab, 0);
    EXPECT_FALSE(outcome.finished);
    // Position 2's text appears once it has been shown, and the answered row records its points
    // and a time of 0:00:00.
    EXPECT_EQ(run.resultLines(), run.expectedFile("ОТКРЫТ", 1, "1", "4,5", untimed,
                                                  {{"1", "Вопрос 1", "1", "1", "0:00:00"},
                                                   {"2", "Вопрос 2", "", "2,5", ""},
                                                   {"3", "", "", "1", ""}}));

    // Pick the last tab, then answer it: the row whose score is no number does nothing.
    outcome = attempt.selectTab(1);
    ASSERT_TRUE(outcome.question);
    EXPECT_EQ(outcome.question->position, 2);
    EXPECT_EQ(outcome.question->selectedTab, 1);
    // Row 0 of question 3 scores "x", so answering it changes nothing and the question stays open.
    EXPECT_FALSE(attempt.answer(0).changed);
    outcome = run.apply(attempt.answer(1));
    EXPECT_FALSE(outcome.reaction);
    ASSERT_TRUE(outcome.question);
    // After the last tab is answered, the attempt goes to the first tab that remains, position 1,
    // not to the next number.
    EXPECT_EQ(outcome.question->position, 1); // the first remaining tab
    EXPECT_EQ(outcome.question->removedTab, 1);
    // 13 head lines plus two 5-line blocks put position 2's block at index 23; offset 2 is its
    // points.
    EXPECT_EQ(run.resultLines()[13 + 10 + 2], "1");

    outcome = run.apply(attempt.answer(1));
    EXPECT_TRUE(outcome.finished);
    EXPECT_FALSE(attempt.running());
    // 1 + 2,5 + 1 = 4,5 falls in the 2 to 10 range, so the final message is "Хорошо".
    EXPECT_EQ(outcome.scoreText, "4,5");
    ASSERT_TRUE(outcome.finalMessage);
    EXPECT_EQ(*outcome.finalMessage, (Notice{"Хорошо", "Проверка", NoticeIcon::None}));
    EXPECT_TRUE(outcome.showResultsWindow);
    ASSERT_TRUE(outcome.report);
    EXPECT_EQ(outcome.report->answeredLine, "Получены ответы на 3 вопроса из 3 (100%)");
    EXPECT_EQ(outcome.report->scoreLine, "Заработано 4,5 балла из 4,5 (100%)");
    EXPECT_EQ(outcome.report->timeLine, "Время не контролировалось");
    EXPECT_EQ(run.resultLines(),
              run.expectedFile("ЗАКРЫТ", 3, "4,5", "4,5", untimed,
                               {{"1", "Вопрос 1", "1", "1", "0:00:00"},
                                {"2", "Вопрос 2 Вопрос 2", "2,5", "2,5", "0:00:00"},
                                {"3", "Вопрос 3", "1", "1", "0:00:00"}}));

    // Closed: every event is ignored.
    EXPECT_FALSE(attempt.answer(0).changed);
    // breakOff is also ignored once the attempt is closed.
    EXPECT_FALSE(attempt.breakOff().changed);
}

TEST(Attempt, MultipleChoiceNeedsAMarkedNumericAnswer)
{
    TestSpec spec;
    spec.map = fixedMap({"1"});
    spec.variants = {multipleChoice("1", {"0,5", "x", "0,25", "-1"})};
    // Without a messages section the final message is the all-done text with a Warning icon, and
    // no results window is offered.
    spec.messages.clear(); // no messages section: no results window
    AttemptRun run(spec);
    Attempt& attempt = run.attempt();
    run.apply(attempt.start());

    EXPECT_FALSE(attempt.answer(0).changed); // single choice answering does not apply
    AttemptOutcome outcome = attempt.confirm();
    ASSERT_TRUE(outcome.warning);
    EXPECT_EQ(*outcome.warning, (Notice{"Необходимо отметить хотя бы один вариант ответа!",
                                        "Ответ не получен:", NoticeIcon::Warning}));
    // Marks row 1, whose score is "x"; a mark on a non-numeric row alone still fails confirmation
    // below.
    outcome = attempt.activateRow(1); // marks the row whose score is no number
    EXPECT_EQ(outcome.marks, (QList<bool>{false, true, false, false}));
    EXPECT_TRUE(attempt.confirm().warning);
    EXPECT_TRUE(attempt.running());

    attempt.toggleMark(0);
    attempt.toggleMark(2);
    attempt.toggleMark(3);
    attempt.toggleMark(3); // unmarked again
    // Rows 0 and 2 stay marked and row 3 was toggled back off, so the score is 0,5 + 0,25 = 0,75.
    outcome = run.apply(attempt.confirm());
    EXPECT_TRUE(outcome.finished);
    EXPECT_FALSE(outcome.reaction);
    EXPECT_FALSE(outcome.showResultsWindow);
    ASSERT_TRUE(outcome.finalMessage);
    EXPECT_EQ(outcome.finalMessage->text,
              "Все вопросы исчерпаны. Вы завершили свою работу с этим тестом.");
    EXPECT_EQ(outcome.finalMessage->icon, NoticeIcon::Warning);
    const QStringList lines = run.resultLines();
    // 13 head lines plus 5 for the single position.
    ASSERT_EQ(lines.size(), 18);
    EXPECT_EQ(lines[2], "ЗАКРЫТ");
    EXPECT_EQ(lines[7], "0,75");
    EXPECT_EQ(lines[8], "0,75");
    EXPECT_EQ(lines[15], "0,75"); // the shortest general form of the sum
}

TEST(Attempt, TimedTestTickedToItsEnd)
{
    TestSpec spec;
    spec.map = fixedMap({"1", "2"});
    spec.variants = {singleChoice("1", {"1"}), singleChoice("2", {"1"})};
    spec.look = {"+>КОНТРОЛЬ ВРЕМЕНИ", "0", "1", "+"};
    spec.messages = {"-", "->Не подходит", "->5", "->"};
    AttemptRun run(spec);
    Attempt& attempt = run.attempt();
    AttemptOutcome outcome = run.apply(attempt.start());
    // The limit shows as 0:01:00 and counts down in timeText.
    EXPECT_EQ(outcome.timeText, "0:01:00");
    EXPECT_EQ(run.resultLines()[9], "0:00:00");
    EXPECT_EQ(run.resultLines()[10], "0:01:00");

    // Each tick is one second: after 15 ticks the answer records 0:00:15, both in the head line at
    // index 9 and in position 0's time line at index 17 (13 + 4).
    for (int i = 0; i < 15; ++i)
        attempt.tick();
    run.apply(attempt.answer(0));
    EXPECT_EQ(run.resultLines()[9], "0:00:15");
    EXPECT_EQ(run.resultLines()[17], "0:00:15");

    for (int second = 16; second <= 60; ++second) {
        SCOPED_TRACE(second);
        outcome = run.apply(attempt.tick());
        // With a 60-second limit, second 41 leaves 19 seconds and is the first tick that warns;
        // the 60th tick ends the attempt.
        EXPECT_EQ(outcome.timeWarning, second >= 41);
        EXPECT_EQ(outcome.finished, second == 60);
    }
    EXPECT_EQ(outcome.timeText, "0:00:00");
    ASSERT_TRUE(outcome.finalMessage);
    EXPECT_EQ(*outcome.finalMessage,
              (Notice{"Ваше время вышло. Вы завершили свою работу с этим тестом.", "Проверка",
                      NoticeIcon::Warning}));
    EXPECT_FALSE(outcome.showResultsWindow);
    ASSERT_TRUE(outcome.report);
    EXPECT_EQ(outcome.report->answeredLine, "Получены ответы на 1 вопрос из 2 (50%)");
    EXPECT_EQ(outcome.report->scoreLine, "Заработано 1 балл из 2 (50%)");
    EXPECT_EQ(outcome.report->timeLine, "Затрачено времени: 0:01:00 из 0:01:00 (100%)");
    const QStringList lines = run.resultLines();
    EXPECT_EQ(lines[2], "ЗАКРЫТ");
    EXPECT_EQ(lines[5], "1");
    EXPECT_EQ(lines[9], "0:01:00");
    // Position 1's block starts at index 18; its points at 20 and its time at 22 stay empty
    // because it was never answered.
    EXPECT_EQ(lines[20], ""); // unanswered: no points, no time
    EXPECT_EQ(lines[22], "");
    // After the attempt is closed, ticks are ignored.
    EXPECT_FALSE(attempt.tick().changed);
}

TEST(Attempt, UntimedTestIgnoresTicks)
{
    AttemptRun run(threeSingleChoiceQuestions());
    run.apply(run.attempt().start());
    EXPECT_FALSE(run.attempt().tick().changed);
}

TEST(Attempt, ARunningAttemptRewritesItsFileEvery30Seconds)
{
    // Timed and untimed attempts both rewrite on the same tick count; only the timed one adds up
    // spent time.
    for (const bool timed : {true, false}) {
        SCOPED_TRACE(timed);
        TestSpec spec = threeSingleChoiceQuestions();
        if (timed)
            spec.look = {"+>КОНТРОЛЬ ВРЕМЕНИ", "1", "0", "+"};
        AttemptRun run(spec);
        Attempt& attempt = run.attempt();
        EXPECT_TRUE(attempt.start().resultFile);
        // Ticks kRewriteSeconds - 1 times and returns the second of any early write. Then the
        // kRewriteSeconds-th tick must write a file that is still open, or the result is -1.
        const auto tickUntilAWrite = [&] {
            for (int second = 1; second < kRewriteSeconds; ++second) {
                if (attempt.tick().resultFile)
                    return second;
            }
            const AttemptOutcome outcome = attempt.tick();
            EXPECT_TRUE(outcome.changed);
            return outcome.resultFile && !outcome.resultFile->closed ? kRewriteSeconds : -1;
        };
        EXPECT_EQ(tickUntilAWrite(), kRewriteSeconds);
        for (int i = 0; i < 10; ++i)
            attempt.tick();
        // The answer writes the file at once, and the next timed rewrite again needs a full
        // kRewriteSeconds of ticks.
        ASSERT_TRUE(attempt.answer(0).resultFile); // an answer writes and starts the count anew
        EXPECT_EQ(tickUntilAWrite(), kRewriteSeconds);
        // For the timed run the expected 70 seconds are 30 + 10 + 30 ticks; the untimed run keeps
        // 0.
        EXPECT_EQ(attempt.resultFileState().spentSeconds, timed ? 70 : 0);
    }
}

TEST(Attempt, BreakOffAfterTwoOfFive)
{
    TestSpec spec;
    spec.map = fixedMap({"1", "2", "3", "4", "5"});
    for (const char* id : {"1", "2", "3", "4", "5"})
        spec.variants.append(singleChoice(id, {"1"}));
    // The one range, -100 to 100, would fit any score, yet a break-off gives no final message at
    // all.
    spec.messages = {"+", "->Любой", "->-100", "->100"};
    AttemptRun run(spec);
    Attempt& attempt = run.attempt();
    run.apply(attempt.start());
    run.apply(attempt.answer(0));
    run.apply(attempt.answer(0));

    const Notice question = attempt.breakOffQuestion();
    EXPECT_TRUE(question.yesNo);
    EXPECT_TRUE(question.defaultNo); // a stray Enter does not end the attempt
    EXPECT_EQ(question.title, "Проверка");
    EXPECT_TRUE(question.text.startsWith(
        "Уверены ли Вы, что хотите прекратить попытку сдачи этого теста.\n"));

    const AttemptOutcome outcome = run.apply(attempt.breakOff());
    EXPECT_TRUE(outcome.finished);
    EXPECT_FALSE(outcome.finalMessage); // no score message after a break-off
    EXPECT_TRUE(outcome.showResultsWindow);
    ASSERT_TRUE(outcome.report);
    EXPECT_EQ(outcome.report->answeredLine, "Получены ответы на 2 вопроса из 5 (40%)");
    const QStringList lines = run.resultLines();
    // All five positions are written, answered or not: 13 + 5 × 5 = 38 lines.
    ASSERT_EQ(lines.size(), 13 + 25);
    EXPECT_EQ(lines[2], "ЗАКРЫТ");
    EXPECT_EQ(lines[5], "2");
    EXPECT_EQ(lines[6], "5");
    // Score 2, from the two answers worth 1 each, out of a maximum of 5.
    EXPECT_EQ(lines[7], "2");
    EXPECT_EQ(lines[8], "5");
}

TEST(Attempt, ScoreMessageChoice)
{
    // Each case answers one question worth 5. The lines after "+" come in threes: a text, a lower
    // bound and an upper bound. An empty expected text means no range applied and the all-done
    // text is shown.
    struct Case
    {
        const char* name;
        QStringList messages;
        QString expected; // empty: the all-done message
    } cases[] = {
        {"first fitting wins", {"+", "->A", "->0", "->5", "->B", "->5", "->10"}, "A"},
        {"bounds are inclusive", {"+", "->A", "->6", "->10", "->B", "->1", "->5"}, "B"},
        {"empty upper bound never fits", {"+", "->A", "->0", "->"}, ""},
        {"empty lower bound is -1000", {"+", "->A", "->", "->5"}, "A"},
        {"decimal comma", {"+", "->A", "->4,5", "->5,5"}, "A"},
        {"point is no separator", {"+", "->A", "->4.5", "->5"}, "A"},
        {"list ends at a line without prefix", {"+", "x", "->A", "->0", "->10"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSpec spec;
        spec.map = fixedMap({"1"});
        spec.variants = {singleChoice("1", {"5"})};
        spec.messages = c.messages;
        AttemptRun run(spec);
        run.apply(run.attempt().start());
        const AttemptOutcome outcome = run.apply(run.attempt().answer(0));
        ASSERT_TRUE(outcome.finalMessage);
        EXPECT_EQ(outcome.finalMessage->text,
                  c.expected.isEmpty()
                      ? "Все вопросы исчерпаны. Вы завершили свою работу с этим тестом."
                      : c.expected);
    }
}

TEST(Attempt, ZeroMaximumGivesDotsInTheScoreLine)
{
    TestSpec spec;
    spec.map = fixedMap({"1"});
    spec.variants = {singleChoice("1", {"0"})};
    AttemptRun run(spec);
    run.apply(run.attempt().start());
    // The result is not passed through run.apply, so the file is not rewritten; only the report is
    // checked.
    const AttemptOutcome outcome = run.attempt().answer(0);
    ASSERT_TRUE(outcome.report);
    // With a maximum of 0 the score line is "..." instead of a line with a percentage.
    EXPECT_EQ(outcome.report->scoreLine, "...");
}

TEST(Attempt, QuestionThatCannotBeBuiltHidesTheWindow)
{
    TestSpec spec;
    // The first mapped id has no block, so the first position cannot be built. Its window stays
    // hidden, answers and tab changes are ignored, and breakOff still ends the attempt.
    spec.map = fixedMap({"9", "1"}); // no block for id 9
    spec.variants = {singleChoice("1", {"1"})};
    AttemptRun run(spec);
    const AttemptOutcome outcome = run.apply(run.attempt().start());
    ASSERT_TRUE(outcome.question);
    EXPECT_FALSE(outcome.question->windowShown);
    ASSERT_TRUE(outcome.question->error);
    EXPECT_EQ(outcome.question->error->lines, QStringList{"Вопрос id: <9> - не обнаружен!"});
    EXPECT_FALSE(run.attempt().answer(0).changed);
    EXPECT_FALSE(run.attempt().selectTab(1).changed); // no question window, no tabs
    EXPECT_TRUE(run.attempt().breakOff().finished);
}

} // namespace
