// results: the result files that pass the browser's filter, as CSV.

#include "cli_io.h"
#include "commands.h"
#include "installation.h"

#include "stats/core/result_csv.h"
#include "stats/core/result_filter.h"
#include "stats/core/result_list.h"
#include "stats/core/time_window.h"

#include <QDateTime>

namespace examora::cli {

int runResults(QStringList args)
{
    QString within;
    QString test;
    QString group;
    if (!takeOption(args, QStringLiteral("--within"), &within) ||
        !takeOption(args, QStringLiteral("--test"), &test) ||
        !takeOption(args, QStringLiteral("--group"), &group) || !args.isEmpty())
        return usageError(QStringLiteral("results"));
    stats::ResultFilter filter;
    filter.window.reset(); // no time filter unless asked for
    if (!within.isNull()) {
        filter.window = stats::parseTimeWindow(within);
        if (!filter.window) {
            writeErrLine(QStringLiteral("--within: %1 не Г,М,Д,Ч,МИН (годы 0..10, месяцы 0..11, "
                                        "дни 0..30, часы 0..23, минуты 0..59)")
                             .arg(within));
            return kExitUsage;
        }
    }
    if (!test.isNull())
        filter.testChoice = test;
    if (!group.isNull())
        filter.groupChoice = group;

    const std::optional<DataFolders> folders =
        openInstallation(Installation::Required, PathFileErrors::Fail);
    if (!folders)
        return kExitFailure;
    const stats::ResultListing listing =
        stats::LoadResultList(folders->resultsFolder, filter, QDateTime::currentDateTime());
    writeOut(stats::resultsCsv(listing.rows));
    for (const stats::SkippedResultFile& skipped : listing.skipped)
        writeErrLine(QStringLiteral("пропущен %1: %2").arg(skipped.fileName, skipped.reason));
    return kExitOk;
}

} // namespace examora::cli
