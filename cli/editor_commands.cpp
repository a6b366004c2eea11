// new-test and check-test: the editor's text of a new test and of an opened one.

#include "cli_io.h"
#include "commands.h"

namespace examora::cli {

int runNewTest(QStringList)
{
    writeErrLine(QStringLiteral("new-test: not available yet"));
    return kExitFailure;
}

int runCheckTest(QStringList)
{
    writeErrLine(QStringLiteral("check-test: not available yet"));
    return kExitFailure;
}

} // namespace examora::cli
