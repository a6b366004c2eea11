/*
 * Prints an attempt's outcome as text lines: each notice goes to standard output, and a question's
 * error goes to standard error, always in the same order.
 */
#include "outcome_printing.h"

#include "cli_io.h"

namespace examora::cli {

void printNotice(const tester::Notice& notice)
{
    // The title is trimmed, the text is not.
    writeOutLine(notice.title.trimmed() + QStringLiteral(": ") + notice.text);
}

void printOutcome(const tester::AttemptOutcome& outcome)
{
    if (outcome.reaction)
        printNotice(*outcome.reaction);
    if (outcome.warning)
        printNotice(*outcome.warning);
    // Only the question's error is printed, never the question itself: its caption, then its lines
    // joined by single spaces.
    if (outcome.question && outcome.question->error)
        writeErrLine(outcome.question->error->caption + u' ' +
                     outcome.question->error->lines.join(u' '));
    if (outcome.finalMessage)
        printNotice(*outcome.finalMessage);
}

} // namespace examora::cli
