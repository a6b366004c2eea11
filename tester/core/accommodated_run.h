#pragma once
// A test just loaded, set to the time of the person about to take it: his
// extra time (accommodations.h) changes the limit of a timed test, and the
// introduction tells him so. The result file then stores the limit used.

#include "tester/core/test_run.h"

#include "common/core/accommodations.h"
#include "common/core/installation_folders.h"
#include "common/core/login_session.h"
#include "common/core/result.h"

namespace examora::tester {

// The limit of this run for that person, by the one rule (effectiveTimeLimitFor).
EffectiveTimeLimit accommodatedTimeLimit(const TestRun& run, const Accommodations& accommodations,
                                         const LoginSession& session, const QString& testsFolder);

// Sets the run's limit (and the note that tells of it) for that person.
EffectiveTimeLimit applyTimeLimit(TestRun& run, const Accommodations& accommodations,
                                  const LoginSession& session, const QString& testsFolder);

// Applies the person's extra time to the run and adds the note to the
// introduction (showing one when the test has none). Fails with the problem
// of a damaged accommodations file, which is then ignored.
Result<void> applyAccommodations(LoadOutcome& loaded, const LoginSession& session,
                                 const DataFolders& folders);
// The accommodations an attempt goes by. A damaged file never stops a test:
// it gives none, and its problem goes to standard error (lcExamora).
Accommodations accommodationsInUse(const QString& personsFolder);
// Applies them as above, with the accommodations already read.
void applyAccommodations(LoadOutcome& loaded, const Accommodations& accommodations,
                         const LoginSession& session, const QString& testsFolder);

} // namespace examora::tester
