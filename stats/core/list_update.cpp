/*
 * Plans how the shown rows become the next pass's rows, identifying rows by file name. When both
 * lists name the same files in the same order, only the indices whose content differs are marked
 * changed. Otherwise gone files are removed, new ones inserted and kept ones matched in order;
 * when the kept rows changed order, the plan removes every shown row and inserts every next one.
 */
#include "list_update.h"

#include <QSet>

#include <algorithm>

namespace examora::stats {

RowUpdatePlan planRowUpdates(const QList<ResultRow>& shown, const QList<ResultRow>& next)
{
    RowUpdatePlan plan;
    // The usual pass lists the same files in the same order: no set of names is needed.
    const bool sameFiles =
        shown.size() == next.size() &&
        std::equal(shown.cbegin(), shown.cend(), next.cbegin(),
                   [](const ResultRow& a, const ResultRow& b) { return a.fileName == b.fileName; });
    if (sameFiles) {
        for (int i = 0; i < next.size(); ++i) {
            // ResultRow's != decides whether a row's cells are written again.
            if (shown[i] != next[i])
                plan.changed.append(i);
        }
        return plan;
    }
    QSet<QString> nextFiles;
    nextFiles.reserve(next.size());
    for (const ResultRow& row : next)
        nextFiles.insert(row.fileName);
    // Pointers into `shown`, valid only during this call.
    QList<const ResultRow*> kept;
    kept.reserve(shown.size());
    for (int i = 0; i < shown.size(); ++i) {
        if (nextFiles.contains(shown[i].fileName))
            kept.append(&shown[i]);
    }
    // From last to first, so each removal leaves the indices of the rows before it unchanged.
    for (int i = static_cast<int>(shown.size()) - 1; i >= 0; --i) {
        if (!nextFiles.contains(shown[i].fileName))
            plan.removed.append(i);
    }
    // Walks the next list and the kept rows together: a next row that is not the next kept row is
    // inserted. Example: shown A, B, C and next B, A give kept A, B; B is inserted at 0, A
    // matches, and B stays unmatched.
    qsizetype k = 0;
    for (int i = 0; i < next.size(); ++i) {
        if (k < kept.size() && kept[k]->fileName == next[i].fileName) {
            if (*kept[k] != next[i])
                plan.changed.append(i);
            ++k;
        } else {
            plan.inserted.append(i);
        }
    }
    // A kept row left unmatched means the order differed, so the partial plan is thrown away.
    if (k < kept.size()) {
        // The kept rows came in another order: the list is written anew.
        plan = RowUpdatePlan();
        for (int i = static_cast<int>(shown.size()) - 1; i >= 0; --i)
            plan.removed.append(i);
        for (int i = 0; i < next.size(); ++i)
            plan.inserted.append(i);
    }
    return plan;
}

int rowOfFile(const QList<ResultRow>& rows, const QString& fileName)
{
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].fileName == fileName)
            return i;
    }
    return -1;
}

int topRowAfterUpdate(const QList<ResultRow>& shown, int top, const QList<ResultRow>& next)
{
    if (top < 0 || top >= shown.size())
        return top;
    // The top follows its file to its new row.
    const int row = rowOfFile(next, shown[top].fileName);
    return row >= 0 ? row : top;
}

bool sameStoredRecord(const ResultRow& shown, const ResultRow& listed)
{
    // Only the name and the stamp are compared, not the row's content.
    return shown.fileName == listed.fileName && shown.stamp == listed.stamp;
}

NewFilterEntries addFilterEntries(FilterEntries& tests, FilterEntries& groups,
                                  const QList<ResultRow>& rows)
{
    NewFilterEntries added;
    for (const ResultRow& row : rows) {
        // add reports whether the entry is new, so only first meetings are collected; the group
        // goes through groupEntry first.
        if (tests.add(row.testTitle))
            added.tests.append(row.testTitle);
        const QString group = groupEntry(row.group);
        if (groups.add(group))
            added.groups.append(group);
    }
    return added;
}

} // namespace examora::stats
