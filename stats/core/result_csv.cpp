#include "result_csv.h"

#include <algorithm>

namespace examora::stats {
namespace {

void appendRecord(QByteArray& out, const QStringList& fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& field : fields)
        quoted.append(csvField(field));
    out += quoted.join(u',').toUtf8();
    out += "\r\n";
}

} // namespace

QStringList resultCsvColumns()
{
    return {QStringLiteral("file"),           QStringLiteral("state"),
            QStringLiteral("name"),           QStringLiteral("group"),
            QStringLiteral("test"),           QStringLiteral("answered"),
            QStringLiteral("questions"),      QStringLiteral("points"),
            QStringLiteral("max_points"),     QStringLiteral("time_spent"),
            QStringLiteral("time_limit"),     QStringLiteral("written_at"),
            QStringLiteral("answered_ratio"), QStringLiteral("time_ratio")};
}

QString csvField(const QString& value)
{
    static const QString special = QStringLiteral(",\"\r\n");
    const bool needsQuotes =
        std::any_of(value.begin(), value.end(), [](QChar c) { return special.contains(c); });
    if (!needsQuotes)
        return value;
    QString quoted = value;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QByteArray resultsCsv(const QList<ResultRow>& rows)
{
    QByteArray out;
    appendRecord(out, resultCsvColumns());
    for (const ResultRow& row : rows) {
        appendRecord(out, {row.fileName, row.stateCell(), row.userName, row.group, row.testTitle,
                           row.answered, row.questions, row.points, row.maxPoints, row.timeSpent,
                           row.timeLimit, row.writtenAt, row.answeredRatio, row.timeRatio});
    }
    return out;
}

QByteArray tablesCsv(const QList<TextTable>& tables)
{
    QByteArray out;
    for (const TextTable& table : tables) {
        if (!out.isEmpty())
            out += "\r\n";
        appendRecord(out, table.columns);
        for (const QStringList& row : table.rows)
            appendRecord(out, row);
    }
    return out;
}

} // namespace examora::stats
