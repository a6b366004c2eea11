#pragma once
// An attempt held by the broker of a protected installation: each user action
// becomes a request, and the reply, written by the broker before it was sent,
// is handed back as the outcome. What the window asks between requests (the
// question on screen, its marks, the tabs) is kept from the last replies.
// When the broker fails mid-attempt the attempt ends here with the reason; its
// result file stays open and can be taken up again.

#include "tester/core/attempt_driver.h"
#include "tester/core/broker_client.h"

#include <memory>
#include <optional>

namespace examora::tester {

class BrokeredAttempt : public AttemptDriver
{
public:
    // `started`: the reply to start or resume; first() is its first outcome.
    BrokeredAttempt(std::shared_ptr<BrokerClient> client, const BrokerAttempt& started);

    const AttemptOutcome& first() const { return m_first; }

    AttemptOutcome activateRow(int row) override;
    AttemptOutcome confirm() override;
    AttemptOutcome selectTab(int tabIndex) override;
    AttemptOutcome tick() override;
    Notice breakOffQuestion() const override;
    AttemptOutcome breakOff() override;

    bool running() const override { return m_running; }
    int answeredCount() const override { return m_answered; }
    bool questionShown() const override { return m_questionShown; }
    const QuestionView& currentView() const override { return m_view; }
    QList<bool> marks() const override { return m_marks; }
    const TitleLook& look() const override { return m_header.look; }

    bool unsaved() const override { return m_unsaved; }
    Notice lostNotice() const override;
    QString resultFilePath() const override { return m_resultFile; }

private:
    // The outcome of a reply, with what it changes kept.
    AttemptOutcome received(const BrokerAnswer& answer, const AttemptOutcome& outcome);
    AttemptOutcome track(const AttemptOutcome& outcome);
    // The answer of the question on screen with these rows (0-based).
    AttemptOutcome answerWith(const QList<int>& rows);
    // The attempt ends here: the broker gave no usable reply.
    AttemptOutcome brokerLost(const QString& reason);
    // The display of the indicators as they stand, for a reply that changes nothing else.
    AttemptOutcome standing() const;

    std::shared_ptr<BrokerClient> m_client;
    broker::AttemptHeader m_header;
    QString m_resultFile;
    AttemptOutcome m_first;
    bool m_running = true;
    bool m_questionShown = false;
    int m_position = -1;
    QuestionView m_view;
    QList<bool> m_marks;
    QStringList m_tabs; // the unanswered positions' tabs
    int m_answered = 0;
    QString m_scoreText = QStringLiteral("0");
    QString m_timeText;
    bool m_timeWarning = false;
    bool m_unsaved = false;
    std::optional<Notice> m_lost;
};

} // namespace examora::tester
