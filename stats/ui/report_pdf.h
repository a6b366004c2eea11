#pragma once
// Lays the statistics report out on A4 pages of a PDF file.

#include "stats/core/results_report.h"

#include "common/core/result.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QTextDocument;

namespace examora::stats {

// The report as a text document in the report's font (the analysis starts a page).
std::unique_ptr<QTextDocument> reportDocument(const ResultsReport& report);

// The report as the bytes of a PDF file.
QByteArray reportPdf(const ResultsReport& report);

// Writes the report to `path` (the old file stays when that fails); the
// reason when it could not be written.
Result<void> writeReportPdf(const ResultsReport& report, const QString& path);

} // namespace examora::stats
