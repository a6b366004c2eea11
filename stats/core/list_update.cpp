#include "list_update.h"

#include <QSet>

namespace examora::stats {

RowUpdatePlan planRowUpdates(const QList<ResultRow>& shown, const QList<ResultRow>& next)
{
    RowUpdatePlan plan;
    QSet<QString> nextFiles;
    nextFiles.reserve(next.size());
    for (const ResultRow& row : next)
        nextFiles.insert(row.fileName);
    QList<const ResultRow*> kept;
    kept.reserve(shown.size());
    for (int i = 0; i < shown.size(); ++i) {
        if (nextFiles.contains(shown[i].fileName))
            kept.append(&shown[i]);
    }
    for (int i = static_cast<int>(shown.size()) - 1; i >= 0; --i) {
        if (!nextFiles.contains(shown[i].fileName))
            plan.removed.append(i);
    }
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

} // namespace examora::stats
