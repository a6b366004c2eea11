#include "answer_scores.h"

#include "common/core/formats.h"

#include <optional>

namespace examora::editor {

ScoreShade answerScoreShade(const QStringList& scores, int row)
{
    const auto value = parseDecimal(scores.value(row));
    if (!value || *value <= 0)
        return ScoreShade::NotPositive;
    std::optional<double> highest;
    for (const QString& score : scores) {
        if (const auto other = parseDecimal(score))
            highest = highest ? std::max(*highest, *other) : *other;
    }
    return *value == *highest ? ScoreShade::Best : ScoreShade::Positive;
}

} // namespace examora::editor
