#pragma once
// The result file of an attempt: created when the attempt starts, replaced
// whole after every answer and once more, closed, at the end. Line 0 is the
// key; every other line keeps at most 63 characters, encoded:
//  1 test file path, 2 title, 3 "ОТКРЫТ"/"ЗАКРЫТ", 4 user name, 5 group,
//  6 answered, 7 positions, 8 score, 9 maximum, 10 time spent or "НЕТ",
//  11 time limit or "НЕТ", 12 date and time of the write, 13 positions again,
//  then five lines per position: id, question text, points, maximum, time.

#include "tester/core/test_run.h"

#include "common/core/result.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace examora::tester {

inline const QString kResultOpen = QStringLiteral("ОТКРЫТ");
inline const QString kResultClosed = QStringLiteral("ЗАКРЫТ");
inline const QString kResultUntimed = QStringLiteral("НЕТ");

// Everything one write stores, taken from the attempt.
struct ResultFileState
{
    QString testFilePath;
    QString title;
    bool closed = false;
    QString userName;
    QString group;
    int answered = 0;
    int positions = 0;
    double score = 0;
    double maxScore = 0;
    bool timed = false;
    qint64 spentSeconds = 0;
    qint64 limitSeconds = 0;
    QList<ResultsRow> rows;

    bool operator==(const ResultFileState&) const = default;
};

// A text as the file can hold it: a character that Windows-1251 lacks (a
// test folder's name may hold one) becomes "?", so the file is still written.
QString storableResultText(const QString& text);
// A text as a result file line holds it: storable and cut to 63 characters.
QString storedResultText(const QString& text);

// The text lines of the file (without the key line), uncut, each storable.
QStringList resultFileLines(const ResultFileState& state, const QDateTime& now);

// The first free name "<key file base>.000", ".001", ... in the results folder,
// found from one listing of the user's files, then created empty and
// exclusively so that no other tester takes it. A name taken in any way (a
// file, a folder, a link, dangling or not, never followed) moves on to the
// next. When the folder cannot be written the first free name is returned all
// the same (the writes then fail silently).
QString ChooseResultFileName(const QString& resultsFolder, const QString& keyFileName);

// Replaces the file atomically with a fresh key, or says why it could not be
// written (the attempt goes on; the reason goes with the "not saved" box).
Result<void> WriteResultFile(const QString& resultFilePath, const ResultFileState& state,
                             const QDateTime& now);

// A result file read back: what its last write stored, and when.
struct StoredResult
{
    ResultFileState state;
    QDateTime writtenAt;
};

// The text lines of a result file (without the key line) read back; nothing
// when a line of its layout is missing or malformed.
std::optional<StoredResult> parseResultFileLines(const QStringList& lines);
std::optional<StoredResult> readResultFile(const QString& resultFilePath);

// The key file name without its extension ("00012345.KEY" -> "00012345").
QString keyFileBaseName(const QString& keyFileName);

} // namespace examora::tester
