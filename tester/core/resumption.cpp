#include "resumption.h"

#include "tester/core/tester_texts.h"

#include "common/core/folder_listing.h"
#include "common/core/formats.h"

namespace examora::tester {
namespace {

bool isOpenAttemptAt(const StoredResult& stored, const CatalogueRow& row)
{
    return !stored.state.closed &&
           resultNamesTest(stored.state.testFilePath, stored.state.title, row.path, row.title);
}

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
    if (stored.writtenAt.secsTo(now) >= kResumeQuietSeconds)
        return std::nullopt;
    const QDateTime free = stored.writtenAt.addSecs(kResumeQuietSeconds);
    return Notice{kResumeBusyText.arg(formatLongTime(free.time())), kResumeTitle,
                  NoticeIcon::Information};
}

Notice refusal(const QString& reason, int attemptsLeft)
{
    const QString text = reason + kResumeRefused;
    if (attemptsLeft > 0)
        return Notice{text + kStartAnewQuestion, kResumeTitle, NoticeIcon::Question, true};
    return Notice{text, kResumeTitle, NoticeIcon::Error};
}

ResumePoint resumePoint(const ResultFileState& stored, const QDateTime& writtenAt,
                        const QDateTime& now)
{
    ResumePoint point;
    double score = 0;
    bool pointsReadable = true;
    qint64 answeredTime = 0;
    for (const ResultsRow& row : stored.rows) {
        if (row.points.isEmpty())
            continue;
        const auto points = parseDecimal(row.points);
        pointsReadable = pointsReadable && points.has_value();
        score += points.value_or(0);
        answeredTime += parseSeconds(row.timeTaken).value_or(0);
    }
    // The points as given are exact; the stored total is rounded to two decimals.
    point.score = pointsReadable ? score : stored.score;
    if (stored.timed) {
        const qint64 limit = stored.limitSeconds;
        const qint64 used = stored.spentSeconds + qMax<qint64>(0, writtenAt.secsTo(now));
        point.remainingSeconds = int(qBound<qint64>(0, limit - used, limit));
        point.remainingAtLastAnswer =
            int(qBound<qint64>(point.remainingSeconds, limit - answeredTime, limit));
    }
    return point;
}

} // namespace

ResumeSearch findResumableAttempt(const QString& resultsFolder, const QString& keyFileName,
                                  const CatalogueRow& row, const QDateTime& now)
{
    ResumeSearch search;
    const QString base = keyFileBaseName(keyFileName);
    if (base.isEmpty())
        return search;
    std::optional<OpenAttempt> newest;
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
    if (!search.busy)
        search.offer = std::move(newest);
    return search;
}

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
    if (stakes.timeRanOut())
        return Notice{kResumeTimeRanOutText.arg(answers), kResumeTitle, NoticeIcon::Information};
    const QString time =
        stakes.timed ? kResumeTimeLeft.arg(formatSeconds(stakes.remainingSeconds)) : kResumeUntimed;
    Notice question{kResumeQuestion + kResumeStakesText.arg(answers, time), kResumeTitle,
                    NoticeIcon::Question, true};
    question.withCancel = true;
    return question;
}

ResumeStep resumeStepFor(const ResumeStakes& stakes, std::optional<bool> yes)
{
    if (stakes.timeRanOut())
        return ResumeStep::GoOn;
    if (!yes)
        return ResumeStep::Nothing;
    return *yes ? ResumeStep::GoOn : ResumeStep::CloseAndStartAnew;
}

bool closeDeclinedAttempt(const QString& resultFilePath, const CatalogueRow& row,
                          const QDateTime& now)
{
    std::optional<StoredResult> stored = readResultFile(resultFilePath);
    if (!stored || !isOpenAttemptAt(*stored, row))
        return true; // closed or gone meanwhile: nothing left to close
    stored->state.closed = true;
    return WriteResultFile(resultFilePath, stored->state, now);
}

Resumption prepareResumption(const QString& resultFilePath, const CatalogueRow& row,
                             const QDateTime& now)
{
    Resumption resumption;
    const std::optional<StoredResult> stored = readResultFile(resultFilePath);
    if (!stored || !isOpenAttemptAt(*stored, row)) {
        resumption.refusal = refusal(kAttemptGoneReason, row.attemptsLeft);
        return resumption;
    }
    if (const std::optional<Notice> busy = busyNotice(*stored, now)) {
        resumption.refusal = busy;
        return resumption;
    }
    const TestTextRead text = readTestText(row.path);
    if (!text.ok) {
        resumption.refusal = refusal(kTestUnreadableReason + row.path, row.attemptsLeft);
        return resumption;
    }
    return rebuildAttempt(*stored, row, text.lines, now);
}

Resumption rebuildAttempt(const StoredResult& stored, const CatalogueRow& row,
                          const QStringList& testText, const QDateTime& now)
{
    Resumption resumption;
    QStringList drawnIds;
    for (const ResultsRow& position : stored.state.rows)
        drawnIds.append(position.variantId);
    QString missingId;
    LoadOutcome loaded = LoadTestRunWithPositions(row.path, testText, drawnIds, &missingId);
    if (!loaded.ok()) {
        QString reason;
        if (!missingId.isNull())
            reason = kQuestionGoneReason.arg(missingId);
        else if (loaded.error)
            reason = kTestErrorReason + loaded.error->text;
        else
            reason = kNoQuestionsReason;
        resumption.refusal = refusal(reason, row.attemptsLeft);
        return resumption;
    }

    TestRun& run = *loaded.run;
    // The attempt keeps the clock it started with.
    run.timed = stored.state.timed;
    run.timeLimitSeconds = int(stored.state.limitSeconds);
    for (int position = 0; position < run.resultsTable.size(); ++position) {
        const ResultsRow& before = stored.state.rows[position];
        ResultsRow& after = run.resultsTable[position];
        after.questionText = before.questionText;
        after.points = before.points;
        after.timeTaken = before.timeTaken;
    }
    resumption.point = resumePoint(stored.state, stored.writtenAt, now);
    resumption.run = std::move(run);
    return resumption;
}

} // namespace examora::tester
