/*
 * Writes the key disk file and builds the two failure messages shown when writing it fails or no
 * volume is found.
 */
#include "key_floppy.h"

#include "admin/core/admin_texts.h"
#include "common/core/number_list_file.h"

#include <QDir>

namespace examora::admin {

Result<void> writeKeyFloppy(const QString& volume, const QString& password)
{
    // The password is stored as a single-item number list at the path keyDiskFilePath builds from
    // the volume.
    return writeNumberListFile(keyDiskFilePath(volume), {password});
}

QString keyDiskWriteFailure(const QString& volume, const QString& error)
{
    // The volume is shown with the platform's separators, after the common failure sentence.
    return kFloppyFailed + kFloppyWriteDetail.arg(QDir::toNativeSeparators(volume), error);
}

QString noKeyDiskFailure(const KeyDiskRoots& roots)
{
    return kFloppyFailed + kNoKeyDiskDetail.arg(describeKeyDiskRoots(roots));
}

} // namespace examora::admin
