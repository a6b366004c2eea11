#pragma once
// The attempts of the item analysis, kept between analyses: a file's question
// blocks are read once and read again only when its row changed, so that an
// analysis after a refresh costs the analysis alone.

#include "stats/core/item_analysis.h"

#include <QHash>
#include <QList>
#include <QString>

namespace examora::stats {

struct AttemptItemsLoad
{
    QList<AttemptItems> attempts; // in the order of the rows given
    QList<SkippedResultFile> skipped;
};

class AttemptItemsCache
{
public:
    // The attempts of `rows`, files of `resultsFolder`; attempts of files not
    // among `rows` are forgotten. A file that can no longer be read is skipped.
    AttemptItemsLoad attemptsOf(const QString& resultsFolder, const QList<ResultRow>& rows);

    // Result files read by the last call (tests).
    int filesReadLastTime() const { return m_filesRead; }

private:
    struct Held
    {
        QString version;
        AttemptItems attempt;
    };
    QString m_folder;
    QHash<QString, Held> m_held; // by file name
    TextPool m_pool;
    int m_filesRead = 0;
};

} // namespace examora::stats
