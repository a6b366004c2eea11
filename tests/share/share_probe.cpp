// examora-share-probe: the file work of the programs, one piece per command,
// for scripts/share-test to run against an installation on a network share.
//   attempt INSTALL PASSWORD       log in, take the first test of the catalogue to its end
//   create RESULTS KEYFILE GO      wait for the file GO, then take a result file name
//   rewrite FILE POSITIONS         rewrite a result file for ever, alternating two contents
//   check FILE POSITIONS           the file is one of those two contents, whole
//   stats RESULTS SECONDS          statistics passes; any skipped file or temporary fails
// Exit code 0 when all went as it must, 1 otherwise (the reason on standard error).

#include "common/core/file_io.h"
#include "common/core/installation_folders.h"
#include "common/core/login.h"
#include "common/core/number_list_file.h"
#include "stats/core/result_list.h"
#include "tester/core/attempt.h"
#include "tester/core/catalogue.h"
#include "tester/core/result_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <cstdio>

using namespace examora;
using namespace examora::tester;

namespace {

// Writes the reason to standard error and returns 1, so a command can end with return fail(...) as
// its exit code.
int fail(const QString& reason)
{
    std::fprintf(stderr, "%s\n", qPrintable(reason));
    return 1;
}

void say(const QString& text)
{
    // Standard output is flushed after every line, so a script reading the probe sees each line at
    // once.
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

// The result file as it must read after a write of `state`.
QString checkWritten(const QString& path, const ResultFileState& state)
{
    // Returns an empty string when the file reads back with 13 lines plus 5 per position (3
    // positions: 28 lines) and line indexes 2 and 5 hold the open or closed mark and the answered
    // count; otherwise returns the first mismatch found.
    const NumberListFile file = readNumberListFile(path, FileKind::ResultFile);
    if (!file.ok())
        return QStringLiteral("%1 does not read back: %2").arg(path, file.error);
    const QStringList& lines = file.lines;
    const qsizetype expected = 13 + 5 * qsizetype(state.positions);
    if (lines.size() != expected)
        return QStringLiteral("%1 has %2 lines, not %3").arg(path).arg(lines.size()).arg(expected);
    if (lines[2] != (state.closed ? kResultClosed : kResultOpen) ||
        lines[5] != QString::number(state.answered))
        return QStringLiteral("%1 holds state %2 with %3 answered").arg(path, lines[2], lines[5]);
    return QString();
}

int runAttempt(const QString& install, const QString& password)
{
    // The current directory is set to the installation before the data folders are resolved from
    // currentRunFolder().
    QDir::setCurrent(install);
    const FolderResolution resolution = ResolveDataFolders(currentRunFolder());
    if (!resolution.error.isEmpty())
        return fail(resolution.error);
    const DataFolders& folders = resolution.folders;
    LoginSession session;
    const LoginOutcome login = attemptLogin(folders.personsFolder, password, session);
    // The login counts as accepted only when the session received a key file name; the outcome's
    // message, if any, is added to the refusal.
    if (session.keyFileName.isEmpty())
        return fail(QStringLiteral("login refused: ") +
                    (login.message ? login.message->text : QString()));
    const CatalogueBuild catalogue =
        RebuildCatalogue(folders.testsFolder, folders.resultsFolder, session);
    if (catalogue.rows.isEmpty())
        return fail(QStringLiteral("no test in the catalogue"));
    const QString testPath = catalogue.rows.first().path;
    // A fixed seed makes the random draws made while loading repeat from run to run.
    QRandomGenerator random(7);
    LoadOutcome loaded = LoadTestRunFromFile(testPath, random);
    if (!loaded.ok())
        return fail(QStringLiteral("the test does not load: ") + testPath);
    Attempt attempt(std::move(*loaded.run), session);
    // The name is chosen once, and every later write of this attempt goes to the same file.
    const QString resultPath = ChooseResultFileName(folders.resultsFolder, session.keyFileName);
    int writes = 0;
    // Writes and checks only outcomes that carry a result file, counting each write; an empty
    // string means no problem so far.
    const auto apply = [&](const AttemptOutcome& outcome) -> QString {
        if (!outcome.resultFile)
            return QString();
        if (!WriteResultFile(resultPath, *outcome.resultFile, QDateTime::currentDateTime()))
            return QStringLiteral("the result file could not be written: ") + resultPath;
        ++writes;
        return checkWritten(resultPath, *outcome.resultFile);
    };
    QString problem = apply(attempt.start());
    // The loop stops at the first problem, when the attempt ends, or after 10000 steps, so a stuck
    // attempt cannot run forever.
    for (int step = 0; problem.isEmpty() && attempt.running() && step < 10000; ++step) {
        AttemptOutcome outcome = attempt.answer(0);
        if (!outcome.changed) { // multiple choice: mark answers until one is accepted
            // Rows are toggled one after another without being untoggled, confirming after each;
            // an outcome with a warning is dropped so the next row is tried.
            for (int row = 0; row < attempt.marks().size() && !outcome.changed; ++row) {
                attempt.toggleMark(row);
                outcome = attempt.confirm();
                if (outcome.warning)
                    outcome = AttemptOutcome();
            }
        }
        // When no answer was accepted, the attempt is broken off, which also ends the loop.
        if (!outcome.changed)
            outcome = attempt.breakOff();
        problem = apply(outcome);
    }
    if (!problem.isEmpty())
        return fail(problem);
    if (attempt.running())
        return fail(QStringLiteral("the attempt did not end"));
    say(QStringLiteral("attempt: %1 created, written %2 times, closed with %3 of %4 answered")
            .arg(QFileInfo(resultPath).fileName())
            .arg(writes)
            .arg(attempt.answeredCount())
            .arg(attempt.run().positions.size()));
    return 0;
}

int runCreate(const QString& results, const QString& keyFile, const QString& go)
{
    // Polls every 200 microseconds; probes waiting on the same GO file start choosing at nearly
    // the same moment once it appears.
    while (!QFileInfo::exists(go))
        QThread::usleep(200);
    say(ChooseResultFileName(results, keyFile));
    return 0;
}

// One of two contents told apart by the state, each with `positions` rows.
ResultFileState probeState(int positions, bool closed)
{
    ResultFileState state;
    state.testFilePath = QStringLiteral("/share/TESTS/PROBE.TST");
    state.title = QStringLiteral("Проба записи");
    state.closed = closed;
    state.userName = QStringLiteral("Проба");
    state.positions = positions;
    // The two contents differ in the state mark, the answered count (all or none) and each row's
    // points ("1" or empty), which is what checkWritten compares.
    state.answered = closed ? positions : 0;
    for (int q = 0; q < positions; ++q) {
        ResultsRow row;
        row.variantId = QString::number(q + 1);
        row.questionText =
            QStringLiteral("Вопрос номер %1 с текстом в шестьдесят три знака").arg(q);
        row.points = closed ? QStringLiteral("1") : QString();
        row.maxPoints = QStringLiteral("1");
        state.rows.append(row);
    }
    return state;
}

int runRewrite(const QString& path, int positions)
{
    // A write that fails is simply made again with the other content.
    for (bool closed = false;; closed = !closed) {
        // The result of each write is ignored and the loop has no exit; the process runs until it
        // is stopped from outside.
        [[maybe_unused]] const Result<void> written =
            WriteResultFile(path, probeState(positions, closed), QDateTime::currentDateTime());
    }
}

int runCheck(const QString& path, int positions)
{
    // The file passes if it matches either content; when neither matches, both mismatch reasons
    // are joined.
    const QString asOpen = checkWritten(path, probeState(positions, false));
    if (asOpen.isEmpty())
        return 0;
    const QString asClosed = checkWritten(path, probeState(positions, true));
    return asClosed.isEmpty() ? 0 : fail(asOpen + QStringLiteral("; ") + asClosed);
}

int runStats(const QString& results, int seconds)
{
    stats::ResultFilter everything;
    everything.window.reset();
    QElapsedTimer clock;
    clock.start();
    int passes = 0;
    int vanished = 0; // renamed over between listing and reading: the share's rename is not atomic
    qsizetype rows = 0;
    // The limit is computed in qint64, so a large number of seconds times 1000 does not overflow
    // int.
    while (clock.elapsed() < qint64(seconds) * 1000) {
        const stats::ResultListing listing =
            stats::LoadResultList(results, everything, QDateTime::currentDateTime());
        ++passes;
        rows += listing.rows.size();
        if (listing.rows.isEmpty())
            return fail(QStringLiteral("pass %1 listed no result").arg(passes));
        for (const stats::SkippedResultFile& skipped : listing.skipped) {
            // A skipped file that no longer exists, or whose reason says "No such file", is
            // counted as vanished; any other skip fails the run.
            if (!QFileInfo::exists(results + skipped.fileName) ||
                skipped.reason.contains(QStringLiteral("No such file"))) {
                ++vanished;
                continue;
            }
            return fail(QStringLiteral("pass %1 skipped %2: %3")
                            .arg(passes)
                            .arg(skipped.fileName, skipped.reason));
        }
        for (const stats::ResultRow& row : listing.rows) {
            // A row listed under a write-temporary name fails the run at once.
            if (isWriteTemporaryName(row.fileName))
                return fail(QStringLiteral("pass %1 listed a temporary: ").arg(passes) +
                            row.fileName);
        }
    }
    say(QStringLiteral("stats: %1 passes, %2 rows, no half file, no temporary; %3 times a file "
                       "was missing for a moment while it was renamed over")
            .arg(passes)
            .arg(rows)
            .arg(vanished));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // Arguments after the program name; value(0) yields an empty command when there is none, which
    // falls through to the usage message.
    const QStringList args = application.arguments().mid(1);
    const QString command = args.value(0);
    if (command == u"attempt" && args.size() == 3)
        return runAttempt(args[1], args[2]);
    if (command == u"create" && args.size() == 4)
        return runCreate(args[1], args[2], args[3]);
    // toInt gives 0 for text that is not a number, so the position count is 0 then.
    if (command == u"rewrite" && args.size() == 3)
        return runRewrite(args[1], args[2].toInt());
    if (command == u"check" && args.size() == 3)
        return runCheck(args[1], args[2].toInt());
    if (command == u"stats" && args.size() == 3)
        return runStats(args[1], args[2].toInt());
    return fail(
        QStringLiteral("usage: examora-share-probe attempt|create|rewrite|check|stats ..."));
}
