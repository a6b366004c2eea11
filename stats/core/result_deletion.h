#pragma once
// Deleting a result file from the browser: the question asked first (it
// names the list row of the file that goes) and the deletion itself.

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

// Deletes the file; the message to show when it could not be deleted.
std::optional<QString> DeleteResultFile(const QString& path);

} // namespace examora::stats
