#pragma once
// The exports of the results window and its report: each asks where to write
// (the save dialogs start in the folder chosen last), writes the file whole,
// says when the write failed and names the result files left out of it for
// being unreadable. The report is written as a PDF and opened.

#include "stats/core/item_analysis.h"
#include "stats/core/result_list.h"
#include "stats/core/results_report.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace examora::stats {

class ModalDepth;

class ResultsExports
{
public:
    // The boxes and dialogs are counted in `modal` while they are open.
    explicit ResultsExports(ModalDepth& modal) : m_modal(modal) {}

    void exportResultsCsv(const QList<ResultRow>& rows, const QList<SkippedResultFile>& skipped);
    // The positions of every listed attempt; files whose blocks cannot be read are named.
    void exportQuestionRowsCsv(const QList<ResultRow>& rows,
                               const QList<SkippedResultFile>& skipped);
    // Nothing analysed (no test chosen): says so instead.
    void exportItemAnalysisCsv(const ItemAnalysis* analysis, const QString& testTitle,
                               const QList<SkippedResultFile>& skipped);
    void printReport(const ResultsReport& report);

private:
    std::optional<QString> askSavePath(const QString& caption, const QString& fileName,
                                       const QString& filter);
    // Asks for a file and writes `bytes` to it; false when cancelled or failed (said).
    bool saveExport(const QString& caption, const QString& fileName, const QString& filter,
                    const QByteArray& bytes, const QList<SkippedResultFile>& skipped);

    ModalDepth& m_modal;
    QString m_lastSaveFolder;
};

} // namespace examora::stats
