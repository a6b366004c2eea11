/*
 * Decides which key files the logged-in user sees in the accounts grid and which groups get tabs,
 * reading every key file in the persons folder on each call. ListAccounts and collectGroupList
 * both put unreadable files into a skipped list instead of failing, and skippedKeyFilesWarning
 * turns that list into a message. Visibility is judged by isListed and group tabs by
 * contributesGroup, both resting on finding the viewer's key file name inside a record's owner
 * path.
 */
#include "account_listing.h"

#include "admin/core/admin_texts.h"
#include "common/core/folder_listing.h"
#include "common/core/russian_order.h"

#include <algorithm>

namespace examora::admin {
namespace {

bool ownedByViewer(const AccountRecord& record, const AdminSession& viewer)
{
    // The owner path may come from another machine with other separators, so
    // only the key file name is looked for in it.
    return record.ownerPath.toUpper().contains(fileNameOf(viewer.currentKeyPath).toUpper());
}

AccountRow rowOf(const QString& path, const AccountRecord& record)
{
    return {path, record.userName, record.password, record.role, record.group};
}

} // namespace

bool isListed(const AccountRecord& record, const AdminSession& viewer)
{
    // A record holding the viewer's own entered password is his own account and is always listed,
    // even when it is an administrator's.
    const bool ownPassword = record.password == viewer.enteredPassword;
    if (record.role == kRoleAdministrator && !ownPassword)
        return false;
    // Apart from his own record, a teacher or student sees only records whose owner path names his
    // key file.
    if (viewer.role != kRoleAdministrator && !ownPassword && !ownedByViewer(record, viewer))
        return false;
    return true;
}

bool contributesGroup(const AccountRecord& record, const AdminSession& viewer)
{
    // Unlike isListed, the viewer's own record gives no tab unless it is also owned by him, and an
    // administrator's never does.
    if (record.role == kRoleAdministrator)
        return false;
    return viewer.role == kRoleAdministrator || ownedByViewer(record, viewer);
}

GroupList collectGroupList(const AdminSession& viewer)
{
    GroupList result;
    for (const QString& path : enumerateAccountFiles(viewer.personsFolder)) {
        const AccountRead account = readAccount(path);
        if (!account.ok) {
            result.skipped.append({fileNameOf(path), account.error});
            continue;
        }
        const QString& group = account.record.group;
        // Empty groups and repeats are dropped, keeping the order in which the groups are first
        // met.
        if (contributesGroup(account.record, viewer) && !group.isEmpty() &&
            !result.groups.contains(group))
            result.groups.append(group);
    }
    return result;
}

AccountListing ListAccounts(const AdminSession& viewer, const std::optional<QString>& group)
{
    AccountListing result;
    for (const QString& path : enumerateAccountFiles(viewer.personsFolder)) {
        const AccountRead account = readAccount(path);
        if (!account.ok) {
            result.skipped.append({fileNameOf(path), account.error});
            continue;
        }
        if (!isListed(account.record, viewer))
            continue;
        // Exact, case-sensitive match; an empty group string selects the accounts without a group.
        if (group && account.record.group != *group)
            continue;
        result.rows.append(rowOf(path, account.record));
    }
    // Sorted only after filtering, so rows keep no trace of folder order except among equal names.
    sortByUserName(result.rows);
    return result;
}

QString skippedKeyFilesWarning(const QList<SkippedKeyFile>& skipped)
{
    if (skipped.isEmpty())
        return QString();
    QString text = kSkippedKeyFilesText;
    for (const SkippedKeyFile& file : skipped)
        text += QStringLiteral("\n%1 — %2").arg(file.fileName, file.reason);
    return text;
}

void sortByUserName(QList<AccountRow>& rows)
{
    // stable_sort keeps equal names in the order the folder listing gave them.
    std::stable_sort(rows.begin(), rows.end(), [](const AccountRow& a, const AccountRow& b) {
        return russianLess(a.userName, b.userName);
    });
}

} // namespace examora::admin
