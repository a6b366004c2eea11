// results: the result files that pass the browser's filter, as CSV.

#include "cli_io.h"
#include "commands.h"

#include "common/core/installation_folders.h"
#include "stats/core/result_csv.h"
#include "stats/core/result_filter.h"
#include "stats/core/result_list.h"
#include "stats/core/time_window.h"

#include <QDateTime>

namespace examora::cli {

int runResults(QStringList args)
{
    const QString usage = QStringLiteral(
        "usage: examora-cli results [--within Y,M,D,H,MIN] [--test TITLE] [--group GROUP]");
    QString within;
    QString test;
    QString group;
    if (!takeOption(args, QStringLiteral("--within"), &within) ||
        !takeOption(args, QStringLiteral("--test"), &test) ||
        !takeOption(args, QStringLiteral("--group"), &group) || !args.isEmpty()) {
        writeErrLine(usage);
        return kExitUsage;
    }
    stats::ResultFilter filter;
    filter.window.reset(); // no time filter unless asked for
    if (!within.isNull()) {
        filter.window = stats::parseTimeWindow(within);
        if (!filter.window) {
            writeErrLine(QStringLiteral("--within: %1 is not Y,M,D,H,MIN with years 0..10, months "
                                        "0..11, days 0..30, hours 0..23 and minutes 0..59")
                             .arg(within));
            return kExitUsage;
        }
    }
    if (!test.isNull())
        filter.testChoice = test;
    if (!group.isNull())
        filter.groupChoice = group;

    const FolderResolution resolution = ResolveDataFolders(currentRunFolder());
    if (!resolution.error.isEmpty()) {
        writeErrLine(resolution.error);
        return kExitFailure;
    }
    const stats::ResultListing listing = stats::LoadResultList(
        resolution.folders.resultsFolder, filter, QDateTime::currentDateTime());
    writeOut(stats::resultsCsv(listing.rows));
    for (const stats::SkippedResultFile& skipped : listing.skipped)
        writeErrLine(QStringLiteral("skipped %1: %2").arg(skipped.fileName, skipped.reason));
    return kExitOk;
}

} // namespace examora::cli
