#pragma once
// Sorting the results list by a column: ratios and scores as numbers, the
// time spent as a duration, the date as a moment, the rest as texts.

#include "stats/core/result_list.h"
#include "stats/core/sort_key.h"

namespace examora::stats {

SortKey resultSortKey(const ResultRow& row, int column);

void sortResultRows(QList<ResultRow>& rows, const TableSort& sort);

} // namespace examora::stats
