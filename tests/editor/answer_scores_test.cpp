#include "editor/core/answer_scores.h"

#include <gtest/gtest.h>

using namespace examora::editor;

TEST(AnswerScores, BestPositiveAndNotPositiveShades)
{
    const QStringList scores = {"2", "0,5", "2", "0", "-1", "abc", "1.5", ""};
    const ScoreShade expected[] = {ScoreShade::Best,        ScoreShade::Positive,
                                   ScoreShade::Best,        ScoreShade::NotPositive,
                                   ScoreShade::NotPositive, ScoreShade::NotPositive,
                                   ScoreShade::NotPositive, ScoreShade::NotPositive};
    for (int row = 0; row < scores.size(); ++row) {
        SCOPED_TRACE(scores[row].toStdString());
        EXPECT_EQ(answerScoreShade(scores, row), expected[row]);
    }
    EXPECT_EQ(answerScoreShade({"-2", "-1"}, 1), ScoreShade::NotPositive);
    EXPECT_EQ(answerScoreShade({}, 0), ScoreShade::NotPositive);
}
