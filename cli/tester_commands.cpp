// catalogue: the tests a user may take, as the tester lists them.

#include "cli_io.h"
#include "commands.h"

namespace examora::cli {

int runCatalogue(QStringList)
{
    writeErrLine(QStringLiteral("catalogue: not available yet"));
    return kExitFailure;
}

} // namespace examora::cli
