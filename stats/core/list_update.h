#pragma once
// How the shown results list becomes the list of a new pass without being
// rebuilt: rows of files that are gone are removed, rows of new files are
// inserted where they belong, and only rows whose content changed are
// written again; the rows in between stay as they are.

#include "stats/core/result_list.h"

#include <QList>

namespace examora::stats {

struct RowUpdatePlan
{
    QList<int> removed;  // rows of the shown list, from the last to the first
    QList<int> inserted; // rows of the new list, in increasing order, after the removals
    QList<int> changed;  // rows of the new list whose cells are written again
};

RowUpdatePlan planRowUpdates(const QList<ResultRow>& shown, const QList<ResultRow>& next);

// Where the row of a file is in `rows`, or -1.
int rowOfFile(const QList<ResultRow>& rows, const QString& fileName);

} // namespace examora::stats
