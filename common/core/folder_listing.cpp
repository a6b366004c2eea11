#include "folder_listing.h"

#include "file_io.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace examora {
namespace {

QDir dirOf(const QString& folder)
{
    return QDir(folder.isEmpty() ? QStringLiteral(".") : folder);
}

// The name part of a path pattern as QDir takes it.
QString namePattern(const QString& pathPattern)
{
    QString pattern = fileNameOf(pathPattern);
    if (pattern == u"*.*")
        pattern = QStringLiteral("*"); // on Windows "*.*" also matches names without a dot
    return pattern;
}

QDir matchingFilesDir(const QString& pathPattern)
{
    QDir dir = dirOf(folderOf(pathPattern));
    dir.setNameFilters({namePattern(pathPattern)});
    dir.setFilter(QDir::Files | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir;
}

#ifdef Q_OS_UNIX
// A name pattern matched as QDir matches it: wildcards, letter case ignored.
class NamePattern
{
public:
    explicit NamePattern(const QString& pathPattern) : m_pattern(namePattern(pathPattern))
    {
        if (m_pattern != u"*")
            m_expression = QRegularExpression::fromWildcard(m_pattern, Qt::CaseInsensitive);
    }
    bool matches(const QString& name) const
    {
        return m_pattern == u"*" || m_expression.match(name).hasMatch();
    }

private:
    QString m_pattern;
    QRegularExpression m_expression;
};
#endif

} // namespace

QString folderOf(const QString& path)
{
    return path.left(path.lastIndexOf(u'/') + 1);
}

QString fileNameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QStringList listMatchingFiles(const QString& pathPattern)
{
    QStringList names = matchingFilesDir(pathPattern).entryList();
    names.removeIf(isWriteTemporaryName); // a writer's temporary is no file of any kind
    return names;
}

QList<ListedFile> listMatchingFilesWithTimes(const QString& pathPattern)
{
    QList<ListedFile> files = listMatchingFilesUnsorted(pathPattern);
    sortByNameIgnoringCase(files);
    return files;
}

QList<ListedFile> listMatchingFilesUnsorted(const QString& pathPattern)
{
    QList<ListedFile> files;
#ifdef Q_OS_UNIX
    // One stat per entry, relative to the open folder: no walk down the folder's
    // path for each file, and the time taken as it is stored, with no time zone
    // (on a network share every call is a round trip).
    const QString folder = folderOf(pathPattern);
    DIR* dir = opendir(QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder));
    if (!dir)
        return files;
    const auto closeDir = qScopeGuard([dir] { closedir(dir); });
    const NamePattern pattern(pathPattern);
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.' || entry->d_type == DT_DIR)
            continue;
        const QString name = QFile::decodeName(entry->d_name);
        if (!pattern.matches(name) || isWriteTemporaryName(name))
            continue;
        struct stat status;
        if (fstatat(dirfd(dir), entry->d_name, &status, 0) != 0 || !S_ISREG(status.st_mode))
            continue;
        files.append({name, static_cast<qint64>(status.st_size),
                      qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000});
    }
#else
    // The iterator is not asked to tell files from folders: that would cost a second
    // look at every entry besides the one that gives the size and time.
    const QDir dir = matchingFilesDir(pathPattern);
    QDirIterator it(dir.path(), dir.nameFilters(),
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (name.startsWith(u'.') || isWriteTemporaryName(name))
            continue;
        const QFileInfo info = it.fileInfo();
        if (!info.isFile())
            continue;
        files.append({name, info.size(), info.lastModified().toMSecsSinceEpoch()});
    }
#endif
    return files;
}

void sortByNameIgnoringCase(QList<ListedFile>& files)
{
    sortByNameIgnoringCase(files,
                           [](const ListedFile& file) -> const QString& { return file.name; });
}

QStringList listSubfolders(const QString& folder)
{
    QDir dir = dirOf(folder);
    dir.setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    QStringList folders;
    for (const QString& name : dir.entryList())
        folders.append(folder + name + u'/');
    return folders;
}

QString findFileIgnoringCase(const QString& folder, const QString& name)
{
    if (name.isEmpty() || name.contains(u'/'))
        return QString();
    const QString exact = folder + name;
    if (QFileInfo(exact).isFile())
        return exact;
    QDir dir = dirOf(folder);
    dir.setFilter(QDir::Files | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    for (const QString& candidate : dir.entryList()) {
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return folder + candidate;
    }
    return QString();
}

} // namespace examora
