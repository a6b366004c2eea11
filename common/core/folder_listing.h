#pragma once
// Listing folders the way a Windows disk does: plain files only (no folders,
// no hidden files), name patterns without regard to letter case, names
// sorted ignoring case so that "the first found" is always the same file.

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace examora {

// Names (without folder) of the plain files matching a path pattern such as
// "/data/PASSWORD/*.KEY". The folder part is everything up to the last "/";
// an empty folder part means the current directory. A writer's temporary
// file is never listed.
QStringList listMatchingFiles(const QString& pathPattern);

// A listed file with the size and modification time the listing gave for it.
struct ListedFile
{
    QString name; // without folder
    qint64 size = 0;
    qint64 modifiedMs = 0; // milliseconds since the epoch

    bool operator==(const ListedFile&) const = default;
};

// As listMatchingFiles, in the same order, with each file's size and modification time.
QList<ListedFile> listMatchingFilesWithTimes(const QString& pathPattern);
// The same files in the order the disk gives them.
QList<ListedFile> listMatchingFilesUnsorted(const QString& pathPattern);
// The order of listMatchingFiles: by name ignoring case.
void sortByNameIgnoringCase(QList<ListedFile>& files);
// The same order for anything that has a name: `nameOf(item)` gives it.
template <typename T, typename NameOf> void sortByNameIgnoringCase(QList<T>& items, NameOf nameOf)
{
    // QDir's order: names in lower case, equal ones by their exact text.
    QList<std::pair<QString, qsizetype>> keys;
    keys.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i)
        keys.append({nameOf(items[i]).toLower(), i});
    std::sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
        if (const int order = a.first.compare(b.first))
            return order < 0;
        return nameOf(items[a.second]) < nameOf(items[b.second]);
    });
    QList<T> sorted;
    sorted.reserve(items.size());
    for (const auto& key : keys)
        sorted.append(std::move(items[key.second]));
    items = std::move(sorted);
}

// Immediate subfolders of a folder, as full paths ending in "/", sorted by name ignoring case.
QStringList listSubfolders(const QString& folder);

// The path of `name` inside `folder` (a prefix ending in "/" or empty): the
// exact name when it exists, else a file whose name differs only in letter
// case, else an empty string.
QString findFileIgnoringCase(const QString& folder, const QString& name);

// The folder part of a path, with its final "/" ("" for a bare name).
QString folderOf(const QString& path);
// The file name part of a path.
QString fileNameOf(const QString& path);

} // namespace examora
