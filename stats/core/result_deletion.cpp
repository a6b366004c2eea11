/*
 * Builds the path and the question for deleting a listed result file, and removes the file only if
 * it still exists with the size and modification time that the list recorded. Every refusal
 * returns a reason for the user that names the path.
 */
#include "result_deletion.h"
#include "stats/core/stats_texts.h"

#include <QFile>
#include <QFileInfo>

namespace examora::stats {

DeletionQuestion deletionQuestion(const QString& userNameCell, const QString& testCell,
                                  const QString& path)
{
    return {kDeletionQuestion.arg(userNameCell, testCell, path), kDeletionTitle};
}

DeletionTarget deletionTarget(const QString& resultsFolder, const ResultRow& row)
{
    const QString path = resultFilePath(resultsFolder, row.fileName);
    return {path, row.stamp, deletionQuestion(row.nameCell(), row.testTitle, path)};
}

Result<void> DeleteResultFile(const DeletionTarget& target)
{
    const QFileInfo info(target.path);
    if (!info.exists())
        return Failure{kAlreadyDeleted.arg(target.path)};
    // Any difference in size, or in the modification time to the millisecond, means the file was
    // rewritten after the list read it, so it is left in place.
    if (info.size() != target.listed.size ||
        info.lastModified().toMSecsSinceEpoch() != target.listed.modifiedMs)
        return Failure{kChangedSinceShown.arg(target.path)};
    QFile file(target.path);
    if (!file.remove())
        return Failure{kCannotDelete.arg(target.path, file.errorString())};
    return {};
}

} // namespace examora::stats
