#pragma once
// A result file as the statistics program reads it: the decoded text lines
// with the key line removed, so that record line i is file line i + 1.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <compare>
#include <optional>

namespace examora::stats {

// Record lines of a result file.
enum ResultLine : int
{
    kLineTestPath = 0, // not read
    kLineTestTitle = 1,
    kLineState = 2,
    kLineUserName = 3,
    kLineGroup = 4,
    kLineAnswered = 5,
    kLineQuestions = 6,
    kLinePoints = 7,
    kLineMaxPoints = 8,
    kLineTimeSpent = 9,
    kLineTimeLimit = 10,
    kLineWrittenAt = 11,
    kLineBlockCount = 12,
    kLineFirstBlock = 13, // VariantId of question 1; each question has 5 lines
};
constexpr int kLinesPerQuestion = 5;
// A row of the results list needs record lines 0..11 and no others.
constexpr int kLinesOfListRow = kLineWrittenAt + 1;

inline const QString kStateOpen = QStringLiteral("ОТКРЫТ");
inline const QString kTimeNotControlled = QStringLiteral("НЕТ");

struct ResultRecord
{
    QStringList lines;

    bool has(int line) const { return line >= 0 && line < lines.size(); }
    // The line, or an empty text when the record is shorter.
    QString line(int line) const { return has(line) ? lines[line] : QString(); }
};

struct ResultFileRead
{
    bool ok = false;
    bool unreadable = false; // the file could not be opened or read; `error` names it
    // The file is empty: a tester has just taken the name and writes it next.
    bool beingCreated = false;
    ResultRecord record;
    QString error; // why the file could not be read or decoded
};

// Reads and decodes a result file. `maxLines` >= 0 decodes only that many
// record lines; the rest of the file is not decoded.
ResultFileRead decodeResultFile(const QString& path, int maxLines = -1);

// Seconds of a time text (H:mm:ss or H:mm, under 24 hours), or nothing.
std::optional<qint64> timeTextSeconds(QStringView text);

// A number of a count line: a whole number, or any decimal number.
std::optional<double> countValue(QStringView text);

// A moment on the wall clock, as result files write it: a date and the
// seconds of that day, compared without time zones.
struct WallMoment
{
    QDate date;
    int seconds = 0;
    auto operator<=>(const WallMoment& other) const
    {
        if (date != other.date)
            return date.toJulianDay() <=> other.date.toJulianDay();
        return seconds <=> other.seconds;
    }
    bool operator==(const WallMoment&) const = default;
};
WallMoment wallMomentOf(const QDateTime& dateTime);
// The moment of a "date time" text (record line 11), or nothing.
std::optional<WallMoment> parseWallMoment(QStringView text);

} // namespace examora::stats
