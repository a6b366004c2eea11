#pragma once
// The question blocks of a result record: five lines per position, as the
// tester stores its results table.

#include "stats/core/result_list.h"
#include "stats/core/result_record.h"

#include "common/core/result.h"

#include <QList>
#include <QString>

namespace examora::stats {

struct QuestionBlock
{
    QString variantId;
    QString question;
    QString points;    // empty while unanswered
    QString maxPoints; // empty for a repeated VariantId after its first position
    QString time;      // empty while unanswered
};

// The blocks of a record, at most the count of record line 12 (nothing when
// that line is no integer). A block cut short by the end of the record is kept
// with the lines it has, and ends the list; a block without its question text
// line is left out.
QList<QuestionBlock> questionBlocks(const ResultRecord& record);

// Reads the whole result file at `path` and takes its question blocks, or
// gives why the file could not be read.
Result<QList<QuestionBlock>> readQuestionBlocks(const QString& path);

struct RowBlocks
{
    ResultRow row;
    QList<QuestionBlock> blocks;
};

struct RowBlocksLoad
{
    QList<RowBlocks> rows; // in the order of the rows given
    QList<SkippedResultFile> skipped;
};

// Reads the question blocks of every row's file in the ResultsFolder; a file
// that can no longer be read is skipped with its reason.
RowBlocksLoad readRowBlocks(const QString& resultsFolder, const QList<ResultRow>& rows);

} // namespace examora::stats
