/*
 * Resolves the three data folders to canonical forms once, then judges each path by resolving its
 * links and checking it against those roots as prefixes. Files are read through a descriptor
 * opened without following a final link, and the descriptor itself is checked to be a regular file
 * no larger than the limit. Separate stat checks decide whether the data and installation folders
 * are owned by root and writable only by root and the broker's group.
 */
#include "confined_folders.h"

#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace examora::broker {
namespace {

// An empty folder stands for the working directory. The added final "/" stops a root such as
// "/data/tests/" from matching as a prefix of a sibling such as "/data/tests2/x".
QString canonicalFolder(const QString& folder)
{
    const QString canonical =
        QFileInfo(folder.isEmpty() ? QStringLiteral(".") : folder).canonicalFilePath();
    if (canonical.isEmpty() || !QFileInfo(canonical).isDir())
        return QString();
    return canonical.endsWith(u'/') ? canonical : canonical + u'/';
}

// The status of a folder that exists and is root's.
Result<struct stat> statRootsFolder(const QString& folder)
{
    struct stat status;
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return Failure{QStringLiteral("%1: нет такой папки").arg(folder)};
    if (status.st_uid != 0)
        return Failure{QStringLiteral("%1: владелец не root").arg(folder)};
    return status;
}

} // namespace

Result<ConfinedFolders> ConfinedFolders::of(const DataFolders& folders)
{
    ConfinedFolders confined;
    for (const QString& folder :
         {folders.personsFolder, folders.testsFolder, folders.resultsFolder}) {
        const QString canonical = canonicalFolder(folder);
        if (canonical.isEmpty())
            return Failure{QStringLiteral("%1: нет такой папки").arg(folder)};
        confined.m_roots.append(canonical);
    }
    // Index 1 is the tests folder because the loop appends in the order persons, tests, results.
    confined.m_tests = confined.m_roots[1];
    return confined;
}

bool ConfinedFolders::holdsRequestedPath(const QString& path) const
{
    // Rejects by form before any link is resolved: cleanPath rewrites "/a//b" or "/a/./b", so a
    // doubled slash or a dot part makes the comparison fail.
    if (!QDir::isAbsolutePath(path) || QDir::cleanPath(path) != path)
        return false;
    for (const QString& part : path.split(u'/')) {
        if (part == QLatin1String("..") || part == QLatin1String("."))
            return false;
    }
    return holds(path);
}

bool ConfinedFolders::holds(const QString& path) const
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        return false;
    for (const QString& root : m_roots) {
        // The size test refuses the root itself, so only something inside a folder counts, never
        // the folder.
        if (canonical.startsWith(root) && canonical.size() > root.size())
            return true;
    }
    return false;
}

std::optional<QByteArray> ConfinedFolders::read(const QString& path, qint64 maxBytes) const
{
    if (!holds(path))
        return std::nullopt;
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat status;
    std::optional<QByteArray> bytes;
    // The size is taken from the opened descriptor, so the file that is measured is the file that
    // is read. A read that ends early leaves `bytes` empty instead of returning part of the file.
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= maxBytes) {
        QByteArray content(qsizetype(status.st_size), Qt::Uninitialized);
        qsizetype done = 0;
        while (done < content.size()) {
            const ssize_t got = ::read(fd, content.data() + done, size_t(content.size() - done));
            if (got <= 0)
                break;
            done += got;
        }
        if (done == content.size())
            bytes = content;
    }
    ::close(fd);
    return bytes;
}

Result<void> checkProtectedDataFolder(const QString& folder, gid_t group)
{
    const Result<struct stat> status = statRootsFolder(folder);
    if (!status)
        return Failure{status.reason()};
    if (status->st_gid != group)
        return Failure{QStringLiteral("%1: группа не та, что у программы").arg(folder)};
    if (status->st_mode & S_IWOTH)
        return Failure{QStringLiteral("%1: открыта на запись всем").arg(folder)};
    return {};
}

Result<void> checkProtectedInstallationFolder(const QString& folder, gid_t group)
{
    const Result<struct stat> status = statRootsFolder(folder);
    if (!status)
        return Failure{status.reason()};
    // Group write is allowed only when the folder's group is the broker's group; write by others
    // is never allowed.
    if ((status->st_mode & S_IWOTH) || ((status->st_mode & S_IWGRP) && status->st_gid != group))
        return Failure{QStringLiteral("%1: открыта на запись другим").arg(folder)};
    return {};
}

} // namespace examora::broker
