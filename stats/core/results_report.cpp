/*
 * Builds the printable report as plain data and then renders it as one HTML text.
 * buildResultsReport fills a title and summary lines, adds a results section with one table row
 * per ResultRow, and optionally adds an analysis section on a new page. In the analysis table,
 * flagged questions are marked. reportHtml walks that structure in order and escapes every text,
 * using appendLines for paragraphs and appendTable for tables. Neither step reads files or the
 * clock; `now` comes from the caller.
 */
#include "results_report.h"

#include "stats/core/item_analysis_table.h"
#include "stats/core/stats_texts.h"

#include "common/core/formats.h"

namespace examora::stats {
namespace {

// Without a window the report says all time, and a window whose five fields are all zero reads as
// kSinceReport. Otherwise only the nonzero fields are printed, so a third field of 2 and a fourth
// of 3 give "за 2 дн. 3 ч".
QString windowText(const std::optional<TimeWindow>& window)
{
    if (!window)
        return kAllTime;
    QStringList parts;
    // The five fields are paired by index with the five units of kReportSpanUnits.
    for (int i = 0; i < 5; ++i) {
        const int value = window->value(static_cast<TimeWindowField>(i));
        if (value != 0)
            parts.append(QString::number(value) + u' ' + kReportSpanUnits[i]);
    }
    if (parts.isEmpty())
        return kSinceReport;
    return kSpanPrefix + parts.join(QStringLiteral(" "));
}

QString answeredText(const ResultRow& row)
{
    return row.answered + kOutOf + row.questions;
}

QString timeText(const ResultRow& row)
{
    // The not-controlled marker prints as an empty cell rather than as its text.
    return row.timeSpent == kTimeNotControlledCell ? QString() : row.timeSpent;
}

ReportTable resultsTable(const QList<ResultRow>& rows)
{
    ReportTable table;
    table.headers = kReportResultsHeadings;
    for (const ResultRow& row : rows) {
        // The seven cells follow the order of kReportResultsHeadings.
        table.rows.append({row.nameCell(), row.testTitle, row.scoreCell(), answeredText(row),
                           timeText(row), row.dateCell(), row.stateText()});
        // Result rows are never marked; only analysis rows use the mark.
        table.marked.append(false);
    }
    return table;
}

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// The lines as one paragraph, one under the other.
void appendLines(QString& html, const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    QStringList escapedLines;
    for (const QString& line : lines)
        escapedLines.append(escaped(line));
    // Joining with <br> inside one paragraph prints the lines one under another, with no paragraph
    // gaps.
    html +=
        QStringLiteral("<p>") + escapedLines.join(QStringLiteral("<br>")) + QStringLiteral("</p>");
}

void appendTable(QString& html, const ReportTable& table)
{
    // A section without headers prints no table, even when it has rows.
    if (table.headers.isEmpty())
        return;
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                           "width=\"100%\"><thead><tr>");
    for (const QString& header : table.headers)
        html += QStringLiteral("<th align=\"left\" bgcolor=\"#d8dde6\">") + escaped(header) +
                QStringLiteral("</th>");
    html += QStringLiteral("</tr></thead>");
    for (qsizetype r = 0; r < table.rows.size(); ++r) {
        // value(r) gives false past the end of `marked`, so a row without a mark prints unmarked.
        const bool marked = table.marked.value(r);
        html += marked ? QStringLiteral("<tr bgcolor=\"#fde2cf\">") : QStringLiteral("<tr>");
        for (const QString& cell : table.rows[r])
            html += QStringLiteral("<td>") + escaped(cell) + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
}

} // namespace

ResultsReport buildResultsReport(const QList<ResultRow>& rows, const ResultFilter& filter,
                                 const QDateTime& now, const ItemAnalysis* analysis,
                                 const QString& analysedTitle)
{
    ResultsReport report;
    report.title = kReportTitle;
    report.lines = {
        kReportDatePrefix + formatDateTime(now),
        kAnalysisTestCaption + filter.testChoice + kReportGroupPrefix + filter.groupChoice +
            QStringLiteral("; ") + windowText(filter.window),
        kReportCountPrefix + QString::number(rows.size()),
    };
    report.sections.append({kResultsSection, false, {}, resultsTable(rows)});
    if (analysis) {
        ReportSection section;
        section.heading = kAnalysisSectionPrefix + analysedTitle;
        section.newPage = true;
        section.lines = testFigureLines(analysis->test);
        section.lines.append(kReportMarksNote);
        section.table.headers = itemAnalysisHeaders();
        // The headers are trimmed so that surrounding blanks do not reach the printed table.
        for (QString& header : section.table.headers)
            header = header.trimmed();
        for (const ItemFigures& item : analysis->items) {
            section.table.rows.append(itemCells(item));
            // `marked` grows in step with `rows`, so each flagged question gets the shaded row.
            section.table.marked.append(item.flagged());
        }
        report.sections.append(section);
    }
    return report;
}

QString reportHtml(const ResultsReport& report)
{
    QString html =
        QStringLiteral("<html><body><h2>") + escaped(report.title) + QStringLiteral("</h2>");
    appendLines(html, report.lines);
    for (const ReportSection& section : report.sections) {
        // Only a section with newPage gets the page-break style, which keeps its heading together
        // with its lines.
        html += (section.newPage ? QStringLiteral("<h3 style=\"page-break-before: always\">")
                                 : QStringLiteral("<h3>")) +
                escaped(section.heading) + QStringLiteral("</h3>");
        appendLines(html, section.lines);
        appendTable(html, section.table);
    }
    html += QStringLiteral("</body></html>");
    return html;
}

} // namespace examora::stats
