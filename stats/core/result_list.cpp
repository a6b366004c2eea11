/*
 * Turns result files into the rows of the results list. readListedResult decodes a file's list
 * lines and, for any record that is not a running timed attempt, builds the row once and drops the
 * lines. passRowOf then applies the filter and, for live attempts, rebuilds the row against the
 * pass clock; open attempts that have been quiet long enough are marked interrupted.
 * LoadResultList does a full pass with these two steps, and the catalogue reuses them. RowBuilder
 * keeps the reason of the step that failed last, and skipped files carry it into the count and
 * hint texts.
 */
#include "result_list.h"

#include "stats/core/live_time.h"
#include "stats/core/stats_texts.h"

#include "common/core/attempt_timing.h"
#include "common/core/folder_listing.h"
#include "common/core/formats.h"

#include <cmath>

namespace examora::stats {
namespace {

// Names a line in failure reasons; any other line is given by its number.
QString fieldName(int line)
{
    switch (line) {
    case kLineTestTitle:
        return kTestTitleField;
    case kLineState:
        return kStateField;
    case kLineUserName:
        return kUserNameField;
    case kLineGroup:
        return kGroupField;
    case kLineAnswered:
        return kAnsweredField;
    case kLineQuestions:
        return kQuestionsField;
    case kLineTimeSpent:
        return kTimeSpentField;
    case kLineTimeLimit:
        return kTimeLimitField;
    }
    return QString::number(line);
}

// Builds the row step by step; the first failure leaves its reason.
class RowBuilder
{
public:
    explicit RowBuilder(const ResultRecord& record) : m_record(record) {}

    std::optional<QString> line(int line)
    {
        if (!m_record.has(line))
            return fail(kMissingLine.arg(fieldName(line)));
        return m_record.lines[line];
    }

    std::optional<double> number(int line)
    {
        const auto text = this->line(line);
        if (!text)
            return std::nullopt;
        // countValue decides what counts as a number here, and a text it rejects skips the row
        // with the text and the field named.
        const auto value = countValue(*text);
        if (!value)
            return fail(kNotANumber.arg(*text, fieldName(line)));
        return value;
    }

    std::optional<qint64> seconds(int line, const QString& text)
    {
        const auto value = timeTextSeconds(text);
        if (!value)
            return fail(kNotATime.arg(text, fieldName(line)));
        return value;
    }

    std::optional<QString> ratio(double numerator, double denominator, int denominatorLine)
    {
        // A zero denominator is a failure of the row and not a zero ratio: 3 answered of 0
        // questions skips the file with a reason naming the questions line.
        if (denominator == 0)
            return fail(kZeroLine.arg(fieldName(denominatorLine)));
        const double quotient = numerator / denominator;
        // A huge numerator over a tiny denominator can overflow to infinity, which is also
        // refused.
        if (!std::isfinite(quotient))
            return fail(kInfiniteQuotient.arg(fieldName(denominatorLine)));
        // Three answered of four questions gives the quotient 0.75, formatted by formatGeneral.
        return formatGeneral(quotient);
    }

    // Why the last step failed.
    Failure failure() const { return Failure{m_reason}; }

private:
    // Returns nullopt_t so that each step can return fail(...) into an optional of any type; each
    // call overwrites the reason.
    std::nullopt_t fail(const QString& reason)
    {
        m_reason = reason;
        return std::nullopt;
    }

