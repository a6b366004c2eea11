/*
 * Turns an entered password into a login outcome and, on success, into the session the program
 * keeps for the run. AdminLogin asks FindAccountByPassword for the record holding the password,
 * copies it with its full key file path, and maps its role to an outcome. sessionAfterLogin then
 * copies that record and its owner path into an AdminSession. The remaining functions derive
 * window texts and role permissions from the role string.
 */
#include "admin_login.h"

#include "admin/core/admin_texts.h"
#include "common/core/accounts.h"
#include "common/core/login_session.h"

namespace examora::admin {
namespace {

AdminLoginOutcome outcomeForRole(const QString& role)
{
    // Exact string comparisons: a role differing only in case or spacing falls through to Denied.
    if (role == kRoleAdministrator)
        return AdminLoginOutcome::Administrator;
    if (role == kRoleTeacher)
        return AdminLoginOutcome::Teacher;
    if (role == kRoleStudent)
        return AdminLoginOutcome::Student;
    // "Нет доступа", and any role text that no program of the suite admits.
    return AdminLoginOutcome::Denied;
}

} // namespace

AdminLoginResult AdminLogin(const QString& personsFolder, const QString& enteredPassword)
{
    AdminLoginResult result;
    const AccountLookup lookup = FindAccountByPassword(personsFolder, enteredPassword);
    if (lookup.status == AccountLookup::Status::NoKeyFiles) {
        result.outcome = AdminLoginOutcome::NoKeyFiles;
        return result;
    }
    if (lookup.status == AccountLookup::Status::NotFound) {
        result.outcome = AdminLoginOutcome::WrongPassword;
        return result;
    }
    // Any lookup status other than the two above is treated as a found record.
    const AccountRecord& record = lookup.record;
    // The full path is personsFolder and the file name joined with no separator added, so
    // personsFolder must already end with one.
    result.ownRecord = {personsFolder + record.keyFileName, record.userName, record.password,
                        record.role, record.group};
    result.ownerPath = record.ownerPath;
    result.outcome = outcomeForRole(record.role);
    return result;
}

AdminSession sessionAfterLogin(const QString& runFolder, const QString& personsFolder,
                               const QString& enteredPassword, const AdminLoginResult& login)
{
    AdminSession session;
    session.runFolder = runFolder;
    session.personsFolder = personsFolder;
    session.enteredPassword = enteredPassword;
    session.role = login.ownRecord.role;
    session.userName = login.ownRecord.userName;
    session.group = login.ownRecord.group;
    // The owner stamp starts as the owner path stored in the user's own key file, not as his key
    // file path.
    session.ownerStamp = login.ownerPath;
    session.currentKeyPath = login.ownRecord.path;
    // Each session takes a new number from nextLoginNumber.
    session.loginNumber = nextLoginNumber();
    return session;
}

QString statusBarText(const QString& userName, const QString& role, const QString& group)
{
    // E.g. ("Ann", "Teacher", "") gives " Ann :: Teacher"; a non-empty group adds " :: " and the
    // group.
    QString text = u' ' + userName + QStringLiteral(" :: ") + role;
    if (!group.isEmpty())
        text += QStringLiteral(" :: ") + group;
    return text;
}

bool mayAssignRoles(const QString& role)
{
    return role == kRoleAdministrator;
}

QStringList roleChoices()
{
    // This order is the order the record dialog offers the roles in.
    return {kRoleAdministrator, kRoleTeacher, kRoleStudent};
}

QString accountsWindowCaption(const QString& role)
{
    // Only an administrator's window carries the program title; every other role gets the teacher
    // caption.
    return mayAssignRoles(role) ? kAdminTitle : kTeacherWindowCaption;
}

} // namespace examora::admin
