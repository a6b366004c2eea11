#pragma once
// A running attempt as the test window drives it, wherever it is held: in
// this process (DirectAttempt: the Attempt and the keeper of its result file)
// or in the broker of a protected installation (BrokeredAttempt). Every
// outcome handed back is written to the result file already, so the window
// may show all of it at once.

#include "tester/core/attempt.h"
#include "tester/core/notice.h"

#include "common/core/question_view.h"

#include <QList>
#include <QString>

namespace examora::tester {

class AttemptDriver
{
public:
    virtual ~AttemptDriver() = default;

    // Double click or Enter on an answers-grid row: the answer of a single
    // choice question, the mark of a multiple choice one.
    virtual AttemptOutcome activateRow(int row) = 0;
    // The confirmation strip of a multiple choice question.
    virtual AttemptOutcome confirm() = 0;
    // A question tab picked (index into the tabs shown).
    virtual AttemptOutcome selectTab(int tabIndex) = 0;
    // One second has passed.
    virtual AttemptOutcome tick() = 0;
    // The exit button: ask breakOffQuestion(); on Yes call breakOff().
    virtual Notice breakOffQuestion() const = 0;
    virtual AttemptOutcome breakOff() = 0;

    virtual bool running() const = 0;
    virtual int answeredCount() const = 0;
    virtual bool questionShown() const = 0;
    virtual const QuestionView& currentView() const = 0;
    virtual QList<bool> marks() const = 0;
    virtual const TitleLook& look() const = 0;

    // The last write of the result file failed: the window shows its unsaved
    // mark while the attempt runs, and lostNotice() when it ends.
    virtual bool unsaved() const = 0;
    virtual Notice lostNotice() const = 0;
    virtual QString resultFilePath() const = 0;
};

} // namespace examora::tester
