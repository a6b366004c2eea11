/*
 * Checks the editor's rules for an answer table's score column. A score's shade relative to the
 * other rows, its mark, which rows count as answers and the row height derived from a size are
 * each tested.
 */
#include "editor/core/answer_scores.h"

#include <gtest/gtest.h>

using namespace examora::editor;

TEST(AnswerScores, BestPositiveAndNotPositiveShades)
{
    // Both "2" rows are Best, being the highest. "0,5" is only Positive. Zero, negatives, text,
    // the empty cell and "1.5" (a point instead of a comma) are all NotPositive.
    const QStringList scores = {"2", "0,5", "2", "0", "-1", "abc", "1.5", ""};
    const ScoreShade expected[] = {ScoreShade::Best,        ScoreShade::Positive,
                                   ScoreShade::Best,        ScoreShade::NotPositive,
                                   ScoreShade::NotPositive, ScoreShade::NotPositive,
                                   ScoreShade::NotPositive, ScoreShade::NotPositive};
    for (int row = 0; row < scores.size(); ++row) {
        SCOPED_TRACE(scores[row].toStdString());
        EXPECT_EQ(answerScoreShade(scores, row), expected[row]);
    }
    // When every score is negative, even the highest, -1, stays NotPositive. An empty list also
    // gives NotPositive.
    EXPECT_EQ(answerScoreShade({"-2", "-1"}, 1), ScoreShade::NotPositive);
    EXPECT_EQ(answerScoreShade({}, 0), ScoreShade::NotPositive);
}

TEST(AnswerScores, MarkRowsAndRowHeight)
{
    EXPECT_EQ(answerScoreMark(""), ScoreMark::None);
    EXPECT_EQ(answerScoreMark("0,5"), ScoreMark::Number);
    EXPECT_EQ(answerScoreMark("-1"), ScoreMark::Number);
    EXPECT_EQ(answerScoreMark("1.5"), ScoreMark::NotNumber);
    EXPECT_EQ(answerScoreMark(" "), ScoreMark::NotNumber);

    // Three rows: two answers and the blank last row.
    EXPECT_FALSE(isAnswerRow(-1, 3));
    EXPECT_TRUE(isAnswerRow(0, 3));
    EXPECT_TRUE(isAnswerRow(1, 3));
    EXPECT_FALSE(isAnswerRow(2, 3)) << "the blank last row";
    EXPECT_FALSE(isAnswerRow(0, 1));

    // The expected heights fit one and a half times the input: 19 gives 28,5, which rounds to 29,
    // and 20 gives 30.
    EXPECT_EQ(answerRowHeightFor(19), 29) << "28,5 rounds away from zero";
    EXPECT_EQ(answerRowHeightFor(20), 30);
}
