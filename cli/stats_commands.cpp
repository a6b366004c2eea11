// results: the result files that pass the browser's filter, as CSV.

#include "cli_io.h"
#include "commands.h"

namespace examora::cli {

int runResults(QStringList)
{
    writeErrLine(QStringLiteral("results: not available yet"));
    return kExitFailure;
}

} // namespace examora::cli
