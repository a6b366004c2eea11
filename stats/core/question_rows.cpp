/*
 * Flattens every attempt's question blocks into one table, one row per attempt and position, the
 * row's file, name, group and test repeated on each.
 */
#include "question_rows.h"

#include "stats/core/stats_texts.h"

namespace examora::stats {

TextTable questionRowsTable(const QList<RowBlocks>& rows, CsvHeadings headings)
{
    TextTable table;
    // The column order must match the order of the cells appended below.
    table.columns = headings == CsvHeadings::Russian
                        ? kQuestionRowsExportHeadings
                        : QStringList{QStringLiteral("file"),       QStringLiteral("name"),
                                      QStringLiteral("group"),      QStringLiteral("test"),
                                      QStringLiteral("position"),   QStringLiteral("variant_id"),
                                      QStringLiteral("question"),   QStringLiteral("points"),
                                      QStringLiteral("max_points"), QStringLiteral("time")};
    for (const RowBlocks& attempt : rows) {
        const ResultRow& row = attempt.row;
        for (qsizetype q = 0; q < attempt.blocks.size(); ++q) {
            const QuestionBlock& block = attempt.blocks[q];
            // The position counts from 1 and the block texts go in as stored; an attempt with no
            // blocks adds no row.
            table.rows.append({row.fileName, row.userName, row.group, row.testTitle,
                               QString::number(q + 1), block.variantId, block.question,
                               block.points, block.maxPoints, block.time});
        }
    }
    return table;
}

} // namespace examora::stats
