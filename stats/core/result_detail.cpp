#include "result_detail.h"

#include "stats/core/question_blocks.h"
#include "stats/core/stats_texts.h"

#include "common/core/formats.h"
#include "common/core/strict_int.h"

#include <cmath>

namespace examora::stats {
namespace {

constexpr double kLargestWholePercent = 9.2e18; // within a 64-bit whole number

template <typename Convert>
QString percentOf(const QString& numerator, const QString& denominator, Convert convert)
{
    const auto top = convert(numerator);
    const auto bottom = convert(denominator);
    if (!top || !bottom)
        return QString();
    return percentSuffix(static_cast<double>(*top), static_cast<double>(*bottom));
}

QList<DetailQuestionRow> questionRows(const ResultRecord& record)
{
    QList<DetailQuestionRow> rows;
    for (const QuestionBlock& block : questionBlocks(record))
        rows.append({block.question, block.points, block.maxPoints, block.time});
    return rows;
}

} // namespace

QString percentSuffix(double numerator, double denominator)
{
    if (denominator == 0)
        return QString();
    const double percent = numerator * 100 / denominator;
    // Beyond any whole number (a garbled file) the percentage does not convert.
    if (!(std::abs(percent) < kLargestWholePercent))
        return QString();
    return QStringLiteral(" (%1%)").arg(roundHalfEven(percent));
}

std::optional<ResultDetail> buildResultDetail(const ResultRecord& record, QString* error)
{
    if (!record.has(kLineWrittenAt)) {
        if (error)
            *error = kRecordIncomplete.arg(record.lines.size()).arg(kLinesOfListRow);
        return std::nullopt;
    }
    const QStringList& line = record.lines;
    ResultDetail detail;
    detail.hint = kRecordWrittenAt + line[kLineWrittenAt];
    detail.testText = line[kLineTestTitle];
    detail.nameText = line[kLineUserName];
    if (!line[kLineGroup].isEmpty())
        detail.nameText += QStringLiteral(" (") + line[kLineGroup] + u')';

    detail.answeredLine = kAnsweredPrefix + line[kLineAnswered] + answeredOf(line[kLineAnswered]) +
                          line[kLineQuestions] +
                          percentOf(line[kLineAnswered], line[kLineQuestions],
                                    [](const QString& text) { return parseStrictInt(text); });
    detail.pointsLine = kPointsPrefix + line[kLinePoints] + pointsOf(line[kLinePoints]) +
                        line[kLineMaxPoints] +
                        percentOf(line[kLinePoints], line[kLineMaxPoints],
                                  [](const QString& text) { return parseDecimal(text); });
    if (line[kLineTimeSpent] == kTimeNotControlled) {
        detail.timeLine = kTimeNotControlledLine;
    } else {
        detail.timeLine = kTimeSpentPrefix + line[kLineTimeSpent] + kOutOf + line[kLineTimeLimit] +
                          percentOf(line[kLineTimeSpent], line[kLineTimeLimit],
                                    [](const QString& text) { return timeTextSeconds(text); });
    }
    detail.questions = questionRows(record);
    return detail;
}

ResultDetailRead readResultDetail(const QString& path)
{
    ResultDetailRead result;
    const ResultFileRead read = decodeResultFile(path);
    if (!read.ok) {
        result.error = read.unreadable ? read.error : kResultFileSentence.arg(path, read.error);
        return result;
    }
    QString reason;
    auto detail = buildResultDetail(read.record, &reason);
    if (!detail) {
        result.error = kResultFileReason.arg(path, reason);
        return result;
    }
    result.ok = true;
    result.detail = std::move(*detail);
    return result;
}

} // namespace examora::stats
