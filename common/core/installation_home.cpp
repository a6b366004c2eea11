/*
 * Chooses a process's installation folder, switches into it and describes the choice for users.
 * locateInstallationFolder tries the current directory, EXAMORA_HOME and the package folder in
 * turn. Every outcome passes through located, which cleans the path and records whether SYSTEM
 * exists there. enterInstallationFolder and describeInstallationLocation then act on that record.
 */
#include "installation_home.h"

#include "common/core/common_texts.h"

#include <QDir>
#include <QFileInfo>

namespace examora {
namespace {

bool holdsSystemFolder(const QString& folder)
{
    // True only for a directory named SYSTEM, not for a file of that name.
    return QFileInfo(QDir(folder).filePath(kSystemFolderName)).isDir();
}

InstallationLocation located(InstallationLocation::Source source, const QString& folder)
{
    InstallationLocation location;
    location.source = source;
    location.folder = QDir::cleanPath(folder);
    location.holdsSystem = holdsSystemFolder(location.folder);
    return location;
}

} // namespace

InstallationLocation locateInstallationFolder(const QString& currentDirectory,
                                              const QString& homeVariable,
                                              const QString& packageFolder)
{
    using Source = InstallationLocation::Source;
    if (holdsSystemFolder(currentDirectory))
        return located(Source::CurrentDirectory, currentDirectory);
    // A set variable wins even when its folder is missing or lacks SYSTEM, and holdsSystem then
    // records false; a relative value is resolved against currentDirectory.
    if (!homeVariable.isEmpty())
        return located(Source::HomeVariable, QDir(currentDirectory).absoluteFilePath(homeVariable));
    if (QFileInfo(packageFolder).isDir())
        return located(Source::PackageDefault, packageFolder);
    return located(Source::NoneFound, currentDirectory);
}

InstallationLocation locateInstallationFolder()
{
    return locateInstallationFolder(QDir::currentPath(),
                                    qEnvironmentVariable(kInstallationHomeVariable),
                                    kPackageInstallationFolder);
}

Result<void> enterInstallationFolder(const InstallationLocation& location)
{
    if (!QDir::setCurrent(location.folder))
        return Failure{kCannotEnterInstallation.arg(location.folder)};
    return {};
}

QString describeInstallationLocation(const InstallationLocation& location)
{
    using Source = InstallationLocation::Source;
    QString why;
    switch (location.source) {
    case Source::CurrentDirectory:
        why = kInstallationInCurrentFolder;
        break;
    case Source::HomeVariable:
        why = kInstallationFromVariable.arg(QLatin1String(kInstallationHomeVariable));
        break;
    case Source::PackageDefault:
        why = kInstallationPackageDefault;
        break;
    case Source::NoneFound:
        why = kInstallationNotFound;
        break;
    }
    QString text = kInstallationFolderLine.arg(location.folder, why);
    // NoneFound already means no SYSTEM was found, so the extra remark goes only with the other
    // sources.
    if (!location.holdsSystem && location.source != Source::NoneFound)
        text += kInstallationWithoutSystem;
    return text + u'.';
}

} // namespace examora
