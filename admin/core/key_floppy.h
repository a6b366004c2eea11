#pragma once
// The key disk: a file "ABS.KEY" on a removable volume holding one password
// in the number-list codec, so that its owner logs in without typing it.

#include "common/core/key_disk.h"
#include "common/core/result.h"

#include <QString>

namespace examora::admin {

// Writes the key disk file on `volume` (a folder ending in "/"), atomically
// with a fresh key.
Result<void> writeKeyFloppy(const QString& volume, const QString& password);

// The failure message: the fixed sentence, then the folder tried and why.
QString keyDiskWriteFailure(const QString& volume, const QString& error);
// The failure message when no removable volume is mounted, naming where it looked.
QString noKeyDiskFailure(const KeyDiskRoots& roots);

} // namespace examora::admin
