/*
 * Runs an Attempt in this process; each changed outcome is recorded by the ResultFileKeeper at the
 * clock's time before the caller gets it.
 */
#include "direct_attempt.h"

namespace examora::tester {

DirectAttempt::DirectAttempt(Attempt attempt, ResultFileKeeper keeper, TesterClock clock)
    : m_attempt(std::move(attempt)), m_keeper(std::move(keeper)), m_clock(std::move(clock))
{
}

AttemptOutcome DirectAttempt::kept(const AttemptOutcome& outcome)
{
    if (!outcome.changed)
        return outcome;
    return m_keeper.record(outcome, m_attempt, m_clock());
}

} // namespace examora::tester
