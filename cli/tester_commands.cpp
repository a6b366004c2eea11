// catalogue: the tests a user may take, as the tester lists them.

#include "cli_io.h"
#include "commands.h"

#include "tester/core/catalogue.h"

#include "common/core/installation_folders.h"
#include "common/core/login.h"
#include "common/core/login_session.h"

namespace examora::cli {

// Run in an installation folder: the folders come from its path files and the
// account is found by its password as the login finds it.
int runCatalogue(QStringList args)
{
    QString password;
    if (!takeOption(args, QStringLiteral("--password"), &password) || password.isNull() ||
        !args.isEmpty()) {
        writeErrLine(QStringLiteral("usage: examora-cli catalogue --password P"));
        return kExitUsage;
    }
    const FolderResolution resolution = ResolveDataFolders(currentRunFolder());
    if (!resolution.error.isEmpty()) {
        writeErrLine(resolution.error);
        return kExitFailure;
    }
    const DataFolders& folders = resolution.folders;
    LoginSession session;
    const LoginOutcome login = attemptLogin(folders.personsFolder, password, session);
    if (!login.finished() || login.message) {
        writeErrLine(login.message ? login.message->text : login.error);
        return kExitFailure;
    }
    if (!isRoleAdmitted(LoginProgram::Tester, session.role)) {
        writeErrLine(QStringLiteral("Роль \"%1\" не допускается к тестированию.").arg(session.role));
        return kExitFailure;
    }

    const tester::CatalogueBuild build =
        tester::RebuildCatalogue(folders.testsFolder, folders.resultsFolder, session);
    if (build.noTests)
        writeErrLine(build.noTests->text);
    for (const tester::CatalogueRow& row : build.rows)
        writeOutLine(row.attemptsText() + u'\t' + row.title + u'\t' + row.path);
    return kExitOk;
}

} // namespace examora::cli
