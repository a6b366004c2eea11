/*
 * Decides what choosing a catalogue row does. An open attempt written too recently is only
 * reported, and an offered one is asked about and then resumed, closed or left as it is. Otherwise
 * startRefusal decides between refusing the row and starting it.
 */
#include "row_choice.h"

#include "tester/core/result_file_keeper.h"
#include "tester/core/resumption.h"

namespace examora::tester {

RowChoice chooseRowStep(TesterBackend& backend, const CatalogueRow& row, const QDateTime& now,
                        const NoticeAnswer& show)
{
    const OpenAttemptCheck open = backend.findOpenAttempt(row, now);
    if (open.busy) {
        show(*open.busy);
        return {};
    }
    if (open.question) {
        // After a declined attempt is closed, or fails to close, control falls through to the
        // start check below.
        switch (resumeStepFor(open.timeRanOut, show(*open.question))) {
        case ResumeStep::GoOn:
            return {RowChoice::Step::Resume, open.resultFilePath};
        case ResumeStep::Nothing:
            return {};
        case ResumeStep::CloseAndStartAnew:
            // An attempt left open is offered again later; the user hears why.
            if (const Result<void> closed = backend.closeDeclinedAttempt(open, row, now); !closed)
                show(resultNotSavedNotice(closed.reason()));
            break;
        }
    }
    if (const std::optional<Notice> refusal = startRefusal(row)) {
        show(*refusal);
        return {};
    }
    return {RowChoice::Step::Start, QString()};
}

} // namespace examora::tester
