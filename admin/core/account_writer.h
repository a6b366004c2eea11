#pragma once
// Writing, denying and deleting accounts. Passwords stay unique: a save
// whose password another key file already holds is refused.

#include "admin/core/account_row.h"
#include "common/core/result.h"

#include <QString>

namespace examora::admin {

enum class SaveOutcome
{
    Saved,
    PasswordInUse, // another key file holds this password; nothing written
};

// Two paths of one key file (letter case ignored, as on a Windows disk).
bool sameKeyFilePath(const QString& a, const QString& b);

// Writes the key file at `path` with a fresh key: password, role, owner
// stamp, user name and group. The file is replaced atomically. A failure
// writes nothing (or keeps the old file) and gives the reason.
Result<SaveOutcome> SaveOnePassword(const QString& personsFolder, const QString& path,
                                    const QString& role, const QString& userName,
                                    const QString& password, const QString& group,
                                    const QString& ownerStamp);

// Saves the record with the status "Нет доступа", keeping its name,
// password and group.
Result<SaveOutcome> DenyAccount(const QString& personsFolder, const AccountRow& record,
                                const QString& ownerStamp);

enum class Deletion
{
    Deleted,
    NothingThere, // no such key file (the empty last row): nothing to do
};

// Deletes the key file; a file that stays gives the reason.
Result<Deletion> DeleteAccount(const QString& path);

} // namespace examora::admin
