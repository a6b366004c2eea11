#pragma once
// The detail of one result file: who took which test, the three summary
// lines with their percentages, and one row per question. The detail always
// reads its file anew and shows the stored values.

#include "stats/core/result_record.h"
#include "stats/core/stats_texts.h"

#include "common/core/result.h"

#include <QList>
#include <QString>

namespace examora::stats {

struct DetailQuestionRow
{
    QString question;
    QString points;
    QString maxPoints;
    QString time;
};

struct ResultDetail
{
    QString hint;     // "Запись от " and the moment of the write
    QString nameText; // name, and " (group)" when there is a group
    QString testText;
    QString answeredLine;
    QString pointsLine;
    QString timeLine;
    // One row per question block present in the file, at most the stored count.
    QList<DetailQuestionRow> questions;
};

// The detail of a decoded record, or the reason when it lacks one of its
// lines 0..11. Percentages and question rows that do not convert are left
// out without failing.
Result<ResultDetail> buildResultDetail(const ResultRecord& record);

// The detail of the file at `path`, or why it cannot be shown (for the user).
Result<ResultDetail> readResultDetail(const QString& path);

// " (p%)" with p = numerator × 100 ÷ denominator to the nearest integer, halves
// to even; empty when the denominator is zero.
QString percentSuffix(double numerator, double denominator);

} // namespace examora::stats
