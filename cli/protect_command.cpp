// protect: switches an installation folder to the protected layout (SYSTEM,
// PASSWORD, TESTS and RESULT root:examora 2770, files 0660: students reach
// them only through examora-broker) and, with --off, back to the direct
// layout. Needs root; follows no link and no path file.

#include "cli_io.h"
#include "commands.h"

#include "common/core/common_texts.h"
#include "common/core/installation_folders.h"
#include "common/core/lab_layout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace examora::cli {
namespace {

// The data folders the path files name outside the folders just laid out:
// the layout does not reach them.
void warnAboutFoldersElsewhere(const QString& runFolder)
{
    // The folders come from the path files; the loop flags each one that does not resolve to its
    // own folder inside the installation.
    const DataFolders named = ResolveDataFolders(runFolder).folders;
    const std::pair<QString, QString> folders[] = {
        {named.personsFolder, QStringLiteral("PASSWORD")},
        {named.testsFolder, QStringLiteral("TESTS")},
        {named.resultsFolder, kResultsLayoutFolder},
    };
    for (const auto& [folder, own] : folders) {
        // runFolder ends with '/', so "/opt/ex/" + "TESTS" gives "/opt/ex/TESTS"; both sides are
        // cleaned and absolute, so a relative or dotted path naming that same folder raises no
        // warning.
        if (QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) !=
            QDir::cleanPath(runFolder + own))
            writeErrLine(QStringLiteral("Внимание: файлы путей называют папку %1; её права не "
                                        "изменены, задайте их сами.")
                             .arg(folder));
    }
}

} // namespace

int runProtect(QStringList args)
{
    QString group = kSuiteGroup;
    // The flag is taken first, from anywhere in args, so the option parsing below never sees it.
    const bool off = takeFlag(args, QStringLiteral("--off"));
    // After the flag and --group are removed, exactly one argument must remain, and one starting
    // with '-' is an unknown option, so "protect --foo" is a usage error.
    if (!takeOption(args, QStringLiteral("--group"), &group) || args.size() != 1 ||
        args.first().startsWith(u'-'))
        return usageError(QStringLiteral("protect"));
    // The trailing '/' lets folder names be appended directly.
    const QString runFolder = QFileInfo(args.first()).absoluteFilePath() + u'/';
    // Root, the group and the SYSTEM folder are all checked before anything is changed, so a
    // refused run leaves the folder as it was.
    if (!runsAsRoot()) {
        writeErrLine(kLayoutNeedsRoot);
        return kExitFailure;
    }
    if (!groupExists(group)) {
        writeErrLine(kLayoutNoGroup.arg(group));
        return kExitFailure;
    }
    if (!QFileInfo(runFolder + QStringLiteral("SYSTEM")).isDir()) {
        writeErrLine(QStringLiteral("В %1 нет папки SYSTEM: это не папка установки (её создаёт "
                                    "examora-cli init).")
                         .arg(runFolder));
        return kExitFailure;
    }
    const LabLayout layout = off ? LabLayout::Direct : LabLayout::Protected;
    // The layout reports along the way through writeErrLine; a failure also prints the overall
    // reason.
    if (const Result<void> laidOut = applyLabLayout(runFolder, layout, group, writeErrLine);
        !laidOut) {
        writeErrLine(laidOut.reason());
        return kExitFailure;
    }
    // Runs in both modes, after the layout, because the layout never touches folders outside the
    // installation.
    warnAboutFoldersElsewhere(runFolder);
    if (off) {
        writeOutLine(QStringLiteral("Папка установки %1: прямой режим (SYSTEM, PASSWORD, TESTS "
                                    "root:%2 2775, файлы 0664; RESULT 3777, файлы 0640).")
                         .arg(runFolder, group));
        return kExitOk;
    }
    writeOutLine(QStringLiteral("Папка установки %1: защищённый режим (папки root:%2 2770, "
                                "файлы 0660).")
                     .arg(runFolder, group));
    // The broker is looked for next to this executable; a missing broker is only a warning and the
    // exit code stays kExitOk.
    const QString broker =
        QCoreApplication::applicationDirPath() + QStringLiteral("/examora-broker");
    if (!QFileInfo(broker).isFile())
        writeErrLine(QStringLiteral("Внимание: %1 не установлена; без неё студенты не смогут "
                                    "проходить тесты в защищённом режиме.")
                         .arg(broker));
    return kExitOk;
}

} // namespace examora::cli
