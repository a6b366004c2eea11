/*
 * Reads the question blocks of a result record, each kLinesPerQuestion lines from kLineFirstBlock,
 * and reads them for a list of rows from their files, keeping the rows that read and skipping the
 * others with the reason.
 */
#include "question_blocks.h"
#include "stats/core/stats_texts.h"

#include "common/core/strict_int.h"

namespace examora::stats {

QList<QuestionBlock> questionBlocks(const ResultRecord& record)
{
    QList<QuestionBlock> blocks;
    const auto count = parseStrictInt(record.line(kLineBlockCount));
    // A count that is not a strict integer, or is zero or negative, gives no blocks.
    if (!count || *count <= 0)
        return blocks;
    // The reservation is capped by the record's line count, so a huge count in the file reserves
    // no more than the blocks the lines can hold.
    blocks.reserve(qMin(*count, static_cast<int>(record.lines.size() / kLinesPerQuestion) + 1));
    for (int q = 0; q < *count; ++q) {
        const int first = kLineFirstBlock + kLinesPerQuestion * q;
        // Both the VariantId and the question text lines are needed for a block to be kept.
        if (!record.has(first + 1))
            break;
        QuestionBlock block;
        block.variantId = record.lines[first];
        block.question = record.lines[first + 1];
        QString* const cells[] = {&block.points, &block.maxPoints, &block.time};
        bool complete = true;
        // Points, maximum and time are taken in that order; the first missing line stops, the
        // block keeps what it has and the list ends after it.
        for (int cell = 0; cell < 3 && complete; ++cell) {
            complete = record.has(first + 2 + cell);
            if (complete)
                *cells[cell] = record.lines[first + 2 + cell];
        }
        blocks.append(std::move(block));
        if (!complete)
            break;
    }
    return blocks;
}

Result<QList<QuestionBlock>> readQuestionBlocks(const QString& path)
{
    const ResultFileRead read = decodeResultFile(path);
    // A file still being created gives kEmptyFileReason rather than the decoder's error.
    if (!read.ok)
        return Failure{read.beingCreated ? kEmptyFileReason : read.error};
    return questionBlocks(read.record);
}

RowBlocksLoad readRowBlocks(const QString& resultsFolder, const QList<ResultRow>& rows)
{
    RowBlocksLoad load;
    load.rows.reserve(rows.size());
    for (const ResultRow& row : rows) {
        Result<QList<QuestionBlock>> blocks =
            readQuestionBlocks(resultFilePath(resultsFolder, row.fileName));
        if (blocks)
            load.rows.append({row, std::move(*blocks)});
        else
            load.skipped.append({row.fileName, blocks.reason()});
    }
    return load;
}

} // namespace examora::stats
