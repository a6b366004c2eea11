#pragma once
// An attempt held in this process: each outcome of the Attempt is written by
// its ResultFileKeeper before it is handed back.

#include "tester/core/attempt_driver.h"
#include "tester/core/result_file_keeper.h"

#include <QDateTime>

#include <functional>

namespace examora::tester {

using TesterClock = std::function<QDateTime()>;

class DirectAttempt : public AttemptDriver
{
public:
    DirectAttempt(Attempt attempt, ResultFileKeeper keeper, TesterClock clock);

    // Writes what an outcome of this attempt asks for and hands it back.
    AttemptOutcome kept(const AttemptOutcome& outcome);
    Attempt& attempt() { return m_attempt; }

    AttemptOutcome activateRow(int row) override { return kept(m_attempt.activateRow(row)); }
    AttemptOutcome confirm() override { return kept(m_attempt.confirm()); }
    AttemptOutcome selectTab(int tabIndex) override { return kept(m_attempt.selectTab(tabIndex)); }
    AttemptOutcome tick() override { return kept(m_attempt.tick()); }
    Notice breakOffQuestion() const override { return m_attempt.breakOffQuestion(); }
    AttemptOutcome breakOff() override { return kept(m_attempt.breakOff()); }

    bool running() const override { return m_attempt.running(); }
    int answeredCount() const override { return m_attempt.answeredCount(); }
    bool questionShown() const override { return m_attempt.questionShown(); }
    const QuestionView& currentView() const override { return m_attempt.currentView(); }
    QList<bool> marks() const override { return m_attempt.marks(); }
    const TitleLook& look() const override { return m_attempt.run().look; }

    bool unsaved() const override { return m_keeper.unsaved(); }
    Notice lostNotice() const override { return m_keeper.lostNotice(); }
    QString resultFilePath() const override { return m_keeper.path(); }

private:
    Attempt m_attempt;
    ResultFileKeeper m_keeper;
    TesterClock m_clock;
};

} // namespace examora::tester
