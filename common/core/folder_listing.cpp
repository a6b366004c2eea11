#include "folder_listing.h"

#include <QDir>
#include <QFileInfo>

namespace examora {
namespace {

QDir dirOf(const QString& folder)
{
    return QDir(folder.isEmpty() ? QStringLiteral(".") : folder);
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
    QString pattern = fileNameOf(pathPattern);
    if (pattern == u"*.*")
        pattern = QStringLiteral("*"); // on Windows "*.*" also matches names without a dot
    QDir dir = dirOf(folderOf(pathPattern));
    dir.setNameFilters({pattern});
    dir.setFilter(QDir::Files | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir.entryList();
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
