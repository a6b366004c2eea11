#pragma once
// CSV (RFC 4180) as the command-line tools write and read it: UTF-8, CR LF
// after every record, fields with commas, quotes or line breaks in quotes.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace examora {

// Whether a spreadsheet would take the cell for a formula: its first character
// that is not blank (space, TAB, CR, LF, no-break space and every other
// Unicode space or invisible format character) is "=", "+", "-" or "@", or
// it starts with TAB, CR or LF.
bool startsFormula(QStringView text);

// "-12,5", "7": a number as the suite writes it, which a spreadsheet reads as
// that number.
bool isPlainNumber(QStringView text);

// The text of a cell as every CSV of the suite writes it: a text that starts a
// formula is led by an apostrophe, which spreadsheets show as text. With
// `numeric`, a plain number stays as it is ("-12,5" in a column of numbers).
QString defusedCell(const QString& text, bool numeric = false);

// The cell in quotes (inner quotes doubled) when it holds the separator, a
// quote or a line break; nothing else changes.
QString quotedCsvField(const QString& value, QChar separator = u',');

// One text field as it stands in the file: defused, then quoted where needed.
QString csvField(const QString& value, QChar separator = u',');

// Appends one record of text fields (each as csvField gives it, then CR LF) in UTF-8.
void appendCsvRecord(QByteArray& out, const QStringList& fields);

struct CsvRecord
{
    int line = 0; // the line the record starts on, from 1
    QStringList fields;
};

// The records of a CSV text: fields split at commas, quoted fields may hold
// commas, doubled quotes and line breaks; a line end is CR LF, LF or CR.
// Blank lines give no record.
QList<CsvRecord> parseCsv(const QString& text);

} // namespace examora
