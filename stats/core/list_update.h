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

    // The new list is the shown one: no row comes, goes or changes.
    bool changesNothing() const
    {
        return removed.isEmpty() && inserted.isEmpty() && changed.isEmpty();
    }
};

RowUpdatePlan planRowUpdates(const QList<ResultRow>& shown, const QList<ResultRow>& next);

// Where the row of a file is in `rows`, or -1.
int rowOfFile(const QList<ResultRow>& rows, const QString& fileName);

// The row at the top of the view once `shown` became `next`: the row of the
// file that was at the top, or the same row number when that file is gone.
int topRowAfterUpdate(const QList<ResultRow>& shown, int top, const QList<ResultRow>& next);

// Whether the detail read for `shown` still shows `listed`: the same file,
// not written since (the detail shows the file as stored, read again only
// when it changed).
bool sameStoredRecord(const ResultRow& shown, const ResultRow& listed);

// The entries a pass adds to the two filter lists, in the order first met.
struct NewFilterEntries
{
    QStringList tests;
    QStringList groups;
};
// Adds the tests and groups of `rows` to the filter lists, which never shrink.
NewFilterEntries addFilterEntries(FilterEntries& tests, FilterEntries& groups,
                                  const QList<ResultRow>& rows);

} // namespace examora::stats
