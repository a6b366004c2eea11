/*
 * Reads one result file and turns the texts of its record lines into seconds, counts and
 * wall-clock moments. decodeResultFile reads the whole file, passes its bytes to the number-list
 * decoder, and folds the decoder's status into the flags of ResultFileRead. The time and moment
 * parsers first try the exact forms through digitsAt, canonicalTimeSeconds and canonicalDate. Only
 * when those refuse a text do they fall back to the general parsers parseLongTime and
 * parseDateTime.
 */
#include "result_record.h"
#include "stats/core/stats_texts.h"

#include "common/core/file_io.h"
#include "common/core/formats.h"
#include "common/core/number_list_file.h"
#include "common/core/strict_int.h"

namespace examora::stats {
namespace {

// Digits at text[from, from + count), or -1.
int digitsAt(QStringView text, qsizetype from, qsizetype count)
{
    // A range that runs past the end gives -1 instead of indexing outside the text.
    if (from + count > text.size())
        return -1;
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        // The callers here read at most four digits, so the value stays below 10000 and cannot
        // overflow.
        value = value * 10 + (c - u'0');
    }
    return value;
}

// "H:mm:ss" or "HH:mm:ss" exactly, the form every writer of the suite uses;
// -1 for anything else (the general parser decides then).
int canonicalTimeSeconds(QStringView text)
{
    // The hour takes what is left before ":mm:ss", so "9:05:07" gives 1 hour digit and "09:05:07"
    // gives 2. The range test short-circuits before any indexing, so texts shorter than 7
    // characters never index out of range.
    const qsizetype hourDigits = text.size() - 6;
    if (hourDigits < 1 || hourDigits > 2 || text[hourDigits] != u':' ||
        text[hourDigits + 3] != u':')
        return -1;
    const int hours = digitsAt(text, 0, hourDigits);
    const int minutes = digitsAt(text, hourDigits + 1, 2);
    const int seconds = digitsAt(text, hourDigits + 4, 2);
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59)
        return -1;
    // For example, "9:05:07" gives (9*60+5)*60+7 = 32707.
    return (hours * 60 + minutes) * 60 + seconds;
}

// "dd.MM.yyyy" exactly; an invalid QDate for anything else.
QDate canonicalDate(QStringView text)
{
    if (text.size() != 10 || text[2] != u'.' || text[5] != u'.')
        return QDate();
    const int day = digitsAt(text, 0, 2);
    const int month = digitsAt(text, 3, 2);
    const int year = digitsAt(text, 6, 4);
    if (day < 0 || month < 0 || year < 0)
        return QDate();
    // An impossible day or month, such as month 13, yields an invalid QDate, which callers test
    // with isValid.
    return QDate(year, month, day);
}

} // namespace

ResultFileRead decodeResultFile(const QString& path, int maxLines)
{
    // The decoder runs only on bytes that were actually read; a failed read becomes Unreadable
    // with the reader's error.
    const FileContent content = readWholeFile(path, FileKind::ResultFile);
    NumberListFile file;
    if (content.ok) {
        file = decodeNumberListContent(content.bytes, path, maxLines);
    } else {
        file.status = NumberListStatus::Unreadable;
        file.error = content.error;
    }
    ResultFileRead result;
    result.ok = file.ok();
    // Only a successful read of zero bytes counts as being created; an unreadable file never does.
    result.beingCreated = content.ok && content.bytes.isEmpty();
    result.unreadable = file.status == NumberListStatus::Unreadable;
    // A bad key line is reported with this program's own reason text instead of the decoder's
    // error.
    if (file.status == NumberListStatus::BadKey)
        result.error = kBadFirstLineReason;
    else
        result.error = file.error;
    // The lines are taken over whatever the status, also when ok is false.
    result.record.lines = std::move(file.lines);
    return result;
}

std::optional<qint64> timeTextSeconds(QStringView text)
{
    const int canonical = canonicalTimeSeconds(text);
    if (canonical >= 0)
        return canonical;
    const auto time = parseLongTime(text);
    if (!time)
        return std::nullopt;
    // Milliseconds are dropped, so a time is counted in whole seconds.
    return time->msecsSinceStartOfDay() / 1000;
}

std::optional<double> countValue(QStringView text)
{
    // A whole number is tried first, so "12" comes from parseStrictInt and only other texts reach
    // parseDecimal.
    if (const auto whole = parseStrictInt(text))
        return *whole;
    return parseDecimal(text);
}

WallMoment wallMomentOf(const QDateTime& dateTime)
{
    // The time zone is dropped, so moments compare as written on the wall clock.
    return {dateTime.date(), dateTime.time().msecsSinceStartOfDay() / 1000};
}

std::optional<WallMoment> parseWallMoment(QStringView text)
{
    // The canonical "dd.MM.yyyy H:mm:ss" quickly; any other form through the general parser.
    const qsizetype blank = text.indexOf(u' ');
    // A blank at index 10 leaves exactly ten characters for "dd.MM.yyyy" before it.
    if (blank == 10) {
        const QDate date = canonicalDate(text.first(blank));
        const int seconds = canonicalTimeSeconds(text.sliced(blank + 1));
        if (date.isValid() && seconds >= 0)
            return WallMoment{date, seconds};
    }
    // This path is also reached when the date looks canonical but the time after it is out of
    // range.
    const auto dateTime = parseDateTime(text);
    if (!dateTime)
        return std::nullopt;
    return wallMomentOf(*dateTime);
}

} // namespace examora::stats
