/*
 * Writes and reads an attempt's result file as a list of text lines stored through the number list
 * file format. resultFileLines lays out the 13 header lines and five lines per position;
 * parseResultFileLines checks that layout and reads it back. WriteResultFile and readResultFile
 * put the lines on disk and take them off. ChooseResultFileName claims a new file by counting up
 * numbered extensions after the key file's base name and creating the file exclusively.
 */
#include "result_file.h"

#include "common/core/cp1251.h"
#include "common/core/file_io.h"
#include "common/core/folder_listing.h"
#include "common/core/formats.h"
#include "common/core/number_list_codec.h"
#include "common/core/number_list_file.h"
#include "common/core/strict_int.h"

#include <QFile>
#include <QSet>

#include <filesystem>

namespace examora::tester {

QString storableResultText(const QString& text)
{
    // When the whole text can be encoded, it comes back unchanged with no per-character pass.
    if (isCp1251Encodable(text))
        return text;
    QString storable = text;
    for (QChar& ch : storable) {
        if (!isCp1251Encodable(QStringView(&ch, 1)))
            ch = u'?';
    }
    return storable;
}

QString storedResultText(const QString& text)
{
    // The cut comes first. Replacing a character with "?" keeps the length, so the result is still
    // at most kMaxStoredLineLength characters.
    return storableResultText(text.left(kMaxStoredLineLength));
}

QStringList resultFileLines(const ResultFileState& state, const QDateTime& now)
{
    // The count is written twice, on the 7th and the 13th text lines; parsing rejects a file where
    // the two differ.
    const QString positions = QString::number(state.positions);
    QStringList lines = {
        state.testFilePath,
        state.title,
        state.closed ? kResultClosed : kResultOpen,
        state.userName,
        state.group,
        QString::number(state.answered),
        positions,
        formatScore(state.score),
        formatScore(state.maxScore),
        state.timed ? formatSeconds(state.spentSeconds) : kResultUntimed,
        state.timed ? formatSeconds(state.limitSeconds) : kResultUntimed,
        formatDateTime(now),
        positions,
    };
    // Rows follow the header in order, five lines each: id, question text, points, maximum, time.
    for (const ResultsRow& row : state.rows)
        lines << row.variantId << row.questionText << row.points << row.maxPoints << row.timeTaken;
    // Only the characters are made storable here; nothing is cut to length.
    for (QString& line : lines)
        line = storableResultText(line);
    return lines;
}

std::optional<StoredResult> parseResultFileLines(const QStringList& lines)
{
    constexpr int kHeaderLines = 13;
    constexpr int kLinesPerPosition = 5;
    if (lines.size() < kHeaderLines)
        return std::nullopt;
    StoredResult stored;
    ResultFileState& state = stored.state;
    state.testFilePath = lines[0];
    state.title = lines[1];
    // Any status other than the open marker reads as closed.
    state.closed = lines[2] != kResultOpen;
    state.userName = lines[3];
    state.group = lines[4];
    const auto answered = parseStrictInt(lines[5]);
    const auto positions = parseStrictInt(lines[6]);
    const auto score = parseDecimal(lines[7]);
    const auto maxScore = parseDecimal(lines[8]);
    const auto writtenAt = parseDateTime(lines[11]);
    // lines[12] is compared with lines[6] as text, not as numbers. The size check needs 13 + 5 ×
    // positions lines; for 2 positions that is 23, and any lines beyond are ignored. The qsizetype
    // cast keeps a large count from overflowing int.
    if (!answered || !positions || *positions < 0 || !score || !maxScore || !writtenAt ||
        lines[12] != lines[6] ||
        lines.size() < kHeaderLines + qsizetype(*positions) * kLinesPerPosition)
        return std::nullopt;
    state.answered = *answered;
    state.positions = *positions;
    state.score = *score;
    state.maxScore = *maxScore;
    stored.writtenAt = *writtenAt;
    // Timing is decided by the 10th text line alone; the limit line is checked only through
    // parseSeconds.
    state.timed = lines[9] != kResultUntimed;
    if (state.timed) {
        // Both are times of day: a file written by the tester holds less than 24 hours.
        const auto spent = parseSeconds(lines[9]);
        const auto limit = parseSeconds(lines[10]);
        constexpr qint64 kDay = 24 * 3600;
        // Values of 86400 seconds or more are rejected, since a time of day cannot hold them.
        if (!spent || !limit || *spent >= kDay || *limit >= kDay)
            return std::nullopt;
        state.spentSeconds = *spent;
        state.limitSeconds = *limit;
    }
    for (int q = 0; q < *positions; ++q) {
        const int first = kHeaderLines + q * kLinesPerPosition;
        state.rows.append(ResultsRow{lines[first], lines[first + 1], lines[first + 2],
                                     lines[first + 3], lines[first + 4]});
    }
    return stored;
}

std::optional<StoredResult> readResultFile(const QString& resultFilePath)
{
    const NumberListFile file = readNumberListFile(resultFilePath, FileKind::ResultFile);
    if (!file.ok())
        return std::nullopt;
    return parseResultFileLines(file.lines);
}

QString keyFileBaseName(const QString& keyFileName)
{
    const qsizetype dot = keyFileName.lastIndexOf(u'.');
    // The last dot splits the name: "a.b.KEY" gives "a.b", and a name without a dot comes back
    // whole.
    return dot < 0 ? keyFileName : keyFileName.left(dot);
}

namespace {

// Something is there under this name: a file, a folder, a link (dangling or
// not: the link itself counts, it is never followed).
bool nameTaken(const QString& path)
{
    std::error_code code;
    const std::filesystem::file_status status =
        std::filesystem::symlink_status(QFile::encodeName(path).toStdString(), code);
    // When the status cannot be read, status_known is false, so the name counts as free.
    return std::filesystem::status_known(status) &&
           status.type() != std::filesystem::file_type::not_found;
}

// ".000", ".001", ... ".999", ".1000", ... without the dot.
QString counterExtension(int counter)
{
    // Padded to three digits: 7 gives "007" and 1000 gives "1000".
    return QStringLiteral("%1").arg(counter, 3, 10, QLatin1Char('0'));
}

} // namespace

QString ChooseResultFileName(const QString& resultsFolder, const QString& keyFileName)
{
    const QString base = keyFileBaseName(keyFileName) + u'.';
    // One listing of the user's files tells the counters taken already.
    QSet<int> taken;
    for (const QString& name : listMatchingFiles(resultsFolder + base + u'*')) {
        const QString extension = name.mid(base.size());
        const std::optional<int> counter = parseStrictInt(extension);
        // Only an extension that is the padded form of its own number counts, so "7" and "0007" do
        // not take counter 7, and negative numbers never count.
        if (counter && *counter >= 0 && counterExtension(*counter) == extension)
            taken.insert(*counter);
    }
    // Counters seen in the listing are skipped without touching the disk. Every other counter is
    // tried by creating it, which also catches names taken after the listing.
    for (int counter = 0;; ++counter) {
        if (taken.contains(counter))
            continue;
        const QString path = resultsFolder + base + counterExtension(counter);
        // Exclusive creation never follows a link standing under the name.
        if (createFileExclusively(path))
            return path;
        // Taken in any way (an earlier attempt, another tester this very moment,
        // anything planted there): try the next. A name that is free but cannot
        // be created means the folder cannot be written.
        if (!nameTaken(path))
            return path;
    }
}

Result<void> WriteResultFile(const QString& resultFilePath, const ResultFileState& state,
                             const QDateTime& now)
{
    return writeNumberListFile(resultFilePath, resultFileLines(state, now), true);
}

} // namespace examora::tester
