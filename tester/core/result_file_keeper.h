#pragma once
// Keeps the result file of one attempt written: the only place where the
// tester writes result files. A new attempt gets its file before it starts;
// when that fails the attempt must not start, and nothing is left behind.
// Later writes that fail do not stop the attempt: the file stays unsaved and
// every later event of the attempt writes its current state again, until one
// write succeeds.

#include "tester/core/attempt.h"
#include "tester/core/notice.h"
#include "tester/core/result_file.h"

#include "common/core/result.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace examora::tester {

class ResultFileKeeper
{
public:
    // Writes go to an existing file (an attempt taken up again).
    explicit ResultFileKeeper(QString path) : m_path(std::move(path)) {}

    // A new attempt: takes the first free name in the results folder and
    // writes the first state there. When the file cannot be created or
    // written, the reason says that the result cannot be saved, naming the
    // folder, and then why the write failed.
    static Result<ResultFileKeeper> create(const QString& resultsFolder, const QString& keyFileName,
                                           const ResultFileState& first, const QDateTime& now);

    // After an event of the attempt: writes `requested` when the attempt asks
    // for a write, otherwise, while the file is unsaved, `current()`.
    void keep(const std::optional<ResultFileState>& requested,
              const std::function<ResultFileState()>& current, const QDateTime& now);

    // Writes what an outcome of `attempt` asks for (as keep() does) and hands
    // the outcome back with nothing left to write. Nothing of an outcome is
    // shown before this: a reaction, the next question or the final message
    // on screen while the answer they follow is not on disk would let a reset
    // of the machine take that answer back.
    AttemptOutcome record(AttemptOutcome outcome, const Attempt& attempt, const QDateTime& now);

    // The last write failed: the file does not hold the attempt's state.
    bool unsaved() const { return m_unsaved; }
    const QString& path() const { return m_path; }
    // Shown when the last write of an attempt (the closed state) fails; it
    // tells why the last write failed.
    Notice lostNotice() const;

private:
    void remember(const Result<void>& written);

    QString m_path;
    bool m_unsaved = false;
    QString m_unsavedReason;
};

// Starting an attempt with its result file: the first outcome of the attempt
// (without its write, done already) and the keeper of its file, or why the
// file cannot be had, and then the attempt must not go on.
struct KeptStart
{
    AttemptOutcome first;
    Result<ResultFileKeeper> keeper;
};
KeptStart startKeptAttempt(Attempt& attempt, const QString& resultsFolder,
                           const QString& keyFileName, const QDateTime& now);

// The error box of a result file that cannot be saved in `folder`; `started`
// tells whether the attempt runs (its end could not be saved) or did not
// start; `why`, when known, is the failed write's reason, shown under the text.
Notice resultNotSavedNotice(const QString& folder, bool started, const QString& why = {});
// The same box with a reason of create() or startKeptAttempt().
Notice resultNotSavedNotice(const QString& reason);

} // namespace examora::tester
