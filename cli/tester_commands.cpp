// catalogue: the tests a user may take, as the tester lists them.

#include "cli_io.h"
#include "commands.h"

#include "tester/core/catalogue.h"

#include "common/core/accounts.h"
#include "common/core/installation_folders.h"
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
    const AccountLookup lookup = FindAccountByPassword(folders.personsFolder, password);
    if (lookup.status == AccountLookup::Status::Error) {
        writeErrLine(lookup.error);
        return kExitFailure;
    }
    if (lookup.status == AccountLookup::Status::NotFound) {
        writeErrLine(QStringLiteral("Ваш пароль не принят.\nВ доступе отказано."));
        return kExitFailure;
    }
    if (lookup.record.role == kStatusDenied) {
        writeErrLine(QStringLiteral("Ваш доступ аннулирован администратором."));
        return kExitFailure;
    }
    if (!tester::isTesterRole(lookup.record.role)) {
        writeErrLine(
            QStringLiteral("Роль \"%1\" не допускается к тестированию.").arg(lookup.record.role));
        return kExitFailure;
    }

    LoginSession session;
    session.enteredPassword = password;
    session.keyFileName = lookup.record.keyFileName;
    session.role = lookup.record.role;
    session.ownerPath = lookup.record.ownerPath;
    session.userName = lookup.record.userName;
    session.group = lookup.record.group;

    const tester::CatalogueBuild build =
        tester::RebuildCatalogue(folders.testsFolder, folders.resultsFolder, session);
    if (build.noTests)
        writeErrLine(build.noTests->text);
    for (const tester::CatalogueRow& row : build.rows)
        writeOutLine(row.attemptsText() + u'\t' + row.title + u'\t' + row.path);
    return kExitOk;
}

} // namespace examora::cli