    // Only a reference is held, so the builder must not outlive the record it was given.
    const ResultRecord& m_record;
    QString m_reason;
};

} // namespace

QStringList resultListHeaders()
{
    return kResultListHeadings;
}

QString ResultRow::nameCell() const
{
    if (group.isEmpty())
        return userName;
    return userName + QStringLiteral(" (") + group + u')';
}

QString ResultRow::scoreCell() const
{
    // Empty only when both are empty; points "5" with no maximum gives "5 / ".
    if (points.isEmpty() && maxPoints.isEmpty())
        return QString();
    return points + QStringLiteral(" / ") + maxPoints;
}

AttemptState ResultRow::state() const
{
    // A closed attempt is finished whatever its interrupted flag says.
    if (!open)
        return AttemptState::Finished;
    return interrupted ? AttemptState::Interrupted : AttemptState::Running;
}

QString ResultRow::stateText() const
{
    switch (state()) {
    case AttemptState::Finished:
        return kAttemptFinished;
    case AttemptState::Running:
        return kAttemptGoingOn;
    case AttemptState::Interrupted:
        return kAttemptInterrupted;
    }
    return QString();
}

bool quietAt(const ResultRow& row, const PassClock& clock)
{
    // With a readable write moment, the quiet time runs in wall-clock seconds from it to the
    // pass's wall moment: written at 86 390 seconds into a day and now at 20 seconds into the next
    // day gives 86 400 + 20 − 86 390 = 30. Without one, now and the file's modification time are
    // compared in milliseconds.
    if (const auto written = parseWallMoment(row.writtenAt)) {
        const WallMoment& at = clock.wall;
        const qint64 seconds =
            (written->date.daysTo(at.date)) * 86400 + at.seconds - written->seconds;
        return seconds >= kResumeQuietSeconds;
    }
    return clock.now.toMSecsSinceEpoch() - row.stamp.modifiedMs >=
           kResumeQuietSeconds * qint64(1000);
}

QString ResultRow::cell(int column) const
{
    switch (column) {
    case kColumnState:
        return stateCell();
    case kColumnName:
        return nameCell();
    case kColumnTest:
        return testTitle;
    case kColumnFile:
        return fileName;
    case kColumnAnsweredRatio:
        return answeredRatio;
    case kColumnTimeSpent:
        return timeSpent;
    case kColumnTimeRatio:
        return timeRatio;
    case kColumnScore:
        return scoreCell();
    case kColumnDate:
        return dateCell();
    }
    return QString();
}

QStringList ResultRow::cells() const
{
    QStringList texts;
    texts.reserve(kResultColumnCount);
    // The cells come in column index order from 0 up to kResultColumnCount − 1.
    for (int column = 0; column < kResultColumnCount; ++column)
        texts.append(cell(column));
    return texts;
}

Result<ResultRow> buildResultRow(const QString& fileName, const ResultRecord& record,
                                 const PassClock& clock)
{
    RowBuilder build(record);
    ResultRow row;
    row.fileName = fileName;
    // All four lines are fetched before the check, so the reason kept is that of the last missing
    // one among them.
    const auto title = build.line(kLineTestTitle);
    const auto state = build.line(kLineState);
    const auto userName = build.line(kLineUserName);
    const auto group = build.line(kLineGroup);
    if (!title || !state || !userName || !group)
        return build.failure();
    row.testTitle = *title;
    // Any state text other than the open state counts as closed.
    row.open = *state == kStateOpen;
    row.userName = *userName;
    row.group = *group;

    const auto answered = build.number(kLineAnswered);
    if (!answered)
        return build.failure();
    const auto questions = build.number(kLineQuestions);
    if (!questions)
        return build.failure();
    const auto answeredRatio = build.ratio(*answered, *questions, kLineQuestions);
    if (!answeredRatio)
        return build.failure();
    row.answered = record.lines[kLineAnswered];
    row.questions = record.lines[kLineQuestions];
    row.answeredRatio = *answeredRatio;
    // Points, maximum points and the write moment are read without the builder, so their absence
    // does not skip the row.
    row.points = record.line(kLinePoints);
    row.maxPoints = record.line(kLineMaxPoints);
    row.writtenAt = record.line(kLineWrittenAt);

    const auto spent = build.line(kLineTimeSpent);
    if (!spent)
        return build.failure();
    // An attempt without time control has a time ratio of "0" and keeps its limit line as stored.
    if (*spent == kTimeNotControlled) {
        row.timeSpent = kTimeNotControlledCell;
        row.timeLimit = record.line(kLineTimeLimit);
        row.timeRatio = QStringLiteral("0");
        return row;
    }
    const auto limit = build.line(kLineTimeLimit);
    if (!limit)
        return build.failure();
    row.timeLimit = *limit;
    // For an open attempt, both the shown time and the time ratio use the live estimate at the
    // pass clock; a closed one keeps the stored text.
    row.timeSpent = row.open ? LiveTimeEstimate(*spent, *limit, row.writtenAt, clock) : *spent;
    // The seconds are parsed from the shown time, so an estimate that fails to parse is reported
    // under the time-spent field.
    const auto spentSeconds = build.seconds(kLineTimeSpent, row.timeSpent);
    if (!spentSeconds)
        return build.failure();
    const auto limitSeconds = build.seconds(kLineTimeLimit, *limit);
    if (!limitSeconds)
        return build.failure();
    const auto timeRatio = build.ratio(*spentSeconds, *limitSeconds, kLineTimeLimit);
    if (!timeRatio)
        return build.failure();
    row.timeRatio = *timeRatio;
    return row;
}

QString resultFilePath(const QString& resultsFolder, const QString& fileName)
{
    // The folder is a plain prefix: a name runs into it when it lacks a final separator,
    // so the listed file lies in the folder part of "prefix*.*".
    return folderOf(resultFilesPattern(resultsFolder)) + fileName;
}

QString resultFilesPattern(const QString& resultsFolder)
{
    return resultsFolder + QStringLiteral("*.*");
}

ListedResult readListedResult(const QString& folder, const ListedFile& file)
{
    ListedResult result;
    // Only the lines that a list row needs are decoded.
    result.read = decodeResultFile(folder + file.name, kLinesOfListRow);
    if (!result.read.ok)
        return result;
    ResultRecord& record = result.read.record;
    result.testTitle = record.line(kLineTestTitle);
    result.group = record.line(kLineGroup);
    result.writtenAt = parseWallMoment(record.line(kLineWrittenAt));
    // Only running timed attempts stay live and keep their lines, because their row depends on the
    // clock of each pass.
    result.live = record.line(kLineState) == kStateOpen && record.has(kLineTimeSpent) &&
                  record.lines[kLineTimeSpent] != kTimeNotControlled;
    if (!result.live) {
        // The clock plays no part in this row.
        Result<ResultRow> row = buildResultRow(file.name, record, QDateTime());
        if (row) {
            result.row = std::move(*row);
            // The row carries the file's size and time, which a later deletion compares against
            // the file on disk.
            result.row->stamp = stampOf(file);
        } else {
            result.rowError = row.reason();
        }
        // A catalogue keeps this for every file of the folder: the lines are not needed again.
        record = ResultRecord();
    }
    return result;
}

ResultRow PassRow::row() const
{
    // A Row pass holds either a live row or a pointer to the kept row, and copying it lets this
    // pass's interrupted flag leave the kept row untouched.
    ResultRow listed = liveRow ? *liveRow : *keptRow;
    listed.interrupted = interrupted;
    return listed;
}

PassRow passRowOf(const ListedFile& file, const ListedResult& result, const PreparedFilter& filter,
                  const PassClock& clock)
{
    PassRow pass;
    if (!result.read.ok) {
        // A file still being created, and any record the filter rejects below, return without
        // being marked skipped.
        if (!result.read.beingCreated) {
            pass.kind = PassRow::Kind::Skipped;
            pass.skipReason = result.read.error;
        }
        return pass;
    }
    if (!filter.passes(result.testTitle, result.group, result.writtenAt))
        return pass;
    if (!result.live) {
        if (!result.row) {
            pass.kind = PassRow::Kind::Skipped;
            pass.skipReason = result.rowError;
            return pass;
        }
        pass.kind = PassRow::Kind::Row;
        pass.keptRow = &*result.row;
        // A kept row was built without a clock, yet its interrupted flag still comes from this
        // pass's clock through quietAt.
        pass.interrupted = result.row->open && quietAt(*result.row, clock);
        return pass;
    }
    // A live record is rebuilt on every pass from the lines it kept.
    Result<ResultRow> live = buildResultRow(file.name, result.read.record, clock);
    if (!live) {
        pass.kind = PassRow::Kind::Skipped;
        pass.skipReason = live.reason();
        return pass;
    }
    pass.kind = PassRow::Kind::Row;
    pass.liveRow = std::move(*live);
    pass.liveRow->stamp = stampOf(file);
    pass.interrupted = quietAt(*pass.liveRow, clock);
    return pass;
}

void appendListedResult(ResultListing& listing, const ListedFile& file, const ListedResult& result,
                        const PreparedFilter& filter, const PassClock& clock)
{
    const PassRow pass = passRowOf(file, result, filter, clock);
    if (pass.kind == PassRow::Kind::Skipped)
        listing.skipped.append({file.name, pass.skipReason});
    else if (pass.kind == PassRow::Kind::Row)
        listing.rows.append(pass.row());
}

ResultListing LoadResultList(const QString& resultsFolder, const ResultFilter& filter,
                             const QDateTime& now)
{
    ResultListing listing;
    const QString pattern = resultFilesPattern(resultsFolder);
    const QString folder = folderOf(pattern);
    const PreparedFilter prepared(filter, now);
    const PassClock clock(now);
    for (const ListedFile& file : listMatchingFilesWithTimes(pattern))
        appendListedResult(listing, file, readListedResult(folder, file), prepared, clock);
    return listing;
}

int rowToShow(const QList<ResultRow>& rows, const QString& shownRecordPath)
{
    // -1 only for an empty list; an empty path or a name that is not found gives the first row.
    if (rows.isEmpty())
        return -1;
    const QString shownName = fileNameOf(shownRecordPath);
    if (!shownName.isEmpty()) {
        for (int i = 0; i < rows.size(); ++i) {
            // File names are matched ignoring case.
            if (rows[i].fileName.compare(shownName, Qt::CaseInsensitive) == 0)
                return i;
        }
    }
    return 0;
}

QString recordCountText(const ResultListing& listing)
{
    QString text = kRecordCountPrefix + QString::number(listing.rows.size());
    if (!listing.skipped.isEmpty())
        text += kSkippedCountPrefix + QString::number(listing.skipped.size());
    int running = 0;
    int interrupted = 0;
    for (const ResultRow& row : listing.rows) {
        // Each comparison adds 1 when true and 0 when false.
        running += row.state() == AttemptState::Running;
        interrupted += row.state() == AttemptState::Interrupted;
    }
    // The running and interrupted counts are added only when at least one of them is nonzero.
    if (running + interrupted > 0)
        text += kRunningCountPrefix + QString::number(running) + kInterruptedCountPrefix +
                QString::number(interrupted);
    return text;
}

QString skippedFilesHint(const ResultListing& listing)
{
    return skippedFilesText(listing.skipped, kSkippedFilesHeading);
}

QString skippedFilesText(const QList<SkippedResultFile>& skipped, const QString& heading)
{
    // With nothing skipped the text is empty, rather than a heading standing alone.
    if (skipped.isEmpty())
        return QString();
    QStringList lines{heading};
    for (const SkippedResultFile& file : skipped)
        lines.append(file.fileName + QStringLiteral(": ") + file.reason);
    return lines.join(u'\n');
}

} // namespace examora::stats
