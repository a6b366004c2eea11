#pragma once
// Which accounts a user sees. Every save stamps a record with the key file
// path of the user who saved it (its owner path); a teacher sees the records
// that he stamped and his own, an administrator every record except other
// administrators'.

#include "admin/core/account_row.h"
#include "admin/core/admin_session.h"
#include "common/core/accounts.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace examora::admin {

// The steps of `ListAccounts` that hide a record from the logged-in user.
bool isListed(const AccountRecord& record, const AdminSession& viewer);

// Whether a record contributes its group to the group tabs at login: never
// an administrator's; for a user who is not an administrator only the
// records whose owner path names his own key file.
bool contributesGroup(const AccountRecord& record, const AdminSession& viewer);

struct GroupList
{
    // In order of first appearance. An empty group has no tab of its own: its
    // accounts are listed under "ВCE".
    QStringList groups;
    QList<SkippedKeyFile> skipped; // key files that could not be read, left out
};
GroupList collectGroupList(const AdminSession& viewer);

struct AccountListing
{
    QList<AccountRow> rows;        // sorted by user name
    QList<SkippedKeyFile> skipped; // key files that could not be read, left out
};

// The accounts the viewer sees, only those of `group` when one is given.
AccountListing ListAccounts(const AdminSession& viewer, const std::optional<QString>& group);

// The warning that names the key files a listing had to leave out, one line
// each with its reason; empty when there were none.
QString skippedKeyFilesWarning(const QList<SkippedKeyFile>& skipped);

// Sorts by user name in Russian alphabetical order (compareRussian); equal
// names keep their order.
void sortByUserName(QList<AccountRow>& rows);

} // namespace examora::admin
