// catalogue: the tests a user may take, as the tester lists them.

#include "cli_io.h"
#include "commands.h"
#include "tester_login.h"

#include "tester/core/catalogue.h"

namespace examora::cli {

// Run in an installation folder: the folders come from its path files and the
// account is found by its password as the login finds it.
int runCatalogue(QStringList args)
{
    QString password;
    const bool raw = args.removeAll(QStringLiteral("--raw")) > 0;
    if (!takeOption(args, QStringLiteral("--password"), &password) || password.isNull() ||
        !args.isEmpty())
        return usageError(QStringLiteral("catalogue"));
    const Result<TesterLogin> login = loginInInstallation(password);
    if (!login) {
        writeErrLine(login.reason());
        return kExitFailure;
    }

    const tester::CatalogueBuild build = tester::RebuildCatalogue(
        login->folders.testsFolder, login->folders.resultsFolder, login->session);
    if (build.noTests)
        writeErrLine(build.noTests->text);
    for (const tester::CatalogueRow& row : build.rows) {
        const QString attempts =
            row.unlimited() && !raw ? QStringLiteral("без ограничений") : row.attemptsText();
        writeOutLine(attempts + u'\t' + row.title + u'\t' + row.path);
    }
    return kExitOk;
}

} // namespace examora::cli
