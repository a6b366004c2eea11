/*
 * Logs a user in for the tester's command-line commands: opens the installation from its path
 * files, finds the account by password, then refuses any role the tester does not admit.
 */
#include "tester_login.h"

#include "installation.h"

#include "common/core/login.h"

namespace examora::cli {

Result<TesterLogin> loginInInstallation(const QString& password)
{
    const Result<DataFolders> folders =
        openInstallation(Installation::Required, PathFileErrors::Fail);
    if (!folders)
        return Failure{folders.reason()};
    LoginSession session;
    const LoginOutcome login = attemptLogin(folders->personsFolder, password, session);
    // An unfinished login that has no message fails with an empty reason.
    if (!login.finished() || login.message)
        return Failure{login.message ? login.message->text : QString()};
    if (!isRoleAdmitted(LoginProgram::Tester, session.role))
        return Failure{
            QStringLiteral("Роль \"%1\" не допускается к тестированию.").arg(session.role)};
    return TesterLogin{*folders, session};
}

} // namespace examora::cli
