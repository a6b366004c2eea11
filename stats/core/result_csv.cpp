/*
 * Writes result rows and text tables as CSV bytes in two forms, which differ in their separator
 * and in a leading byte order mark. Every cell passes through defusedCell and then quotedCsvField
 * with the separator of its form. CsvTable collects the records and ends each one with CR LF.
 * resultsCsv and tablesCsv feed it a header row and then the data rows.
 */
#include "result_csv.h"

#include "stats/core/stats_texts.h"

#include "common/core/csv.h"
#include "common/core/formats.h"

#include <cmath>

namespace examora::stats {
namespace {

constexpr int kExportedRatioDecimals = 4;

QChar separatorOf(CsvForm form)
{
    // The spreadsheet form keeps the decimal comma in its numbers, so its fields are split by a
    // semicolon instead.
    return form == CsvForm::Spreadsheet ? u';' : u',';
}

// A ratio to the decimals a spreadsheet needs; a text that is no number as it stands.
QString exportedRatio(const QString& text)
{
    const auto value = parseDecimal(text);
    // A text that fails to parse, or parses to NaN or infinity, is passed on unchanged; any other
    // value is rounded to four decimals.
    if (!value || !std::isfinite(*value))
        return text;
    return formatRounded(*value, kExportedRatioDecimals);
}

} // namespace

QString csvField(const CsvCell& cell, CsvForm form)
{
    // The cell is defused before it is quoted, so the quoting sees the final text with its
    // separator.
    return quotedCsvField(defusedCell(cell.text, cell.number), separatorOf(form));
}

CsvTable::CsvTable(CsvForm form) : m_form(form)
{
    // The UTF-8 byte order mark is written once, before any record.
    if (m_form == CsvForm::Spreadsheet)
        m_bytes = "\xEF\xBB\xBF";
}

void CsvTable::addTexts(const QStringList& texts, bool numbersAsNumbers)
{
    QList<CsvCell> cells;
    cells.reserve(texts.size());
    for (const QString& text : texts)
        cells.append(CsvCell{text, numbersAsNumbers});
    addRecord(cells);
}

void CsvTable::addRecord(const QList<CsvCell>& cells)
{
    QStringList fields;
    fields.reserve(cells.size());
    for (const CsvCell& cell : cells)
        fields.append(csvField(cell, m_form));
    // Each record is joined as text and then encoded to UTF-8 in one step.
    m_bytes += fields.join(separatorOf(m_form)).toUtf8();
    m_bytes += "\r\n";
}

QStringList resultCsvColumns(CsvHeadings headings)
{
    if (headings == CsvHeadings::Russian)
        return kResultExportHeadings;
    // Field names in the same column order as the record that resultsCsv writes.
    return {QStringLiteral("file"),           QStringLiteral("state"),
            QStringLiteral("name"),           QStringLiteral("group"),
            QStringLiteral("test"),           QStringLiteral("answered"),
            QStringLiteral("questions"),      QStringLiteral("points"),
            QStringLiteral("max_points"),     QStringLiteral("time_spent"),
            QStringLiteral("time_limit"),     QStringLiteral("written_at"),
            QStringLiteral("answered_ratio"), QStringLiteral("time_ratio")};
}

QByteArray resultsCsv(const QList<ResultRow>& rows, CsvForm form, CsvHeadings headings)
{
    CsvTable table(form);
    table.addTexts(resultCsvColumns(headings));
    for (const ResultRow& row : rows) {
        // Counts and ratios are number cells; names, times and dates stay text even when they look
        // numeric.
        table.addRecord({{row.fileName},
                         {row.stateText()},
                         {row.userName},
                         {row.group},
                         {row.testTitle},
                         CsvCell::numberCell(row.answered),
                         CsvCell::numberCell(row.questions),
                         CsvCell::numberCell(row.points),
                         CsvCell::numberCell(row.maxPoints),
                         {row.timeSpent},
                         {row.timeLimit},
                         {row.writtenAt},
                         CsvCell::numberCell(exportedRatio(row.answeredRatio)),
                         CsvCell::numberCell(exportedRatio(row.timeRatio))});
    }
    return table.bytes();
}

QByteArray tablesCsv(const QList<TextTable>& tables, CsvForm form)
{
    CsvTable out(form);
    bool first = true;
    for (const TextTable& table : tables) {
        // With no cells the record is only CR LF, which gives the empty line between two tables.
        if (!first)
            out.addRecord({});
        first = false;
        // Header rows stay text, while the data rows that follow write their numeric texts as
        // numbers.
        out.addTexts(table.columns);
        for (const QStringList& row : table.rows)
            out.addTexts(row, true);
    }
    return out.bytes();
}

} // namespace examora::stats
