// The statistics program reads what the tester writes: a running and a
// finished attempt written by the tester's own writer.

#include "stats/core/question_blocks.h"
#include "stats/core/result_detail.h"
#include "stats/core/result_list.h"
#include "tester/core/result_file.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace examora;

// The tester writes a running result file, then the same state closed and untimed under the same
// key. The statistics readers must list both, show the running file in detail and split the
// finished one into question blocks.
TEST(TesterResultFiles, AreListedAndShownAsWritten)
{
    TempFolder folder;
    const QString results = folder.makeFolder("RESULT/");
    const QDateTime written(QDate(2024, 3, 5), QTime(10, 0, 0));

    tester::ResultFileState state;
    state.testFilePath = "/data/TESTS/DEMO.TST";
    state.title = "Демонстрационный тест";
    state.userName = "Сидоров Пётр";
    state.group = "ИТ-11";
    state.answered = 1;
    state.positions = 2;
    state.score = 2.5;
    state.maxScore = 4;
    state.timed = true;
    state.spentSeconds = 300;
    state.limitSeconds = 1800;
    state.rows = {{"В1", "Сколько будет 2+2?", "2,5", "2", "0:05:00"},
                  {"В2", "Столица?", "", "2", ""}};
    const QString running = tester::ChooseResultFileName(results, "10000003.KEY");
    ASSERT_TRUE(tester::WriteResultFile(running, state, written));
    state.closed = true;
    state.timed = false;
    // With the first file already present, the same key gets a second name: the listing expects
    // the endings .000 and .001.
    const QString finished = tester::ChooseResultFileName(results, "10000003.KEY");
    ASSERT_TRUE(tester::WriteResultFile(finished, state, written));

    // Listed 600 seconds after writing. The running row expects 1 of 2 answered (0,5) and 0:15:00,
    // which is 300 spent seconds plus the 600 that passed, half of the 1800-second limit.
    const stats::ResultListing listing =
        stats::LoadResultList(results, stats::ResultFilter(), written.addSecs(600));
    EXPECT_TRUE(listing.skipped.isEmpty());
    ASSERT_EQ(listing.rows.size(), 2);
    EXPECT_EQ(listing.rows[0].cells(),
              (QStringList{"Open", "Сидоров Пётр (ИТ-11)", "Демонстрационный тест", "10000003.000",
                           "0,5", "0:15:00", "0,5", "2,5 / 4", "05.03.2024 10:00:00"}));
    // The closed, untimed row shows the uncontrolled-time text and a time share of 0.
    EXPECT_EQ(listing.rows[1].cells(),
              (QStringList{"Close", "Сидоров Пётр (ИТ-11)", "Демонстрационный тест", "10000003.001",
                           "0,5", "НЕ КОНТРОЛИРУЕТСЯ", "0", "2,5 / 4", "05.03.2024 10:00:00"}));

    const Result<stats::ResultDetail> detail = stats::readResultDetail(running);
    ASSERT_TRUE(detail) << detail.reason().toStdString();
    // 2,5 of 4 is 62,5%, shown as 62; 300 of 1800 seconds is 16,7%, shown as 17.
    EXPECT_EQ(detail->pointsLine, "Заработано 2,5 балла из 4 (62%)");
    EXPECT_EQ(detail->timeLine, "Затрачено времени: 0:05:00 из 0:30:00 (17%)");
    ASSERT_EQ(detail->questions.size(), 2);
    EXPECT_EQ(detail->questions[0].question, "Сколько будет 2+2?");
    EXPECT_EQ(detail->questions[1].maxPoints, "2");

    // The item analysis reads the same blocks, the unanswered position with empty cells.
    const Result<QList<stats::QuestionBlock>> blocks = stats::readQuestionBlocks(finished);
    // The blocks are read from the finished file, while the detail above came from the running
    // one.
    ASSERT_TRUE(blocks) << blocks.reason().toStdString();
    ASSERT_EQ(blocks->size(), 2);
    EXPECT_EQ((*blocks)[0].variantId, "В1");
    EXPECT_EQ((*blocks)[0].points, "2,5");
    EXPECT_EQ((*blocks)[1].variantId, "В2");
    // The unanswered second position keeps empty points and time cells instead of a 0.
    EXPECT_EQ((*blocks)[1].points, "");
    EXPECT_EQ((*blocks)[1].time, "");
}
