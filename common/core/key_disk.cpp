/*
 * Lists the folders where a key disk may be mounted and finds the key disk file on them. Volumes
 * from listKeyDiskVolumes feed readFloppyPassword, which reads the file on the first volume that
 * has one.
 */
#include "key_disk.h"

#include "accounts.h"
#include "folder_listing.h"

#include <QFileInfo>

namespace examora {

KeyDiskRoots defaultKeyDiskRoots(const QString& userName)
{
    KeyDiskRoots roots;
    // An empty name, or one holding "/", would not name a single folder below /media, so only the
    // floppy folder remains.
    if (!userName.isEmpty() && !userName.contains(u'/')) {
        roots.parents = {QStringLiteral("/media/%1/").arg(userName),
                         QStringLiteral("/run/media/%1/").arg(userName)};
    }
    roots.fixed = {QStringLiteral("/media/floppy/")};
    return roots;
}

QStringList listKeyDiskVolumes(const KeyDiskRoots& roots)
{
    QStringList volumes;
    for (const QString& parent : roots.parents)
        volumes += listSubfolders(parent);
    for (const QString& folder : roots.fixed) {
        if (QFileInfo(folder).isDir())
            volumes.append(folder);
    }
    return volumes;
}

QString describeKeyDiskRoots(const KeyDiskRoots& roots)
{
    QStringList places;
    for (const QString& parent : roots.parents)
        places.append(parent + u'*');
    places += roots.fixed;
    return places.join(QStringLiteral(", "));
}

QString keyDiskFilePath(const QString& volume)
{
    const QString existing = findFileIgnoringCase(volume, kKeyFloppyFileName);
    return existing.isEmpty() ? volume + kKeyFloppyFileName : existing;
}

std::optional<QString> readFloppyPassword(const QStringList& volumes)
{
    for (const QString& volume : volumes) {
        const QString path = findFileIgnoringCase(volume, kKeyFloppyFileName);
        // The search stops at the first volume holding the file, whatever reading it yields; later
        // volumes are not tried.
        if (!path.isEmpty())
            return readKeyFloppyFile(path);
    }
    return std::nullopt;
}

} // namespace examora
