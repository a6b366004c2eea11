#pragma once
// The rules of the answers table: how it shows each answer's score (the
// best score above 0 in black, the other scores above 0 in grey, 0 or below
// and texts that are no number in red; a red score is ignored by the maximum
// score), the status mark of a row, which rows are answers, the row height.

#include <QStringList>

namespace examora::editor {

enum class ScoreShade
{
    Best,
    Positive,
    NotPositive,
};

// The shade of the score in `row` among the scores of all rows.
ScoreShade answerScoreShade(const QStringList& scores, int row);

// The round mark of column 0: none for an empty score, green for a number, red otherwise.
enum class ScoreMark
{
    None,
    Number,
    NotNumber,
};
ScoreMark answerScoreMark(const QString& score);

// A row of `rowCount` table rows is an answer unless it is the blank last row.
bool isAnswerRow(int row, int rowCount);

// The row height that suits an answer font whose text is `textHeight` pixels high.
int answerRowHeightFor(int textHeight);

} // namespace examora::editor
