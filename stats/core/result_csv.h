#pragma once
// The results list as CSV, in two forms:
// - standard (RFC 4180): UTF-8, "," between fields, fields with commas,
//   quotes or line breaks in quotes;
// - spreadsheet: what Russian spreadsheet programs open by double click:
//   a UTF-8 byte order mark, ";" between fields, numbers with the decimal
//   comma as stored.
// In both, text cells that a spreadsheet would take for a formula are led by
// an apostrophe (defusedCell), and both end every record with CR LF.

#include "common/core/csv.h"
#include "stats/core/result_list.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace examora::stats {

enum class CsvForm
{
    Standard,
    Spreadsheet
};

// One cell. A cell marked as a number that does not read as one ("-12,5",
// "7") is written as text.
struct CsvCell
{
    QString text;
    bool number = false;

    static CsvCell numberCell(const QString& text) { return {text, true}; }
};

// A table written record by record; the spreadsheet form starts with the byte order mark.
class CsvTable
{
public:
    explicit CsvTable(CsvForm form);
    // A record of texts, such as the header row; with `numbersAsNumbers` every text that
    // reads as a number is written as one.
    void addTexts(const QStringList& texts, bool numbersAsNumbers = false);
    void addRecord(const QList<CsvCell>& cells);
    const QByteArray& bytes() const { return m_bytes; }

private:
    CsvForm m_form;
    QByteArray m_bytes;
};

// One field as it stands in a file of that form.
QString csvField(const CsvCell& cell, CsvForm form);
using examora::csvField; // a plain text in the standard form

// What heads the columns: field names for programs (examora-cli), or Russian
// headings for people (the window's exports).
enum class CsvHeadings
{
    FieldNames,
    Russian
};

// The header row, in column order.
QStringList resultCsvColumns(CsvHeadings headings = CsvHeadings::FieldNames);

// The rows as the list shows them: the state as a word ("завершена", "идёт",
// "прервана"), the ratios to four decimals, the other values as stored.
QByteArray resultsCsv(const QList<ResultRow>& rows, CsvForm form = CsvForm::Standard,
                      CsvHeadings headings = CsvHeadings::FieldNames);

// A table of texts with its column names.
struct TextTable
{
    QStringList columns;
    QList<QStringList> rows;
};

// The tables one after another, each with its header row, an empty line between two;
// cells that read as numbers are numbers.
QByteArray tablesCsv(const QList<TextTable>& tables, CsvForm form = CsvForm::Standard);

} // namespace examora::stats
