/*
 * Sets a loaded test run's time limit for the person about to take it and, when that limit was
 * extended, tells him so in the introduction. accommodatedTimeLimit computes the limit,
 * applyTimeLimit writes it into the run, and applyAccommodations adds the note. The
 * Result-returning overload reads the accommodations itself and applies whatever was read before
 * it reports a damaged file.
 */
#include "accommodated_run.h"

#include "tester/core/tester_texts.h"

#include "common/core/diagnostics.h"

namespace examora::tester {

EffectiveTimeLimit accommodatedTimeLimit(const TestRun& run, const Accommodations& accommodations,
                                         const LoginSession& session, const QString& testsFolder)
{
    return effectiveTimeLimitFor(run.timed, run.timeLimitSeconds, accommodations,
                                 session.keyFileName, session.group, run.testFilePath, testsFolder);
}

EffectiveTimeLimit applyTimeLimit(TestRun& run, const Accommodations& accommodations,
                                  const LoginSession& session, const QString& testsFolder)
{
    const EffectiveTimeLimit limit =
        accommodatedTimeLimit(run, accommodations, session, testsFolder);
    run.timed = limit.timed;
    // An untimed outcome stores zero seconds, so the run's earlier limit does not survive into it.
    run.timeLimitSeconds = limit.timed ? limit.seconds : 0;
    run.timeNote = limit.note;
    return limit;
}

void applyAccommodations(LoadOutcome& loaded, const Accommodations& accommodations,
                         const LoginSession& session, const QString& testsFolder)
{
    // There is nothing to adjust when loading gave no run.
    if (!loaded.run)
        return;
    const EffectiveTimeLimit limit =
        applyTimeLimit(*loaded.run, accommodations, session, testsFolder);
    // Only an extended limit gets a note; an unchanged or shortened one leaves the introduction as
    // it is.
    if (!limit.extended())
        return;
    // With no introduction, one is made under the introduction caption; with one, a blank line
    // separates its text from the note.
    if (!loaded.info)
        loaded.info = InfoWindowContent{InfoCaptions::kIntroduction, {}};
    else
        loaded.info->lines.append(QString());
    loaded.info->lines.append(limit.note);
}

Accommodations accommodationsInUse(const QString& personsFolder)
{
    AccommodationsRead read = readAccommodations(personsFolder);
    if (!read.problem.isEmpty())
        qCWarning(lcExamora).noquote() << read.problem;
    return std::move(read.accommodations);
}

Result<void> applyAccommodations(LoadOutcome& loaded, const LoginSession& session,
                                 const DataFolders& folders)
{
    // A damaged file still yields the accommodations read, possibly none, and they are applied
    // before the failure is returned, so the run's limit is set either way.
    const AccommodationsRead read = readAccommodations(folders.personsFolder);
    applyAccommodations(loaded, read.accommodations, session, folders.testsFolder);
    if (!read.problem.isEmpty())
        return Failure{read.problem};
    return {};
}

} // namespace examora::tester
