// import-accounts: a class list (CSV) turned into key files, as the
// administrator program's import makes them.

#include "cli_io.h"
#include "commands.h"
#include "installation.h"

#include "admin/core/account_import.h"
#include "admin/core/new_account.h"
#include "common/core/accounts.h"
#include "common/core/folder_listing.h"

#include <QFileInfo>
#include <QRandomGenerator>

namespace examora::cli {

int runImportAccounts(QStringList args)
{
    admin::ImportOptions options;
    options.role = kRoleStudent;
    options.passwordDigits = admin::kDefaultAutoPasswordDigits;
    QString owner;
    if (!takeOption(args, QStringLiteral("--group"), &options.group) ||
        !takeOption(args, QStringLiteral("--role"), &options.role) ||
        !takeOption(args, QStringLiteral("--owner"), &owner) || args.size() != 1)
        return usageError(QStringLiteral("import-accounts"));
    if (!admin::isImportRole(options.role)) {
        writeErrLine(
            QStringLiteral("--role: только \"%1\" или \"%2\"").arg(kRoleStudent, kRoleTeacher));
        return kExitUsage;
    }
    // Named before the installation folder becomes the current directory.
    const QString csvPath = QFileInfo(args.first()).absoluteFilePath();
    const Result<DataFolders> folders =
        openInstallation(Installation::Required, PathFileErrors::Fail);
    if (!folders) {
        writeErrLine(folders.reason());
        return kExitFailure;
    }
    const QString& personsFolder = folders->personsFolder;
    if (!owner.isNull()) {
        // The teacher who is to see the accounts: his key file's path is their owner path.
        options.ownerStamp = findFileIgnoringCase(personsFolder, owner);
        if (options.ownerStamp.isEmpty()) {
            writeErrLine(
                QStringLiteral("--owner: нет ключевого файла %1%2").arg(personsFolder, owner));
            return kExitUsage;
        }
    }
    const Result<admin::ImportReport> result =
        admin::importClassList(personsFolder, csvPath, options, *QRandomGenerator::system());
    if (!result) {
        writeErrLine(result.reason());
        return kExitFailure;
    }
    writeOut(admin::importedAccountsCsv(result->created));
    for (const QString& line : admin::importProblemLines(result->problems))
        writeErrLine(QStringLiteral("не создана: ") + line);
    return result->problems.isEmpty() ? kExitOk : kExitFailure;
}

} // namespace examora::cli
