#pragma once
// The key disk: a file "ABS.KEY" on a removable volume holding one password
// in the number-list codec, so that its owner logs in without typing it.

#include "common/core/key_disk.h"

#include <QString>

namespace examora::admin {

// Writes the key disk file on `volume` (a folder ending in "/"), atomically
// with a fresh key. False with the reason in `error`.
bool writeKeyFloppy(const QString& volume, const QString& password, QString* error = nullptr);

// The failure message: the fixed sentence, then the folder tried and why.
QString keyDiskWriteFailure(const QString& volume, const QString& error);
// The failure message when no removable volume is mounted, naming where it looked.
QString noKeyDiskFailure(const KeyDiskRoots& roots);

} // namespace examora::admin
