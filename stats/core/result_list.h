#pragma once
// The results list: one loading pass over the ResultsFolder (LoadResultList)
// decodes the first lines of every file, keeps the records that pass the
// filter and turns each into a row. A file that cannot be read, or lacks or
// garbles a line that its row needs, is skipped and reported; it never hides
// the other records.

#include "stats/core/live_time.h"
#include "stats/core/result_filter.h"
#include "stats/core/result_record.h"

#include "common/core/folder_listing.h"
#include "common/core/result.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace examora::stats {

inline const QString kStateCellOpen = QStringLiteral("Open");
inline const QString kStateCellClose = QStringLiteral("Close");
inline const QString kTimeNotControlledCell = QStringLiteral("НЕ КОНТРОЛИРУЕТСЯ");

// Columns of the results list.
enum ResultColumn : int
{
    kColumnState = 0,
    kColumnName = 1,
    kColumnTest = 2,
    kColumnFile = 3,
    kColumnAnsweredRatio = 4,
    kColumnTimeSpent = 5,
    kColumnTimeRatio = 6,
    kColumnScore = 7, // "12,5 / 20"
    kColumnDate = 8,  // the moment of the last write
    kResultColumnCount = 9,
};
// Header texts of the columns.
QStringList resultListHeaders();

// Size and modification time of a file, as a folder listing gives them.
struct FileStamp
{
    qint64 size = -1;
    qint64 modifiedMs = 0;

    bool operator==(const FileStamp&) const = default;
};
inline FileStamp stampOf(const ListedFile& file)
{
    return {file.size, file.modifiedMs};
}

// An attempt as the list shows it: ended, running, or open but unwritten for
// longer than a running tester leaves its file (kResumeQuietSeconds): its tester
// stopped without closing it.
enum class AttemptState
{
    Finished,
    Running,
    Interrupted,
};

struct ResultRow
{
    QString fileName; // without folder
    FileStamp stamp;  // of the file as listed by the pass that read it
    bool open = false;
    bool interrupted = false; // open, and quiet at the moment of the pass
    QString userName;
    QString group;
    QString testTitle;
    QString answered;  // as stored
    QString questions; // as stored
    QString points;    // as stored
    QString maxPoints; // as stored
    QString timeSpent; // column 5: the live estimate for a running attempt, or "НЕ КОНТРОЛИРУЕТСЯ"
    QString timeLimit; // as stored ("НЕТ" when time is not controlled)
    QString writtenAt; // as stored; empty when the line is missing
    QString answeredRatio;
    QString timeRatio;

    bool operator==(const ResultRow&) const = default;
    QString stateCell() const { return open ? kStateCellOpen : kStateCellClose; }
    AttemptState state() const;
    // "завершена", "идёт" or "прервана".
    QString stateText() const;
    // The name, followed by " (group)" when there is a group.
    QString nameCell() const;
    // Points of maximum, "12,5 / 20"; empty when neither is stored.
    QString scoreCell() const;
    QString dateCell() const { return writtenAt; }
    // The text of one column's cell.
    QString cell(int column) const;
    QStringList cells() const;
};

// The row of one decoded record, or why the record makes none.
Result<ResultRow> buildResultRow(const QString& fileName, const ResultRecord& record,
                                 const PassClock& clock);

struct SkippedResultFile
{
    QString fileName;
    QString reason;

    bool operator==(const SkippedResultFile&) const = default;
};

struct ResultListing
{
    QList<ResultRow> rows; // in the folder's listing order
    QList<SkippedResultFile> skipped;

    bool operator==(const ResultListing&) const = default;
};

// The path of a file of the ResultsFolder (a plain prefix).
QString resultFilePath(const QString& resultsFolder, const QString& fileName);
// The pattern that lists every file of the ResultsFolder.
QString resultFilesPattern(const QString& resultsFolder);

// What a pass keeps of one file: what the filter tests and, unless it depends
// on the clock, its row; or why it cannot be listed. Only a row that follows
// the clock keeps its record lines 0..11, to be built again at each pass.
struct ListedResult
{
    ResultFileRead read;
    QString testTitle; // record line 1, for the filter
    QString group;     // record line 4, for the filter
    std::optional<WallMoment> writtenAt;
    bool live = false; // a running timed attempt: its row follows the clock
    std::optional<ResultRow> row;
    QString rowError;
};

// Whether an open attempt's file has been left unwritten for the quiet time at
// `now`: by the moment of its last write (record line 11), or by the file's
// modification time when that line does not read as a moment.
bool quietAt(const ResultRow& row, const PassClock& clock);

// Reads and decodes one listed file of the folder (ending in "/").
ListedResult readListedResult(const QString& folder, const ListedFile& file);

// What one listed file gives a pass at `now`: nothing when the filter leaves it
// out, a skipped file with its reason, or its row.
struct PassRow
{
    enum class Kind
    {
        FilteredOut,
        Skipped,
        Row,
    };
    Kind kind = Kind::FilteredOut;
    QString skipReason;
    const ResultRow* keptRow = nullptr; // the row as read, when the clock plays no part in it
    std::optional<ResultRow> liveRow;   // built at `now` for a running timed attempt
    bool interrupted = false;

    // The row to list, with its interrupted mark.
    ResultRow row() const;
};
PassRow passRowOf(const ListedFile& file, const ListedResult& result, const PreparedFilter& filter,
                  const PassClock& clock);

// Adds the file's row to `listing` when it passes the filter, or the file to
// the skipped ones when it cannot be listed.
void appendListedResult(ResultListing& listing, const ListedFile& file, const ListedResult& result,
                        const PreparedFilter& filter, const PassClock& clock);

// One full pass: every plain file of the folder, whatever its name, is read
// as a result file; only record lines 0..11 are decoded.
ResultListing LoadResultList(const QString& resultsFolder, const ResultFilter& filter,
                             const QDateTime& now);

// The row to show in the detail after a pass: the row of the file shown
// before (compared ignoring case) when it is still listed, else the first
// row; -1 when there is none.
int rowToShow(const QList<ResultRow>& rows, const QString& shownRecordPath);

// "  Всего записей: N", with the number of skipped files when there are any, and the numbers
// of running and interrupted attempts when any is open.
QString recordCountText(const ResultListing& listing);
// Names the skipped files and why; empty when none were skipped.
QString skippedFilesHint(const ResultListing& listing);
// The skipped files, one line each with why, under `heading`; empty when there are none.
QString skippedFilesText(const QList<SkippedResultFile>& skipped, const QString& heading);

} // namespace examora::stats
