/*
 * Serves the tester's backend calls by working on the installation's data folders inside this
 * process. It covers login against the persons folder, the catalogue from the tests and results
 * folders, the search for an attempt left open, and the start or resumption of an attempt. Each
 * call reads the folders from installationFolders() and the user from loginSession() afresh, so
 * the picture check is the only state kept here. Starting and resuming both end in a DirectAttempt
 * that owns the attempt, its ResultFileKeeper and the clock. A start writes the result file before
 * the attempt is handed out.
 */
#include "direct_backend.h"

#include "tester/core/accommodated_run.h"
#include "tester/core/direct_attempt.h"
#include "tester/core/resumption.h"
#include "tester/core/tester_texts.h"

#include "common/core/accommodations.h"
#include "common/core/installation_folders.h"
#include "common/core/login_session.h"

#include <QFileInfo>
#include <QRandomGenerator>

namespace examora::tester {

DirectBackend::DirectBackend(PictureCheck pictureUsable) : m_pictureUsable(std::move(pictureUsable))
{
}

LoginOutcome DirectBackend::logIn(const QString& password)
{
    return attemptLogin(installationFolders().personsFolder, password, loginSession());
}

CatalogueBuild DirectBackend::listTests(const ProgressCallback& progress)
{
    const DataFolders& folders = installationFolders();
    return RebuildCatalogue(folders.testsFolder, folders.resultsFolder, loginSession(), progress);
}

OpenAttemptCheck DirectBackend::findOpenAttempt(const CatalogueRow& row, const QDateTime& now)
{
    // busy is passed on as found. The question, the timed-out flag and the file path are filled
    // only when the search offers an attempt to take up; otherwise they keep their defaults.
    const ResumeSearch search = findResumableAttempt(installationFolders().resultsFolder,
                                                     loginSession().keyFileName, row, now);
    OpenAttemptCheck check;
    check.busy = search.busy;
    if (search.offer) {
        // The stakes are judged at the same `now` the search used, so the question and timeRanOut
        // agree with the offer that was found.
        const ResumeStakes stakes = resumeStakes(search.offer->stored, now);
        check.question = resumeQuestion(stakes);
        check.timeRanOut = stakes.timeRanOut();
        check.resultFilePath = search.offer->resultFilePath;
    }
    return check;
}

Result<void> DirectBackend::closeDeclinedAttempt(const OpenAttemptCheck& open,
                                                 const CatalogueRow& row, const QDateTime& now)
{
    // Qualified with the namespace so that the free function is called; an unqualified name here
    // would find this member itself.
    return tester::closeDeclinedAttempt(open.resultFilePath, row, now);
}

AttemptStart DirectBackend::startAttempt(const QString& testFilePath, const TesterClock& clock)
{
    AttemptStart start;
    // A test file that is no longer there gives an error box naming its path, and nothing is
    // loaded.
    if (!QFileInfo::exists(testFilePath)) {
        start.notices.append(Notice{kTestGoneText.arg(testFilePath), QString(), NoticeIcon::Error});
        return start;
    }
    LoadOutcome loaded = LoadTestRunFromFile(testFilePath, *QRandomGenerator::global());
    // A load can carry an error notice and still give a run, so the notice is kept and only a load
    // that is not ok() stops here.
    if (loaded.error)
        start.notices.append(*loaded.error);
    if (!loaded.ok()) {
        // The error report goes to the information window as the start's info.
        start.info = loaded.info; // the error report
        return start;
    }
    // The person's extra time and scale; a damaged accommodations file never stops the test.
    const DataFolders& folders = installationFolders();
    const Accommodations accommodations = accommodationsInUse(folders.personsFolder);
    // This must come before the Attempt is built from the run, so that the attempt and its first
    // written state see the extra time.
    applyAccommodations(loaded, accommodations, loginSession(), folders.testsFolder);

    // The result file first: an attempt that leaves no trace does not start.
    Attempt attempt(*loaded.run, loginSession(), m_pictureUsable);
    // clock() is read once here, so the first outcome and the first write share one moment.
    KeptStart kept =
        startKeptAttempt(attempt, folders.resultsFolder, loginSession().keyFileName, clock());
    // Without a keeper no attempt is returned, and the loaded run is dropped with the local
    // Attempt, so the test does not start.
    if (!kept.keeper) {
        start.notices.append(resultNotSavedNotice(kept.keeper.reason()));
        return start;
    }
    // Info and display are filled only after the file exists, so nothing of the test is shown for
    // an attempt that cannot be saved.
    start.info = loaded.info; // the introduction, with the extra time said
    start.display = *loaded.run;
    start.scalePercent = accommodations.scaleFor(loginSession().keyFileName);
    start.first = kept.first;
    // The Attempt and the keeper are moved into the DirectAttempt; the locals must not be used
    // after this.
    start.attempt =
        std::make_unique<DirectAttempt>(std::move(attempt), std::move(*kept.keeper), clock);
    return start;
}

// The result file already exists here, so the keeper is built on its path with no first write. The
// attempt is rebuilt at resumption.point from the stored file.
AttemptStart DirectBackend::resumeAttempt(const CatalogueRow& row, const QString& resultFilePath,
                                          const TesterClock& clock)
{
    AttemptStart start;
    const DataFolders& folders = installationFolders();
    const Accommodations accommodations = accommodationsInUse(folders.personsFolder);
    Resumption resumption = prepareResumption(resultFilePath, row, loginSession(), accommodations,
                                              folders.testsFolder, clock());
    if (!resumption.run) {
        // A refusal is expected whenever prepareResumption gives no run.
        start.notices.append(*resumption.refusal);
        return start;
    }
    start.display = *resumption.run;
    start.scalePercent = accommodations.scaleFor(loginSession().keyFileName);
    auto attempt = std::make_unique<DirectAttempt>(
        Attempt(*resumption.run, loginSession(), m_pictureUsable, resumption.point),
        ResultFileKeeper(resultFilePath), clock);
    // The resumed attempt's first outcome goes through the DirectAttempt's kept() before it is
    // handed out as start.first.
    start.first = attempt->kept(attempt->attempt().resume());
    start.attempt = std::move(attempt);
    return start;
}

} // namespace examora::tester
