/*
 * Turns a results report into PDF bytes. reportHtml gives the markup, and reportDocument lays it
 * out in a 9-point Arial QTextDocument. reportPdf prints that document into an in-memory buffer as
 * landscape A4 with 12 mm margins. writeReportPdf hands the bytes to writeFileAtomically and
 * passes its result on.
 */
#include "report_pdf.h"

#include "stats/core/stats_texts.h"

#include "common/core/file_io.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace examora::stats {

std::unique_ptr<QTextDocument> reportDocument(const ResultsReport& report)
{
    auto document = std::make_unique<QTextDocument>();
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    document->setDefaultFont(font);
    document->setHtml(reportHtml(report));
    return document;
}

QByteArray reportPdf(const ResultsReport& report)
{
    const std::unique_ptr<QTextDocument> document = reportDocument(report);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(report.title);
        writer.setCreator(kStatsTitle);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
        writer.setResolution(150);
        document->print(&writer);
    }
    return buffer.data();
}

Result<void> writeReportPdf(const ResultsReport& report, const QString& path)
{
    return writeFileAtomically(path, reportPdf(report));
}

} // namespace examora::stats
