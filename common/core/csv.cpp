/*
 * Writes and reads comma-separated records. For writing, each field gets an apostrophe before
 * formula-like text and is then quoted where needed; appendCsvRecord joins the fields with commas
 * and adds CR LF. parseCsv reads text back with a character-by-character state machine that tracks
 * quoting and the line each record starts on.
 */
#include "csv.h"

#include <algorithm>

namespace examora {

namespace {

bool isBlank(QChar c)
{
    return c.isSpace() || c.category() == QChar::Other_Format || c == u'\0';
}

} // namespace

bool startsFormula(QStringView text)
{
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    // These are checked before blanks are skipped. Without this check, "\t=1" would still count,
    // but "\t5" would not, because the loop skips the TAB.
    if (first == u'\t' || first == u'\r' || first == u'\n')
        return true;
    for (const QChar c : text) {
        if (isBlank(c))
            continue;
        return c == u'=' || c == u'+' || c == u'-' || c == u'@';
    }
    return false;
}

bool isPlainNumber(QStringView text)
{
    // Accepts an optional minus, digits, then optionally a comma and more digits. "-12,5" and "7"
    // pass; "12,", "-", "1,2,3" and an empty text fail.
    qsizetype i = text.startsWith(u'-') ? 1 : 0;
    const auto digitsFrom = [&text](qsizetype from) {
        qsizetype end = from;
        while (end < text.size() && text[end] >= u'0' && text[end] <= u'9')
            ++end;
        return end - from;
    };
    const qsizetype whole = digitsFrom(i);
    if (whole == 0)
        return false;
    i += whole;
    if (i == text.size())
        return true;
    if (text[i] != u',')
        return false;
    const qsizetype fraction = digitsFrom(i + 1);
    return fraction > 0 && i + 1 + fraction == text.size();
}

QString defusedCell(const QString& text, bool numeric)
{
    // The numeric exception matters because "-12,5" starts with a minus, which startsFormula alone
    // would prefix with an apostrophe.
    if ((numeric && isPlainNumber(text)) || !startsFormula(text))
        return text;
    return u'\'' + text;
}

QString csvField(const QString& value, QChar separator)
{
    return quotedCsvField(defusedCell(value), separator);
}

QString quotedCsvField(const QString& value, QChar separator)
{
    const bool needsQuotes = std::any_of(value.begin(), value.end(), [separator](QChar c) {
        return c == separator || c == u'"' || c == u'\r' || c == u'\n';
    });
    if (!needsQuotes)
        return value;
    QString quoted = value;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

void appendCsvRecord(QByteArray& out, const QStringList& fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& field : fields)
        quoted.append(csvField(field));
    out += quoted.join(u',').toUtf8();
    out += "\r\n";
}

QList<CsvRecord> parseCsv(const QString& text)
{
    QList<CsvRecord> records;
    CsvRecord record;
    QString field;
    bool quoted = false;
    bool fieldStarted = false;
    int line = 1;
    record.line = 1;
    const auto endRecord = [&] {
        record.fields.append(field);
        field.clear();
        // A line holding nothing, or only "" in quotes, leaves one empty field and is dropped.
        const bool blank = record.fields.size() == 1 && record.fields[0].isEmpty();
        if (!blank)
            records.append(record);
        record = CsvRecord();
        // line has already been advanced past the ending break, so it is the line where the next
        // record starts.
        record.line = line;
        fieldStarted = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool lineEnd = c == u'\n' || c == u'\r';
        // The index skips the LF but c stays CR, so CR LF ends one line, not two.
        if (lineEnd && c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i; // CR LF is one line end
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += lineEnd ? QChar(u'\n') : c;
                if (lineEnd)
                    ++line;
            }
            continue;
        }
        if (lineEnd) {
            ++line;
            endRecord();
        } else if (c == u',') {
            record.fields.append(field);
            field.clear();
            fieldStarted = false;
        } else if (c == u'"' && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    // Flushes a last record that has no final line break. An unclosed quote keeps what was read.
    if (!field.isEmpty() || !record.fields.isEmpty())
        endRecord();
    return records;
}

} // namespace examora
