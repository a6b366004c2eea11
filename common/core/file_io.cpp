#include "file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace examora {

FileContent readWholeFile(const QString& path)
{
    FileContent result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error =
            QStringLiteral("Не удаётся прочитать файл %1: %2").arg(path, file.errorString());
        return result;
    }
    result.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.error = QStringLiteral("Ошибка чтения файла %1: %2").arg(path, file.errorString());
        result.bytes.clear();
        return result;
    }
    result.ok = true;
    return result;
}

namespace {

std::filesystem::path nativePath(const QString& path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// What a new file gets: read and write for everybody the umask allows.
QFile::Permissions newFilePermissions()
{
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                     QFile::WriteUser | QFile::ReadGroup | QFile::WriteGroup |
                                     QFile::ReadOther | QFile::WriteOther;
#ifdef Q_OS_UNIX
    const mode_t mask = umask(0);
    umask(mask);
    if (mask & S_IWGRP)
        permissions &= ~QFile::WriteGroup;
    if (mask & S_IRGRP)
        permissions &= ~QFile::ReadGroup;
    if (mask & S_IWOTH)
        permissions &= ~QFile::WriteOther;
    if (mask & S_IROTH)
        permissions &= ~QFile::ReadOther;
#endif
    return permissions;
}

bool fail(QString* error, const QString& path, const QString& reason)
{
    if (error)
        *error = QStringLiteral("Не удаётся записать файл %1: %2").arg(path, reason);
    return false;
}

} // namespace

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    // The new content is written to a hidden file beside the target and then
    // renamed over it: other programs listing the folder (the statistics
    // program every second, the tester counting attempts) never meet a
    // half-written or temporary file, and a crash leaves the old file.
    const QFileInfo target(path);
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                             QStringLiteral(".XXXXXX"));
    if (!temporary.open())
        return fail(error, path, temporary.errorString());
    if (temporary.write(bytes) != bytes.size() || !temporary.flush())
        return fail(error, path, temporary.errorString());
#ifdef Q_OS_UNIX
    if (::fsync(temporary.handle()) != 0)
        return fail(error, path, QStringLiteral("запись на диск не удалась"));
#endif
    temporary.setPermissions(target.exists() ? QFile::permissions(path) : newFilePermissions());
    temporary.close();
    std::error_code code;
    std::filesystem::rename(nativePath(temporary.fileName()), nativePath(path), code);
    if (code)
        return fail(error, path, QString::fromLocal8Bit(code.message()));
    temporary.setAutoRemove(false);
    return true;
}

bool createFileExclusively(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

} // namespace examora
