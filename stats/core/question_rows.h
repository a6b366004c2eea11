#pragma once
// Every attempt's positions as one table: one row per attempt and position.

#include "stats/core/question_blocks.h"
#include "stats/core/result_csv.h"

namespace examora::stats {

// Columns file, name, group, test, position, variant_id, question, points,
// max_points, time (or their Russian headings); the texts as stored, the
// position counted from 1.
TextTable questionRowsTable(const QList<RowBlocks>& rows,
                            CsvHeadings headings = CsvHeadings::FieldNames);

} // namespace examora::stats
