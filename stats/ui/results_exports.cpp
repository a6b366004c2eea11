/*
 * Runs each export in three steps: ask for a path, write, then report. askSavePath opens the
 * platform save dialog in the folder last saved to. saveExport writes the bytes atomically, then
 * shows a warning on failure or, on success, an information box naming the skipped files. Every
 * dialog and box runs through m_modal, so the window's loading passes stay off while one is open.
 * The CSV exports differ only in how they build their bytes; printReport writes a PDF instead and
 * then asks the platform to open it.
 */
#include "results_exports.h"

#include "stats/ui/modal_depth.h"
#include "stats/ui/report_pdf.h"

#include "stats/core/item_analysis_table.h"
#include "stats/core/question_rows.h"
#include "stats/core/result_csv.h"
#include "stats/core/stats_texts.h"

#include "common/core/file_io.h"
#include "common/core/installation_folders.h"
#include "common/ui/platform_services.h"

#include <QFileInfo>

namespace examora::stats {

std::optional<QString> ResultsExports::askSavePath(const QString& caption, const QString& fileName,
                                                   const QString& filter)
{
    FileDialogRequest request;
    request.caption = caption;
    request.fileName = fileName;
    request.filter = filter;
    // The default suffix comes from the suggested file name, so a name ending in ".csv" gives
    // "csv".
    request.defaultSuffix = QFileInfo(fileName).suffix();
    request.folder = m_lastSaveFolder;
    std::optional<QString> path =
        m_modal.run([&] { return platformServices().chooseSaveFile(request); });
    // The remembered folder changes only when a path was chosen; a cancelled dialog keeps the
    // previous one.
    if (path)
        m_lastSaveFolder = QFileInfo(*path).absolutePath();
    return path;
}

bool ResultsExports::saveExport(const QString& caption, const QString& fileName,
                                const QString& filter, const QByteArray& bytes,
                                const QList<SkippedResultFile>& skipped)
{
    const std::optional<QString> path = askSavePath(caption, fileName, filter);
    if (!path)
        return false;
    // A failed write returns false after the warning, so the skipped-files note is shown only for
    // a file that was written.
    if (const Result<void> written = writeFileAtomically(*path, bytes); !written) {
        m_modal.run([&] {
            platformServices().showMessage(written.reason(), caption, MessageIcon::Warning);
        });
        return false;
    }
    // An empty text from skippedFilesText means nothing was left out, and no box opens.
    const QString left = skippedFilesText(skipped, kExportSkippedHeading);
    if (!left.isEmpty())
        m_modal.run(
            [&] { platformServices().showMessage(left, caption, MessageIcon::Information); });
    return true;
}

void ResultsExports::exportResultsCsv(const QList<ResultRow>& rows,
                                      const QList<SkippedResultFile>& skipped)
{
    saveExport(kResultsExportCaption, kResultsExportFile, kCsvFilesFilter,
               resultsCsv(rows, CsvForm::Spreadsheet, CsvHeadings::Russian), skipped);
}

void ResultsExports::exportQuestionRowsCsv(const QList<ResultRow>& rows,
                                           const QList<SkippedResultFile>& skipped)
{
    // Each listed row's question blocks are read from the results folder at export time. Files
    // that fail here are added to those the listing already skipped, so both appear in one note.
    const RowBlocksLoad load = readRowBlocks(installationFolders().resultsFolder, rows);
    saveExport(
        kQuestionRowsExportCaption, kQuestionRowsExportFile, kCsvFilesFilter,
        tablesCsv({questionRowsTable(load.rows, CsvHeadings::Russian)}, CsvForm::Spreadsheet),
        skipped + load.skipped);
}

void ResultsExports::exportItemAnalysisCsv(const ItemAnalysis* analysis, const QString& testTitle,
                                           const QList<SkippedResultFile>& skipped)
{
    // A null analysis means the page holds none. The user is told to choose a test, and no save
    // dialog opens.
    if (!analysis) {
        m_modal.run([&] {
            platformServices().showMessage(kChooseTestForAnalysis, kAnalysisExportCaption,
                                           MessageIcon::Information);
        });
        return;
    }
    saveExport(kAnalysisExportCaption, kAnalysisExportFile, kCsvFilesFilter,
               tablesCsv(itemAnalysisTables(*analysis, testTitle, CsvHeadings::Russian),
                         CsvForm::Spreadsheet),
               skipped);
}

void ResultsExports::printReport(const ResultsReport& report)
{
    const std::optional<QString> path = askSavePath(kReportCaption, kReportFile, kPdfFilesFilter);
    if (!path)
        return;
    // The write and the open run inside one modal count, so no pass starts between writing the PDF
    // and reporting on it. A failed write returns before any attempt to open the file.
    m_modal.run([&] {
        if (const Result<void> written = writeReportPdf(report, *path); !written) {
            platformServices().showMessage(written.reason(), kReportCaption, MessageIcon::Warning);
            return;
        }
        if (!platformServices().openDocument(*path))
            platformServices().showMessage(kReportNotOpened.arg(*path), kReportCaption,
                                           MessageIcon::Information);
    });
}

} // namespace examora::stats
