#include "result_deletion.h"

#include <QFile>

namespace examora::stats {

DeletionQuestion deletionQuestion(const QString& userNameCell, const QString& testCell,
                                  const QString& path)
{
    return {
        QStringLiteral("Удалить запись «%1», тест «%2» (файл %3)? Восстановить её будет нельзя.")
            .arg(userNameCell, testCell, path),
        QStringLiteral("Статистика тестирования: Удаление")};
}

std::optional<QString> DeleteResultFile(const QString& path)
{
    QFile file(path);
    if (file.remove())
        return std::nullopt;
    return QStringLiteral("Не удалось удалить файл %1: %2").arg(path, file.errorString());
}

} // namespace examora::stats
