#include "attempt_items_cache.h"

namespace examora::stats {
namespace {

// What changes whenever the tester rewrites a file: its size and time as the
// pass listed them, the moment of the write and the state of the attempt.
QString rowVersion(const ResultRow& row)
{
    return QString::number(row.stamp.size) + u'|' + QString::number(row.stamp.modifiedMs) + u'|' +
           row.writtenAt + u'|' + row.stateCell() + u'|' + row.answered + u'|' + row.points;
}

} // namespace

AttemptItemsLoad AttemptItemsCache::attemptsOf(const QString& resultsFolder,
                                               const QList<ResultRow>& rows)
{
    if (resultsFolder != m_folder) {
        m_held.clear();
        m_pool = TextPool();
        m_folder = resultsFolder;
    }
    m_filesRead = 0;
    AttemptItemsLoad load;
    load.attempts.reserve(rows.size());
    QHash<QString, Held> kept;
    kept.reserve(rows.size());
    for (const ResultRow& row : rows) {
        const QString version = rowVersion(row);
        auto held = m_held.find(row.fileName);
        if (held == m_held.end() || held->version != version) {
            ++m_filesRead;
            const Result<QList<QuestionBlock>> blocks =
                readQuestionBlocks(resultFilePath(resultsFolder, row.fileName));
            if (!blocks) {
                load.skipped.append({row.fileName, blocks.reason()});
                continue;
            }
            held = m_held.insert(row.fileName, {version, attemptItemsOf(row, *blocks, &m_pool)});
        }
        load.attempts.append(held->attempt);
        kept.insert(row.fileName, *held);
    }
    m_held = std::move(kept);
    return load;
}

} // namespace examora::stats
