// The demo installation's test, taken through the core with every answer right.

#include "tester/core/attempt.h"

#include "tests/support/temp_folder.h"

#include "common/core/number_list_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>

using namespace examora;
using namespace examora::tester;

namespace {

// The demo text is kept as UTF-8 with CRLF or LF endings; the CR is cut from each line and the
// last empty piece after the final newline is dropped. A file that cannot be opened gives an empty
// list, which the test's first assertion stops on.
QStringList demoTestText()
{
    QFile file(QStringLiteral(EXAMORA_SOURCE_DIR "/demo/sources/TESTS/DEMO.TST.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The first row whose score text equals `score`, or -1; this picks the right answer whichever
// order the shuffled rows come in.
int rowScoring(const QuestionView& view, const QString& score)
{
    for (int row = 0; row < view.answers.size(); ++row)
        if (view.answers[row].score == score)
            return row;
    return -1;
}

TEST(DemoTest, EveryAnswerRight)
{
    const QStringList text = demoTestText();
    ASSERT_FALSE(text.isEmpty());
    TempFolder folder;
    const QString path = folder.writeEncoded("TESTS/DEMO.TST", text);
    // A fixed seed makes the question and row order the same on every run, which the marks set by
    // row index below need.
    QRandomGenerator random(11);
    LoadOutcome loaded = LoadTestRunFromFile(path, random);
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.run->positions.size(), 3);
    EXPECT_EQ(loaded.run->maxScoreText(), "3  ");
    EXPECT_EQ(loaded.run->timeLimitSeconds, 600);
    ASSERT_TRUE(loaded.info);
    EXPECT_EQ(loaded.info->caption, "ВВЕДЕНИЕ");

    LoginSession session;
    session.keyFileName = "10000003.KEY";
    session.userName = "Студент";
    Attempt attempt(std::move(*loaded.run), session);
    AttemptOutcome outcome = attempt.start();
    ASSERT_TRUE(outcome.question && outcome.question->windowShown);
    outcome = attempt.answer(rowScoring(attempt.currentView(), "1"));
    ASSERT_TRUE(outcome.reaction);
    EXPECT_EQ(outcome.reaction->text, "Ответ верный!");

    ASSERT_TRUE(attempt.currentView().multipleChoice);
    EXPECT_EQ(helpActionFor(attempt.currentView()).info.lines,
              QStringList{"В двоичной записи встречаются только цифры 0 и 1."});
    attempt.toggleMark(0);
    attempt.toggleMark(2);
    // The single tick is the one second shown in the report's time line and in the second
    // question's row.
    attempt.tick();
    // Rows 0 and 2, marked by index rather than by score, give a score of 2 with the order seed 11
    // produces.
    outcome = attempt.confirm();
    EXPECT_EQ(outcome.scoreText, "2");

    outcome = attempt.answer(rowScoring(attempt.currentView(), "1"));
    EXPECT_TRUE(outcome.finished);
    ASSERT_TRUE(outcome.finalMessage);
    EXPECT_EQ(outcome.finalMessage->text, "Отлично!");
    ASSERT_TRUE(outcome.report);
    // 1 second of the 600-second limit rounds down to 0%.
    EXPECT_EQ(outcome.report->timeLine, "Затрачено времени: 0:00:01 из 0:10:00 (0%)");
    EXPECT_EQ(outcome.report->rows[1].timeTaken, "0:00:01");
    EXPECT_EQ(outcome.report->rows[1].questionText,
              "Какие из этих чисел записаны в двоичной системе счисления?");
}

} // namespace
