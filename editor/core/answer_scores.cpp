/*
 * Holds stateless rules for the answers table: the shading of a score, the mark of a row, which
 * rows are answers, and the row height.
 */
#include "answer_scores.h"

#include "common/core/formats.h"

#include <cmath>
#include <optional>

namespace examora::editor {

ScoreShade answerScoreShade(const QStringList& scores, int row)
{
    const auto value = parseDecimal(scores.value(row));
    // A score that cannot be parsed, or is 0 or below, is never compared with the others.
    if (!value || *value <= 0)
        return ScoreShade::NotPositive;
    std::optional<double> highest;
    // When `row` is inside the list, this loop also meets the row's own score, so `highest` is
    // set.
    for (const QString& score : scores) {
        if (const auto other = parseDecimal(score))
            highest = highest ? std::max(*highest, *other) : *other;
    }
    // The comparison is exact, so every row that ties the maximum is Best.
    return *value == *highest ? ScoreShade::Best : ScoreShade::Positive;
}

ScoreMark answerScoreMark(const QString& score)
{
    if (score.isEmpty())
        return ScoreMark::None;
    return parseDecimal(score) ? ScoreMark::Number : ScoreMark::NotNumber;
}

bool isAnswerRow(int row, int rowCount)
{
    // Example: with 5 rows, rows 0–3 are answers and row 4 is the blank entry row.
    return row >= 0 && row < rowCount - 1;
}

int answerRowHeightFor(int textHeight)
{
    // Example: a text height of 14 gives a row height of 21.
    return int(std::lround(textHeight * 1.5));
}

} // namespace examora::editor
