#include "account_listing.h"

#include "admin/core/admin_texts.h"
#include "common/core/cp1251.h"
#include "common/core/folder_listing.h"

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

QByteArray sortKey(const QString& userName)
{
    // Names come from Windows-1251 files; a name the code page lacks keeps
    // the part before the first foreign character.
    return encodeCp1251(userName).bytes;
}

} // namespace

bool isListed(const AccountRecord& record, const AdminSession& viewer)
{
    const bool ownPassword = record.password == viewer.enteredPassword;
    if (record.role == kRoleAdministrator && !ownPassword)
        return false;
    if (viewer.role != kRoleAdministrator && !ownPassword && !ownedByViewer(record, viewer))
        return false;
    return true;
}

bool contributesGroup(const AccountRecord& record, const AdminSession& viewer)
{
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
        if (contributesGroup(account.record, viewer) &&
            !result.groups.contains(account.record.group))
            result.groups.append(account.record.group);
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
        if (group && account.record.group != *group)
            continue;
        result.rows.append(rowOf(path, account.record));
    }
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
    // Each row is compared with every later one and the two are exchanged
    // when the later name is smaller; rows with equal names keep the order
    // this exchange gives them.
    QList<QByteArray> keys;
    keys.reserve(rows.size());
    for (const AccountRow& row : rows)
        keys.append(sortKey(row.userName));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        for (qsizetype j = i + 1; j < rows.size(); ++j) {
            if (keys[i] > keys[j]) {
                keys.swapItemsAt(i, j);
                rows.swapItemsAt(i, j);
            }
        }
    }
}

} // namespace examora::admin
