// examora-cli: headless tools over the cores of the suite.

#include "cli_io.h"
#include "commands.h"

#include <QCoreApplication>

#include <map>

using namespace examora::cli;

namespace {

struct Command
{
    int (*run)(QStringList);
    const char* usage;
};

const std::map<QString, Command>& commands()
{
    static const std::map<QString, Command> table = {
        {QStringLiteral("decode"), {runDecode, "decode FILE"}},
        {QStringLiteral("encode"), {runEncode, "encode [--key K] [--bounded] [FILE]"}},
        {QStringLiteral("catalogue"), {runCatalogue, "catalogue --password P"}},
        {QStringLiteral("new-test"), {runNewTest, "new-test"}},
        {QStringLiteral("check-test"), {runCheckTest, "check-test FILE"}},
        {QStringLiteral("results"),
         {runResults, "results [--within Y,M,D,H,MIN] [--test TITLE] [--group GROUP]"}},
    };
    return table;
}

int printUsage()
{
    writeErrLine(QStringLiteral("usage: examora-cli COMMAND [ARGS]"));
    for (const auto& [name, command] : commands())
        writeErrLine(QStringLiteral("  examora-cli ") + QString::fromLatin1(command.usage));
    return kExitUsage;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QStringList args = application.arguments().mid(1);
    if (args.isEmpty())
        return printUsage();
    const auto command = commands().find(args.takeFirst());
    if (command == commands().end())
        return printUsage();
    return command->second.run(args);
}
