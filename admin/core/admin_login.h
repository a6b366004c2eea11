#pragma once
// The administrator program's login: the entered password is looked up
// among the key files and the role found decides how far the user may go:
// an administrator manages every account but other administrators', a
// teacher the accounts he saved last, a student only his own record, and a
// denied account is turned away.

#include "admin/core/account_row.h"
#include "admin/core/admin_session.h"

#include <QString>

namespace examora::admin {

enum class AdminLoginOutcome
{
    WrongPassword, // no account has this password: message, the program ends
    NoKeyFiles,    // the persons folder holds no key file: message naming it, the program ends
    Denied,        // "Нет доступа" or a role no program knows: message, the program ends
    Administrator, // the accounts window, all roles may be given
    Teacher,       // the accounts window, new records are students
    Student,       // only the record dialog with his own record
};

struct AdminLoginResult
{
    AdminLoginOutcome outcome = AdminLoginOutcome::WrongPassword;
    AccountRow ownRecord; // the user's own record (full key file path)
    QString ownerPath;    // the owner path stored in his own key file
};

AdminLoginResult AdminLogin(const QString& personsFolder, const QString& enteredPassword);

// The session that a successful lookup sets up.
AdminSession sessionAfterLogin(const QString& runFolder, const QString& personsFolder,
                               const QString& enteredPassword, const AdminLoginResult& login);

// " UserName :: Role", then " :: Group" when the group is not empty.
QString statusBarText(const QString& userName, const QString& role, const QString& group);

// Only an administrator may choose the role of a record.
bool mayAssignRoles(const QString& role);
// The roles the record dialog offers, in this order.
QStringList roleChoices();
QString accountsWindowCaption(const QString& role);

} // namespace examora::admin
