#pragma once
// Going on with an attempt that a crash or a power cut interrupted. Its result
// file is still "ОТКРЫТ" and holds all it needs: the drawn ids in order, the
// answered positions with their points and times, the time spent and the
// moment of the last write. The test is loaded again with those positions.
// The time of a timed test runs on while the tester is down:
//   remaining = limit - (time spent + time since the last write),
// the limit being the test's (resumedTimeLimitSeconds), not the file's.
// A running attempt rewrites its file at least every kRewriteSeconds
// (attempt.h), so a file written less than kResumeQuietSeconds ago
// (attempt_timing.h) may belong to a tester still running elsewhere and is not offered.

#include "tester/core/attempt.h"
#include "tester/core/catalogue.h"
#include "tester/core/notice.h"
#include "tester/core/result_file.h"
#include "tester/core/test_run.h"

#include "common/core/accommodations.h"
#include "common/core/attempt_timing.h"
#include "common/core/login_session.h"
#include "common/core/result.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace examora::tester {

struct OpenAttempt
{
    QString resultFilePath;
    StoredResult stored;
};

struct ResumeSearch
{
    std::optional<OpenAttempt> offer; // ask resumeQuestion()
    std::optional<Notice> busy;       // the open attempt was written too recently
};

// The user's newest open attempt at the test of this catalogue row (matched
// as the attempt count matches it), offered when its last write is old enough.
ResumeSearch findResumableAttempt(const QString& resultsFolder, const QString& keyFileName,
                                  const CatalogueRow& row, const QDateTime& now);

// What is at stake in an interrupted attempt as of `now`: the answers given
// and the time it has left (the clock ran on while the tester was down).
struct ResumeStakes
{
    int answered = 0;
    int positions = 0;
    bool timed = false;
    qint64 remainingSeconds = 0;

    bool timeRanOut() const { return timed && remainingSeconds < 1; }
};
ResumeStakes resumeStakes(const StoredResult& stored, const QDateTime& now);

// "Продолжить прерванную попытку?" with what is at stake: Да (the default)
// goes on, Нет closes it as broken off and starts a new attempt, Отмена (also
// Escape) does nothing. An attempt whose time ran out is not asked about: an
// information box says so, and the attempt goes on only to close at once.
Notice resumeQuestion(const ResumeStakes& stakes);

// What the catalogue does once the question is answered: `yes` is true for
// Да, false for Нет, nothing for Отмена or Escape. An attempt whose time ran
// out goes on whatever the answer to its information box (it closes at once).
enum class ResumeStep
{
    GoOn,
    CloseAndStartAnew,
    Nothing
};
ResumeStep resumeStepFor(bool timeRanOut, std::optional<bool> yes);

// The file was written for this user: under his key file's name and with his
// name. Only his own open attempt is offered to him, taken up or closed.
bool isOwnAttempt(const QString& resultFilePath, const StoredResult& stored,
                  const LoginSession& session);

// "Нет": the interrupted attempt is closed as a break-off ("ЗАКРЫТ", its
// answers kept; it stays counted), so that it is not offered again. Its file
// is read again first: only an attempt still open at that test is closed.
// Fails when it could not be written.
Result<void> closeDeclinedAttempt(const QString& resultFilePath, const CatalogueRow& row,
                                  const QDateTime& now);

struct Resumption
{
    std::optional<TestRun> run; // set when the attempt can go on
    ResumePoint point;
    // Why it cannot go on. When the row has attempts left, a Yes/No question
    // offering a new attempt instead.
    std::optional<Notice> refusal;
};

// Reads the result file and the test file of the row again (both may have
// changed since the question) and rebuilds the attempt as of `now`. The file
// is the student's own to edit, so it is believed only as far as it must be:
// it must be his (his key file's name, his name), every answered position's
// points must be what an answer of the test gives, and the time limit and
// the score come from the test (the limit with the person's extra time, as
// `accommodations` give it for tests named inside `testsFolder`).
Resumption prepareResumption(const QString& resultFilePath, const CatalogueRow& row,
                             const LoginSession& session, const Accommodations& accommodations,
                             const QString& testsFolder, const QDateTime& now);
// The rebuilding alone, from an open attempt and the test text read.
Resumption rebuildAttempt(const StoredResult& stored, const CatalogueRow& row,
                          const QStringList& testText, const LoginSession& session,
                          const Accommodations& accommodations, const QString& testsFolder,
                          const QDateTime& now);

} // namespace examora::tester
