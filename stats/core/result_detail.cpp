/*
 * Turns a decoded result record into the texts of the detail view: the title, the name with its
 * group, three summary lines that each may carry a percentage, and one row per question block.
 * percentOf parses both of its sides with a parser chosen for the line and passes the numbers to
 * percentSuffix. readResultDetail decodes the file first and wraps either kind of failure in a
 * reason that names the path.
 */
#include "result_detail.h"

#include "stats/core/question_blocks.h"
#include "stats/core/stats_texts.h"

#include "common/core/formats.h"
#include "common/core/strict_int.h"

#include <cmath>

namespace examora::stats {
namespace {

// Keeps the percentage given to roundHalfEven within what a 64-bit whole number holds.
constexpr double kLargestWholePercent = 9.2e18; // within a 64-bit whole number

template <typename Convert>
QString percentOf(const QString& numerator, const QString& denominator, Convert convert)
{
    const auto top = convert(numerator);
    const auto bottom = convert(denominator);
    // If either side fails to parse, the line is shown without a percentage rather than failing.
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
    // Seven of eight gives 87.5, which rounds to 88; five of eight gives 62.5, which rounds to 62
    // with halves going to even.
    const double percent = numerator * 100 / denominator;
    // Beyond any whole number (a garbled file) the percentage does not convert.
    if (!(std::abs(percent) < kLargestWholePercent))
        return QString();
    return QStringLiteral(" (%1%)").arg(roundHalfEven(percent));
}

Result<ResultDetail> buildResultDetail(const ResultRecord& record)
{
    // Only the write-moment line is checked before the other lines are indexed directly.
    if (!record.has(kLineWrittenAt))
        return Failure{kRecordIncomplete.arg(record.lines.size()).arg(kLinesOfListRow)};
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
    // An attempt without time control gets a fixed line instead of the spent time, the limit and a
    // percentage.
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

Result<ResultDetail> readResultDetail(const QString& path)
{
    const ResultFileRead read = decodeResultFile(path);
    if (!read.ok)
        return Failure{read.unreadable ? read.error : kResultFileSentence.arg(path, read.error)};
    Result<ResultDetail> detail = buildResultDetail(read.record);
    if (!detail)
        return Failure{kResultFileReason.arg(path, detail.reason())};
    return detail;
}

} // namespace examora::stats
