#pragma once
// How the answers table shows each answer's score: the best score above 0
// in black, the other scores above 0 in grey, 0 or below and texts that are
// no number in red (a red score is ignored by the maximum score).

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

} // namespace examora::editor
