#pragma once
// Deleting a result file from the browser: the question asked first (it
// names the list row of the file that goes) and the deletion itself, which
// takes exactly that file as the list showed it, or nothing.

#include "stats/core/result_list.h"

#include <QString>

#include <optional>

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

// Deletes the file when it is still the one the list showed: the message to
// show when it is gone, has changed since, or could not be deleted.
std::optional<QString> DeleteResultFile(const DeletionTarget& target);

} // namespace examora::stats
