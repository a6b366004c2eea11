#pragma once
// Where the tester's windows take a student's session from: the installation's
// folders read and written by this process (DirectBackend), or the broker of
// a protected installation whose folders the student cannot open
// (BrokerBackend). The windows are the same in both modes; the backend is
// chosen once, at start, by chooseTesterBackend().

#include "tester/core/attempt_driver.h"
#include "tester/core/catalogue.h"
#include "tester/core/notice.h"
#include "tester/core/test_run.h"

#include "common/core/login.h"
#include "common/core/result.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace examora::tester {

using TesterClock = std::function<QDateTime()>;

// An interrupted attempt at a catalogue row's test.
struct OpenAttemptCheck
{
    std::optional<Notice> busy;     // written too recently: only this is said
    std::optional<Notice> question; // "go on?" with what is at stake
    bool timeRanOut = false;        // its time is over: it goes on only to close
    QString resultFilePath;         // the file of the offered attempt
};

// An attempt that started (or was taken up again), or why it did not.
struct AttemptStart
{
    std::unique_ptr<AttemptDriver> attempt; // nothing when it did not start
    AttemptOutcome first;                   // its first outcome, written already
    TestRun display;                        // the title look and indicators to show
    int scalePercent = 100;                 // the student's large-size mode
    // Shown in order before anything else (a test text error, a result file
    // that cannot be had, a resumption refused: a Yes/No refusal offers a new attempt).
    QList<Notice> notices;
    // The introduction of a started test, or the error report of one that did not load.
    std::optional<InfoWindowContent> info;
};

class TesterBackend
{
public:
    virtual ~TesterBackend() = default;

    // True in protected mode: only the broker reads the data folders.
    virtual bool foldersHeldByBroker() const = 0;

    // One login attempt with a typed or key-disk password; the account found
    // is put into loginSession(), as the login window expects.
    virtual LoginOutcome logIn(const QString& password) = 0;
    // The tests the logged-in user may take, with the attempts left.
    virtual CatalogueBuild listTests(const ProgressCallback& progress) = 0;
    virtual OpenAttemptCheck findOpenAttempt(const CatalogueRow& row, const QDateTime& now) = 0;
    // Closes the offered attempt the user chose not to go on with; fails when
    // it could not be closed.
    virtual Result<void> closeDeclinedAttempt(const OpenAttemptCheck& open, const CatalogueRow& row,
                                              const QDateTime& now) = 0;
    virtual AttemptStart startAttempt(const QString& testFilePath, const TesterClock& clock) = 0;
    virtual AttemptStart resumeAttempt(const CatalogueRow& row, const QString& resultFilePath,
                                       const TesterClock& clock) = 0;
};

// The persons folder as the tester's start-up line names it, the tester running
// in `installationFolder`: in a protected installation the student cannot read
// the path file that names it.
QString personsFolderShown(const QString& installationFolder);

// Protected mode when the installation's folders are closed to this user and
// the broker is installed; direct mode otherwise.
// `pictureUsable` is the direct mode's check of a question's picture (the
// broker checks its own).
std::unique_ptr<TesterBackend> chooseTesterBackend(const QString& installationFolder,
                                                   PictureCheck pictureUsable);

} // namespace examora::tester
