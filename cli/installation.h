#pragma once
// The installation folder of the commands that read its data, found by the
// programs' own rule (current folder with SYSTEM/, EXAMORA_HOME,
// /var/lib/examora) and made the current directory, with its folders resolved.

#include "common/core/installation_folders.h"

#include <optional>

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

// Nothing when a required installation folder is not found or cannot be entered, or a
// path file cannot be read under PathFileErrors::Fail; the reason is then on
// standard error. Relative file arguments must be made absolute before.
std::optional<DataFolders> openInstallation(Installation need, PathFileErrors errors);

} // namespace examora::cli
