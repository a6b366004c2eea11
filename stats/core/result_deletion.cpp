#include "result_deletion.h"

#include <QFile>
#include <QFileInfo>

namespace examora::stats {

DeletionQuestion deletionQuestion(const QString& userNameCell, const QString& testCell,
                                  const QString& path)
{
    return {
        QStringLiteral("Удалить запись «%1», тест «%2» (файл %3)? Восстановить её будет нельзя.")
            .arg(userNameCell, testCell, path),
        QStringLiteral("Статистика тестирования: Удаление")};
}

DeletionTarget deletionTarget(const QString& resultsFolder, const ResultRow& row)
{
    const QString path = resultFilePath(resultsFolder, row.fileName);
    return {path, row.stamp, deletionQuestion(row.nameCell(), row.testTitle, path)};
}

std::optional<QString> DeleteResultFile(const DeletionTarget& target)
{
    const QFileInfo info(target.path);
    if (!info.exists())
        return QStringLiteral("Файла %1 больше нет: запись уже удалена.").arg(target.path);
    if (info.size() != target.listed.size ||
        info.lastModified().toMSecsSinceEpoch() != target.listed.modifiedMs)
        return QStringLiteral("Файл %1 изменился после того, как запись была показана, и не "
                              "удалён. Проверьте запись и удалите её снова.")
            .arg(target.path);
    QFile file(target.path);
    if (file.remove())
        return std::nullopt;
    return QStringLiteral("Не удалось удалить файл %1: %2").arg(target.path, file.errorString());
}

} // namespace examora::stats
