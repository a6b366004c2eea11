/*
 * Owns the path of one attempt's result file and writes the attempt's state there, remembering
 * whether the last write failed and why. create() and startKeptAttempt() take a fresh name and
 * write the first state before the attempt runs. keep() and record() write after each event, and
 * while a write is outstanding they write the current state again. The notice helpers build the
 * error box from the folder and the failure's reason.
 */
#include "result_file_keeper.h"

#include "tester/core/tester_texts.h"

#include <QFile>
#include <QFileInfo>

namespace examora::tester {

Result<ResultFileKeeper> ResultFileKeeper::create(const QString& resultsFolder,
                                                  const QString& keyFileName,
                                                  const ResultFileState& first,
                                                  const QDateTime& now)
{
    ResultFileKeeper keeper(ChooseResultFileName(resultsFolder, keyFileName));
    const Result<void> written = WriteResultFile(keeper.m_path, first, now);
    if (written)
        return keeper;
    // The name was taken with an empty file: an empty file must not be the only trace.
    if (QFileInfo(keeper.m_path).size() == 0)
        QFile::remove(keeper.m_path);
    // started is false here because the attempt never ran, and the notice's text becomes the
    // failure's reason.
    return Failure{resultNotSavedNotice(resultsFolder, false, written.reason()).text};
}

void ResultFileKeeper::keep(const std::optional<ResultFileState>& requested,
                            const std::function<ResultFileState()>& current, const QDateTime& now)
{
    // A requested write wins. current() is called only while the file is unsaved, and may be
    // empty, in which case nothing is written.
    if (requested)
        remember(WriteResultFile(m_path, *requested, now));
    else if (m_unsaved && current)
        remember(WriteResultFile(m_path, current(), now));
}

void ResultFileKeeper::remember(const Result<void>& written)
{
    // A success clears the stored reason, so lostNotice() shows only the latest failure.
    m_unsaved = !written;
    m_unsavedReason = written ? QString() : written.reason();
}

AttemptOutcome ResultFileKeeper::record(AttemptOutcome outcome, const Attempt& attempt,
                                        const QDateTime& now)
{
    keep(
        outcome.resultFile, [&attempt] { return attempt.resultFileState(); }, now);
    // The write is done, so the outcome goes back with no state left for a caller to write again.
    outcome.resultFile.reset();
    return outcome;
}

Notice ResultFileKeeper::lostNotice() const
{
    // The folder is the file's own folder with a trailing slash, the same form as the
    // resultsFolder passed to create().
    return resultNotSavedNotice(QFileInfo(m_path).path() + u'/', true, m_unsavedReason);
}

KeptStart startKeptAttempt(Attempt& attempt, const QString& resultsFolder,
                           const QString& keyFileName, const QDateTime& now)
{
    // start() runs before the file is created, so its requested state is the first write. When it
    // asks for none, the attempt's current state is written instead.
    AttemptOutcome first = attempt.start();
    Result<ResultFileKeeper> keeper = ResultFileKeeper::create(
        resultsFolder, keyFileName, first.resultFile.value_or(attempt.resultFileState()), now);
    first.resultFile.reset();
    return KeptStart{std::move(first), std::move(keeper)};
}

Notice resultNotSavedNotice(const QString& folder, bool started, const QString& why)
{
    const QString& text = started ? kResultNotSavedText : kResultNotStartedText;
    // The failed write's reason is appended only when one is known.
    return resultNotSavedNotice(text.arg(folder) +
                                (why.isEmpty() ? QString() : kResultReasonDetail.arg(why)));
}

Notice resultNotSavedNotice(const QString& reason)
{
    return Notice{reason, kResultNotSavedTitle, NoticeIcon::Error};
}

} // namespace examora::tester
