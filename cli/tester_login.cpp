#include "tester_login.h"

#include "cli_io.h"
#include "installation.h"

#include "common/core/login.h"

namespace examora::cli {

std::optional<TesterLogin> loginInInstallation(const QString& password)
{
    const std::optional<DataFolders> folders =
        openInstallation(Installation::Required, PathFileErrors::Fail);
    if (!folders)
        return std::nullopt;
    LoginSession session;
    const LoginOutcome login = attemptLogin(folders->personsFolder, password, session);
    if (!login.finished() || login.message) {
        writeErrLine(login.message ? login.message->text : QString());
        return std::nullopt;
    }
    if (!isRoleAdmitted(LoginProgram::Tester, session.role)) {
        writeErrLine(
            QStringLiteral("Роль \"%1\" не допускается к тестированию.").arg(session.role));
        return std::nullopt;
    }
    return TesterLogin{*folders, session};
}

} // namespace examora::cli
