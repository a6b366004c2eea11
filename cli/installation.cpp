/*
 * Finds the installation folder and, when it holds SYSTEM, makes it the current directory before
 * resolving the data folders from the run folder's path files. Without SYSTEM, only
 * Installation::Optional goes on, with the current folder as it is. A failed entry is always a
 * failure. A path file error ends the call under Fail; under Warn it is printed and the resolved
 * folders are still returned.
 */
#include "installation.h"

#include "cli_io.h"

#include "common/core/installation_home.h"

namespace examora::cli {

Result<DataFolders> openInstallation(Installation need, PathFileErrors errors)
{
    const InstallationLocation location = locateInstallationFolder();
    if (!location.holdsSystem && need == Installation::Optional) {
        // Nothing to enter: the current folder with the defaults.
    } else if (!location.holdsSystem) {
        return Failure{QStringLiteral("Папка установки не найдена: в %1 нет папки SYSTEM. "
                                      "Запустите команду в папке установки, назовите её в "
                                      "EXAMORA_HOME или создайте командой examora-cli init.")
                           .arg(location.folder)};
    } else if (const Result<void> entered = enterInstallationFolder(location); !entered) {
        return Failure{entered.reason()};
    }
    const FolderResolution resolution = ResolveDataFolders(currentRunFolder());
    if (!resolution.error.isEmpty()) {
        if (errors == PathFileErrors::Fail)
            return Failure{resolution.error};
        writeErrLine(resolution.error);
    }
    return resolution.folders;
}

} // namespace examora::cli
