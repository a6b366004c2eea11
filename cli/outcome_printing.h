#pragma once
// What the test window would show of an attempt's step, as lines of text:
// the same for an attempt run here and one run through the broker.

#include "tester/core/attempt.h"
#include "tester/core/notice.h"

namespace examora::cli {

// "<title>: <text>" on standard output.
void printNotice(const tester::Notice& notice);
// The reaction, the warning, a question that cannot be shown and the final message.
void printOutcome(const tester::AttemptOutcome& outcome);

} // namespace examora::cli
