#include "folder_listing.h"

#include "file_io.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace examora {
namespace {

QDir dirOf(const QString& folder)
{
    return QDir(folder.isEmpty() ? QStringLiteral(".") : folder);
}

QDir matchingFilesDir(const QString& pathPattern)
{
    QString pattern = fileNameOf(pathPattern);
    if (pattern == u"*.*")
        pattern = QStringLiteral("*"); // on Windows "*.*" also matches names without a dot
    QDir dir = dirOf(folderOf(pathPattern));
    dir.setNameFilters({pattern});
    dir.setFilter(QDir::Files | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir;
}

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
    // The iterator is not asked to tell files from folders: that would cost a second
    // look at every entry (a round trip each on a network share) besides the one that
    // gives the size and time.
    const QDir dir = matchingFilesDir(pathPattern);
    QDirIterator it(dir.path(), dir.nameFilters(),
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QList<ListedFile> files;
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
    return files;
}

void sortByNameIgnoringCase(QList<ListedFile>& files)
{
    // QDir's order: names in lower case, equal ones by their exact text.
    QList<std::pair<QString, qsizetype>> keys;
    keys.reserve(files.size());
    for (qsizetype i = 0; i < files.size(); ++i)
        keys.append({files[i].name.toLower(), i});
    std::sort(keys.begin(), keys.end(), [&files](const auto& a, const auto& b) {
        if (const int order = a.first.compare(b.first))
            return order < 0;
        return files[a.second].name < files[b.second].name;
    });
    QList<ListedFile> sorted;
    sorted.reserve(files.size());
    for (const auto& key : keys)
        sorted.append(std::move(files[key.second]));
    files = std::move(sorted);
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
