#pragma once
// The installation folder of the commands that read its data, found by the
// programs' own rule (current folder with SYSTEM/, EXAMORA_HOME,
// /var/lib/examora) and made the current directory, with its folders resolved.

#include "common/core/installation_folders.h"
#include "common/core/result.h"

namespace examora::cli {

enum class Installation
{
    Required, // without an installation folder the command fails
    Optional, // without one the current folder is used as it is
};

enum class PathFileErrors
{
    Fail, // an unreadable path file ends the command
    Warn, // it is reported and the defaults are used
};

// The folders, or why not: a required installation folder not found or not
// entered, a path file that cannot be read under PathFileErrors::Fail. Under
// PathFileErrors::Warn that path file is named on standard error and the
// defaults are used. Relative file arguments must be made absolute before.
Result<DataFolders> openInstallation(Installation need, PathFileErrors errors);

} // namespace examora::cli
