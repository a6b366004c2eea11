#pragma once
// The key floppy: a file "ABS.KEY" on the floppy drive holding one password
// in the number-list codec, so that its owner logs in without typing it.

#include "common/core/login.h" // kKeyFloppyFileName

#include <QString>

namespace examora::admin {

// Writes the key floppy file in `floppyFolder` (a prefix ending in "/"),
// atomically with a fresh key. False with the reason in `error`.
bool writeKeyFloppy(const QString& floppyFolder, const QString& password, QString* error = nullptr);

} // namespace examora::admin
