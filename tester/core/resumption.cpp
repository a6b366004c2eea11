/*
 * Finds the user's newest open result file for a catalogue row and turns it into a question. It
 * then either closes a declined attempt or rebuilds an accepted one into a TestRun.
 * findResumableAttempt and prepareResumption each read the result file again and hold back one
 * written within kResumeQuietSeconds. prepareResumption also checks ownership and reads the test
 * again before rebuildAttempt reloads the stored positions in order. rebuildAttempt checks each
 * stored points value against the test's answers and totals the score from the test. Every other
 * refusal goes through refusal(), which offers a new attempt when the row has attempts left.
 */
#include "resumption.h"

#include "tester/core/tester_texts.h"

#include "tester/core/accommodated_run.h"

#include "tester/core/question_builder.h"

#include "common/core/folder_listing.h"
#include "common/core/formats.h"

#include <QFileInfo>
#include <QSet>

namespace examora::tester {
namespace {

// A file counts only while it is not closed and resultNamesTest matches its stored test path and
// title to the row's path and title.
bool isOpenAttemptAt(const StoredResult& stored, const CatalogueRow& row)
{
    return !stored.state.closed &&
           resultNamesTest(stored.state.testFilePath, stored.state.title, row.path, row.title);
}

// Orders by last write time, with the file path as a tie-break so the choice does not depend on
// listing order. Any candidate beats an empty best. For equal write times, ".../name.2" wins over
// ".../name.1" by plain string comparison.
bool isNewer(const OpenAttempt& candidate, const std::optional<OpenAttempt>& best)
{
    if (!best)
        return true;
    if (candidate.stored.writtenAt != best->stored.writtenAt)
        return candidate.stored.writtenAt > best->stored.writtenAt;
    return candidate.resultFilePath > best->resultFilePath;
}

// An open attempt whose last write is this recent may still run on another machine.
std::optional<Notice> busyNotice(const StoredResult& stored, const QDateTime& now)
{
    // A write time in the future gives a negative difference, so it is also reported as busy. The
    // notice names writtenAt plus kResumeQuietSeconds as the time the attempt is free.
    if (stored.writtenAt.secsTo(now) >= kResumeQuietSeconds)
        return std::nullopt;
    const QDateTime free = stored.writtenAt.addSecs(kResumeQuietSeconds);
    return Notice{kResumeBusyText.arg(formatLongTime(free.time())), kResumeTitle,
                  NoticeIcon::Information};
}

Notice refusal(const QString& reason, int attemptsLeft)
{
    const QString text = reason + kResumeRefused;
    // With attempts left, the reason becomes a Yes/No question offering a new attempt. Otherwise
    // it is an error box with the reason only.
    if (attemptsLeft > 0)
        return Notice{text + kStartAnewQuestion, kResumeTitle, NoticeIcon::Question, true};
    return Notice{text, kResumeTitle, NoticeIcon::Error};
}

// Sums of the scores of every choice of marked rows (at least one), added in
// row order as the confirmation adds them; nothing when there are too many.
constexpr qsizetype kMostSums = 1 << 16;
// Scores that do not parse are skipped, and no answers give an empty set. For example, scores 1
// and 2 give {1} and then {1, 2, 3}. The set at most doubles per row, and the function gives up
// once it passes 65536 distinct sums.
std::optional<QSet<double>> markedSums(const QList<AnswerRow>& answers)
{
    QSet<double> sums;
    for (const AnswerRow& answer : answers) {
        const std::optional<double> value = parseDecimal(answer.score);
        if (!value)
            continue;
        // next keeps every earlier choice without this row, then adds the row alone and each
        // earlier sum plus this row. Each sum is thus built in row order, which matters for the
        // exact floating-point values.
        QSet<double> next = sums;
        next.insert(0 + *value);
        for (double sum : std::as_const(sums))
            next.insert(sum + *value);
        if (next.size() > kMostSums)
            return std::nullopt;
        sums = std::move(next);
    }
    return sums;
}

// The value of an answered position's points as the question of the test
// gives them: a single choice's points are the score text of one of its
// answers, a multiple choice's the sum of some marked answers. Nothing when
// no answer of the question gives these points.
std::optional<double> pointsFromTest(const QStringList& testText, const QString& testFolder,
                                     const QString& variantId, const QString& points)
{
    // The question is built with an empty view and a callback that answers false to anything it is
    // asked. The build only supplies the answers and the choice kind; a question that is not shown
    // accepts no points.
    const QuestionBuild build = BuildQuestion(testText, variantId, testFolder, QuestionView{},
                                              [](const QString&) { return false; });
    if (!build.shown)
        return std::nullopt;
    const QList<AnswerRow>& answers = build.view.answers;
    if (!build.view.multipleChoice) {
        for (const AnswerRow& answer : answers) {
            // The match is exact on text, so stored "1.0" does not match a test score written "1".
            if (answer.score == points)
                return parseDecimal(answer.score);
        }
        return std::nullopt;
    }
    const std::optional<double> value = parseDecimal(points);
    if (!value)
        return std::nullopt;
    if (const std::optional<QSet<double>> sums = markedSums(answers)) {
        for (double sum : *sums) {
            // Sums are matched through the formatGeneral text, not the parsed value, so stored
            // points written in another format are not found.
            if (formatGeneral(sum) == points)
                return sum;
        }
        return std::nullopt;
    }
    // Too many answers to try every choice: at least within what they can give.
    double lowest = 0;
    // The fallback bound: lowest adds every negative score and highest every positive one, with
    // unparsable scores counted as 0. For example, scores -1, 2 and 3 accept any points from -1 to
    // 5.
    double highest = 0;
    for (const AnswerRow& answer : answers) {
        const double score = parseDecimal(answer.score).value_or(0);
        (score < 0 ? lowest : highest) += score;
    }
    return lowest <= *value && *value <= highest ? value : std::nullopt;
}

// remaining = limit - (spent + seconds since the last write), clamped to [0, limit]. For example,
// a limit of 2400, 600 spent and a write 300 s ago give 1500. A negative time since the write
// counts as 0, and an untimed run leaves both fields at their defaults.
ResumePoint resumePoint(const TestRun& run, const ResultFileState& stored,
                        const QDateTime& writtenAt, const QDateTime& now, double score)
{
    ResumePoint point;
    point.score = score;
    // Only answered rows contribute their timeTaken; an unparsable time adds 0.
    qint64 answeredTime = 0;
    for (const ResultsRow& row : stored.rows) {
        if (!row.points.isEmpty())
            answeredTime += parseSeconds(row.timeTaken).value_or(0);
    }
    if (run.timed) {
        const qint64 limit = run.timeLimitSeconds;
        // The limit is the run's, after applyTimeLimit, but the spent time is taken only when the
        // file was timed.
        const qint64 spent = stored.timed ? stored.spentSeconds : 0;
        const qint64 used = spent + qMax<qint64>(0, writtenAt.secsTo(now));
        point.remainingSeconds = int(qBound<qint64>(0, limit - used, limit));
        point.remainingAtLastAnswer =
            int(qBound<qint64>(point.remainingSeconds, limit - answeredTime, limit));
    }
    return point;
}

} // namespace

// An empty key-file base name means no search at all. Result files that do not read are skipped,
// and only open attempts at this row compete for newest.
ResumeSearch findResumableAttempt(const QString& resultsFolder, const QString& keyFileName,
                                  const CatalogueRow& row, const QDateTime& now)
{
    ResumeSearch search;
    const QString base = keyFileBaseName(keyFileName);
    if (base.isEmpty())
        return search;
    std::optional<OpenAttempt> newest;
    // resultsFolder is joined to the file names without a separator, so it is expected to end with
    // one.
    for (const QString& name : listMatchingFiles(resultsFolder + base + QStringLiteral(".*"))) {
        const QString path = resultsFolder + name;
        std::optional<StoredResult> stored = readResultFile(path);
        if (!stored || !isOpenAttemptAt(*stored, row))
            continue;
        OpenAttempt candidate{path, std::move(*stored)};
        if (isNewer(candidate, newest))
            newest = std::move(candidate);
    }
    if (!newest)
        return search;
    search.busy = busyNotice(newest->stored, now);
    // When an open attempt exists, exactly one of busy and offer is set.
    if (!search.busy)
        search.offer = std::move(newest);
    return search;
}

// Unlike the rebuild, this uses the file's own limitSeconds. The attempt counts as timed only when
// that limit is positive, and the remaining time is clamped to [0, limit].
ResumeStakes resumeStakes(const StoredResult& stored, const QDateTime& now)
{
    ResumeStakes stakes;
    const ResultFileState& state = stored.state;
    for (const ResultsRow& position : state.rows) {
        if (!position.points.isEmpty())
            ++stakes.answered;
    }
    stakes.positions = int(state.rows.size());
    stakes.timed = state.timed && state.limitSeconds > 0;
    if (stakes.timed) {
        const qint64 used = state.spentSeconds + qMax<qint64>(0, stored.writtenAt.secsTo(now));
        stakes.remainingSeconds = qBound<qint64>(0, state.limitSeconds - used, state.limitSeconds);
    }
    return stakes;
}

Notice resumeQuestion(const ResumeStakes& stakes)
{
    const QString answers = resumeAnswersText(stakes.answered, stakes.positions);
    // When time ran out, only an information box with no choice is shown.
    if (stakes.timeRanOut())
        return Notice{kResumeTimeRanOutText.arg(answers), kResumeTitle, NoticeIcon::Information};
    const QString time =
        stakes.timed ? kResumeTimeLeft.arg(formatSeconds(stakes.remainingSeconds)) : kResumeUntimed;
    Notice question{kResumeQuestion + kResumeStakesText.arg(answers, time), kResumeTitle,
                    NoticeIcon::Question, true};
    // The cancel button makes Отмена and Escape give no answer, which resumeStepFor maps to
    // Nothing.
    question.withCancel = true;
    return question;
}

ResumeStep resumeStepFor(bool timeRanOut, std::optional<bool> yes)
{
    // When time ran out, the attempt goes on whatever the box returned.
    if (timeRanOut)
        return ResumeStep::GoOn;
    if (!yes)
        return ResumeStep::Nothing;
    return *yes ? ResumeStep::GoOn : ResumeStep::CloseAndStartAnew;
}

bool isOwnAttempt(const QString& resultFilePath, const StoredResult& stored,
                  const LoginSession& session)
{
    // Base names are compared case-insensitively, and the user name after storedResultText. An
    // empty own base never matches, even against a file with an empty base.
    const QString fileBase = keyFileBaseName(QFileInfo(resultFilePath).fileName());
    const QString ownBase = keyFileBaseName(session.keyFileName);
    return !ownBase.isEmpty() && fileBase.compare(ownBase, Qt::CaseInsensitive) == 0 &&
           stored.state.userName == storedResultText(session.userName);
}

Result<void> closeDeclinedAttempt(const QString& resultFilePath, const CatalogueRow& row,
                                  const QDateTime& now)
{
    std::optional<StoredResult> stored = readResultFile(resultFilePath);
    // The file is read again so that an attempt closed or removed since the question is not
    // written back.
    if (!stored || !isOpenAttemptAt(*stored, row))
        return {}; // closed or gone meanwhile: nothing left to close
    stored->state.closed = true;
    // The whole stored state is written back with only the closed flag changed.
    const Result<void> written = WriteResultFile(resultFilePath, stored->state, now);
    if (!written)
        return Failure{kDeclinedNotClosedText + kResultReasonDetail.arg(written.reason())};
    return {};
}

Resumption prepareResumption(const QString& resultFilePath, const CatalogueRow& row,
                             const LoginSession& session, const Accommodations& accommodations,
                             const QString& testsFolder, const QDateTime& now)
{
    Resumption resumption;
    const std::optional<StoredResult> stored = readResultFile(resultFilePath);
    // The checks run in this order: gone, not own, busy, then test unreadable. The busy notice is
    // returned as it is, so it never offers a new attempt.
    if (!stored || !isOpenAttemptAt(*stored, row)) {
        resumption.refusal = refusal(kAttemptGoneReason, row.attemptsLeft);
        return resumption;
    }
    if (!isOwnAttempt(resultFilePath, *stored, session)) {
        resumption.refusal = refusal(kNotOwnAttemptReason, row.attemptsLeft);
        return resumption;
    }
    if (const std::optional<Notice> busy = busyNotice(*stored, now)) {
        resumption.refusal = busy;
        return resumption;
    }
    const Result<QStringList> text = readTestText(row.path);
    if (!text) {
        resumption.refusal =
            refusal(kTestUnreadableReason + row.path + u'\n' + text.reason(), row.attemptsLeft);
        return resumption;
    }
    return rebuildAttempt(*stored, row, *text, session, accommodations, testsFolder, now);
}

Resumption rebuildAttempt(const StoredResult& stored, const CatalogueRow& row,
                          const QStringList& testText, const LoginSession& session,
                          const Accommodations& accommodations, const QString& testsFolder,
                          const QDateTime& now)
{
    Resumption resumption;
    QStringList drawnIds;
    // The ids keep the stored row order, and LoadTestRunWithPositions appends one row per id. The
    // run's rows therefore line up with the stored rows by index.
    for (const ResultsRow& position : stored.state.rows)
        drawnIds.append(position.variantId);
    QString missingId;
    LoadOutcome loaded = LoadTestRunWithPositions(row.path, testText, drawnIds, &missingId);
    if (!loaded.ok()) {
        QString reason;
        // A missing id takes precedence over a numeric error in the test; with neither, the test
        // gave no positions.
        if (!missingId.isNull())
            reason = kQuestionGoneReason.arg(missingId);
        else if (loaded.error)
            reason = kTestErrorReason + loaded.error->text;
        else
            reason = kNoQuestionsReason;
        resumption.refusal = refusal(reason, row.attemptsLeft);
        return resumption;
    }

    // The file is the student's own to edit: the limit and the points come
    // from the test; only the answers given and the times are the file's.
    TestRun& run = *loaded.run;
    // The limit comes from the test and the accommodations, never from the file.
    applyTimeLimit(run, accommodations, session, testsFolder);
    double score = 0;
    for (int position = 0; position < run.resultsTable.size(); ++position) {
        const ResultsRow& before = stored.state.rows[position];
        ResultsRow& after = run.resultsTable[position];
        after.questionText = before.questionText;
        // Unanswered positions take over only the question text.
        if (before.points.isEmpty())
            continue;
        const std::optional<double> points =
            pointsFromTest(testText, run.testFolder(), before.variantId, before.points);
        // A single points value that no answer of the test can give refuses the whole resumption.
        if (!points) {
            resumption.refusal =
                refusal(kPointsNotFromTestReason.arg(before.variantId), row.attemptsLeft);
            return resumption;
        }
        after.points = before.points;
        after.timeTaken = before.timeTaken;
        // The points text is kept as stored, but the score adds the value derived from the test.
        score += *points;
    }
    resumption.point = resumePoint(run, stored.state, stored.writtenAt, now, score);
    resumption.run = std::move(run);
    return resumption;
}

} // namespace examora::tester
