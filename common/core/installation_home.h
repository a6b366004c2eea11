#pragma once
// Which folder a program takes as its installation folder on Linux: the
// current directory when it holds SYSTEM/, else the folder that EXAMORA_HOME
// names, else the package's default folder when it exists, else the current
// directory. The programs change into that folder at start, so that the
// RunFolder and every folder a path file leaves empty lie in it.

#include "common/core/result.h"

#include <QString>

namespace examora {

inline const QString kPackageInstallationFolder = QStringLiteral("/var/lib/examora");
inline const QString kSystemFolderName = QStringLiteral("SYSTEM");
inline constexpr char kInstallationHomeVariable[] = "EXAMORA_HOME";

struct InstallationLocation
{
    enum class Source
    {
        CurrentDirectory, // it holds SYSTEM/
        HomeVariable,     // EXAMORA_HOME
        PackageDefault,   // /var/lib/examora
        NoneFound,        // nothing else applies: the current directory
    };
    Source source = Source::NoneFound;
    QString folder;           // absolute, without a final "/"
    bool holdsSystem = false; // the folder holds SYSTEM/: an installation folder
};

// The rule itself; `homeVariable` is EXAMORA_HOME's value (empty when unset),
// relative to `currentDirectory` when not absolute.
InstallationLocation locateInstallationFolder(const QString& currentDirectory,
                                              const QString& homeVariable,
                                              const QString& packageFolder);

// The rule applied to this process: its current directory and environment.
InstallationLocation locateInstallationFolder();

// Makes `location.folder` the current directory; when it cannot be entered
// the current directory stays and the reason says why.
Result<void> enterInstallationFolder(const InstallationLocation& location);

// A sentence for users: "Папка установки: FOLDER" and why it was taken.
QString describeInstallationLocation(const InstallationLocation& location);

} // namespace examora
