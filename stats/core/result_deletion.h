#pragma once
// Deleting a result file from the browser: the question asked first (it
// names the list row of the file that goes) and the deletion itself, which
// takes exactly that file as the list showed it, or nothing.

#include "stats/core/result_list.h"

#include "common/core/result.h"

#include <QString>

namespace examora::stats {

struct DeletionQuestion
{
    QString text;
    QString title;
};

// "Удалить запись «name», тест «test» (файл path)? ..." for the list row of the file.
DeletionQuestion deletionQuestion(const QString& userNameCell, const QString& testCell,
                                  const QString& path);

// The file a deletion takes, with its size and time as the list showed them.
struct DeletionTarget
{
    QString path;
    FileStamp listed;
    DeletionQuestion question;
};
DeletionTarget deletionTarget(const QString& resultsFolder, const ResultRow& row);

// Deletes the file when it is still the one the list showed; the reason,
// for the user, when it is gone, has changed since, or could not be deleted.
Result<void> DeleteResultFile(const DeletionTarget& target);

} // namespace examora::stats
