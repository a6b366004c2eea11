// results: the result files that pass the browser's filter, as CSV (with
// --excel in the form spreadsheet programs open by double click), or every
// position of them; item-analysis: the questions and figures of one test.

#include "cli_io.h"
#include "commands.h"
#include "installation.h"

#include "stats/core/item_analysis.h"
#include "stats/core/item_analysis_table.h"
#include "stats/core/question_rows.h"
#include "stats/core/result_csv.h"
#include "stats/core/result_filter.h"
#include "stats/core/result_list.h"
#include "stats/core/time_window.h"

#include "common/core/folder_listing.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace examora::cli {
namespace {

struct FilteredListing
{
    stats::ResultFilter filter;
    QString resultsFolder;
    stats::ResultListing listing;
};

// --excel: the form spreadsheet programs open by double click.
stats::CsvForm takeCsvForm(QStringList& args)
{
    return takeFlag(args, QStringLiteral("--excel")) ? stats::CsvForm::Spreadsheet
                                                     : stats::CsvForm::Standard;
}

void reportSkipped(const QList<stats::SkippedResultFile>& skipped)
{
    for (const stats::SkippedResultFile& file : skipped)
        writeErrLine(QStringLiteral("пропущен %1: %2").arg(file.fileName, file.reason));
}

// The result files that pass the filter of --within, --test and --group, the
// only arguments left in `args` (with `testRequired`, --test must be there);
// skipped files are reported. Returns the exit code of a failure, or kExitOk.
int listFiltered(QStringList args, const QString& command, bool testRequired, FilteredListing& out)
{
    QString within;
    QString test;
    QString group;
    if (!takeOption(args, QStringLiteral("--within"), &within) ||
        !takeOption(args, QStringLiteral("--test"), &test) ||
        !takeOption(args, QStringLiteral("--group"), &group) || !args.isEmpty() ||
        (testRequired && test.isNull()))
        return usageError(command);
    stats::ResultFilter& filter = out.filter;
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

    const Result<DataFolders> folders =
        openInstallation(Installation::Required, PathFileErrors::Fail);
    if (!folders) {
        writeErrLine(folders.reason());
        return kExitFailure;
    }
    out.resultsFolder = folders->resultsFolder;
    // A folder that is not there lists nothing, which is not an empty folder.
    const QString folder = folderOf(out.resultsFolder);
    if (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
        writeErrLine(QStringLiteral("нет папки результатов %1 (SYSTEM/RES.PTH)")
                         .arg(QDir::toNativeSeparators(folder)));
        return kExitFailure;
    }
    out.listing = stats::LoadResultList(out.resultsFolder, filter, QDateTime::currentDateTime());
    reportSkipped(out.listing.skipped);
    return kExitOk;
}

} // namespace

int runResults(QStringList args)
{
    const bool questions = takeFlag(args, QStringLiteral("--questions"));
    const stats::CsvForm form = takeCsvForm(args);
    FilteredListing listed;
    if (const int failure = listFiltered(args, QStringLiteral("results"), false, listed))
        return failure;
    if (!questions) {
        writeOut(stats::resultsCsv(listed.listing.rows, form));
        return kExitOk;
    }
    const stats::RowBlocksLoad load =
        stats::readRowBlocks(listed.resultsFolder, listed.listing.rows);
    writeOut(stats::tablesCsv({stats::questionRowsTable(load.rows)}, form));
    reportSkipped(load.skipped);
    return kExitOk;
}

int runItemAnalysis(QStringList args)
{
    const stats::CsvForm form = takeCsvForm(args);
    FilteredListing listed;
    if (const int failure = listFiltered(args, QStringLiteral("item-analysis"), true, listed))
        return failure;
    const QString& title = listed.filter.testChoice;
    const stats::RowBlocksLoad load =
        stats::readRowBlocks(listed.resultsFolder, stats::rowsOfTest(listed.listing.rows, title));
    reportSkipped(load.skipped);
    const stats::ItemAnalysis analysis = stats::analyseItems(stats::attemptItemsOf(load.rows));
    writeOut(stats::tablesCsv(stats::itemAnalysisTables(analysis, title), form));
    if (analysis.test.attempts == 0)
        writeErrLine(
            QStringLiteral("нет завершённых попыток теста «%1», прошедших фильтр").arg(title));
    return kExitOk;
}

} // namespace examora::cli
