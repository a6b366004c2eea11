#pragma once
// The key disk: any removable volume the desktop has mounted. On Linux,
// udisks mounts each volume in a folder of its own under /media/<user>/ or
// /run/media/<user>/; a floppy may still be mounted at /media/floppy/. The
// key disk file "ABS.KEY" is looked for in the volumes in the order listed.

#include <QString>
#include <QStringList>

#include <optional>

namespace examora {

// The key disk file, on the volume that stands for drive A:.
inline const QString kKeyFloppyFileName = QStringLiteral("ABS.KEY");

struct KeyDiskRoots
{
    QStringList parents; // every subfolder of one of these is a mounted volume
    QStringList fixed;   // each of these is a volume when it exists
};

// /media/<user>/ and /run/media/<user>/, and /media/floppy/.
KeyDiskRoots defaultKeyDiskRoots(const QString& userName);

// The volumes, each a folder ending in "/": the subfolders of each parent
// (sorted by name ignoring case), then the fixed folders that exist.
QStringList listKeyDiskVolumes(const KeyDiskRoots& roots);

// The folders a search went through, for a message that says where it looked.
QString describeKeyDiskRoots(const KeyDiskRoots& roots);

// The key disk file on a volume: an existing file of that name in another
// letter case, else "ABS.KEY".
QString keyDiskFilePath(const QString& volume);

// The password on the first volume that holds a key disk file; nothing when
// none does or that file cannot be read or decoded.
std::optional<QString> readFloppyPassword(const QStringList& volumes);

} // namespace examora
