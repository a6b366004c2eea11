#pragma once
// The results list as CSV (RFC 4180): UTF-8, a header row, CR LF after
// every record, and fields with commas, quotes or line breaks in quotes.

#include "stats/core/result_list.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace examora::stats {

// The header row's field names, in column order.
QStringList resultCsvColumns();

// One field as it stands in the file.
QString csvField(const QString& value);

QByteArray resultsCsv(const QList<ResultRow>& rows);

// A table of texts with its column names.
struct TextTable
{
    QStringList columns;
    QList<QStringList> rows;
};

// The tables one after another, each with its header row, an empty line between two.
QByteArray tablesCsv(const QList<TextTable>& tables);

} // namespace examora::stats
