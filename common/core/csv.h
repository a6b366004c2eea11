#pragma once
// CSV (RFC 4180) as the command-line tools write and read it: UTF-8, CR LF
// after every record, fields with commas, quotes or line breaks in quotes.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace examora {

// One field as it stands in the file: in quotes (inner quotes doubled) when it
// holds the separator, a quote or a line break.
QString csvField(const QString& value, QChar separator = u',');

// Appends one record (its fields quoted where needed, then CR LF) in UTF-8.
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
