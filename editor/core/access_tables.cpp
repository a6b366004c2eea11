/*
 * Builds the persons and groups tables from every account file in a folder. A file that cannot be
 * read is recorded as "name: error" and skipped, so one bad file does not stop the others. Groups
 * are collected without duplicates, ignoring case, in the order first met.
 */
#include "access_tables.h"

#include "editor/core/editor_texts.h"

#include "common/core/accounts.h"
#include "common/core/folder_listing.h"
#include "common/core/test_format.h"

namespace examora::editor {

AccessTables readAccessTables(const QString& personsFolder)
{
    AccessTables tables;
    for (const QString& path : enumerateAccountFiles(personsFolder)) {
        const AccountRead account = readAccount(path);
        if (!account.ok) {
            // The error text is kept beside the file name so the note can say why each file was
            // skipped.
            tables.unreadableKeyFiles.append(fileNameOf(path) + QStringLiteral(": ") +
                                             account.error);
            continue;
        }
        const AccountRecord& record = account.record;
        // Accounts with either of these role values appear in neither table, and their groups are
        // not added.
        if (record.role == kRoleAdministrator || record.role == kStatusDenied)
            continue;
        // The key file name is stored upper-cased, and every person starts at the unlimited level.
        tables.persons.append(PersonRow{record.keyFileName.toUpper(), AccessTexts::kUnlimited,
                                        record.userName, record.role, record.group});
        bool known = false;
        // This is a linear, case-insensitive scan, so "Group1" followed by "GROUP1" gives one row
        // named "Group1".
        for (const GroupRow& group : tables.groups) {
            if (group.name.compare(record.group, Qt::CaseInsensitive) == 0) {
                known = true;
                break;
            }
        }
        if (!known)
            tables.groups.append(GroupRow{AccessTexts::kNone, record.group});
    }
    return tables;
}

QString unreadableKeyFilesMessage(const QStringList& unreadableKeyFiles)
{
    // An empty list gives an empty string, which tells the caller that no note is needed.
    if (unreadableKeyFiles.isEmpty())
        return QString();
    return kUnreadableKeyFilesNote + unreadableKeyFiles.join(u'\n');
}

} // namespace examora::editor
