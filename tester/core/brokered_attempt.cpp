/*
 * Drives an attempt whose state lives in the broker. Each user action becomes one BrokerClient
 * request, and the reply's outcome goes through received() and track(). Those copy the indicators,
 * marks, question view and unanswered tabs into members, so the window's queries are answered
 * without a request. A reply with no outcome either changes nothing or ends the attempt through
 * brokerLost(), which builds a finished outcome from the last kept indicators.
 */
#include "brokered_attempt.h"

#include "tester/core/result_file_keeper.h"
#include "tester/core/test_run.h"
#include "tester/core/tester_texts.h"

#include <QFileInfo>

namespace examora::tester {
namespace {

// Refusals that leave the attempt as it was: a row that cannot be chosen, a
// tab or a position that is not there any more.
bool changesNothing(const BrokerAnswer& answer)
{
    // These refusals name a row, tab or position the broker no longer has; received() treats them
    // like an ok reply, so the attempt keeps running.
    return answer.error == QLatin1String(broker::error::kRows) ||
           answer.error == QLatin1String(broker::error::kPosition) ||
           answer.error == QLatin1String(broker::error::kAnswered);
}

} // namespace

BrokeredAttempt::BrokeredAttempt(std::shared_ptr<BrokerClient> client, const BrokerAttempt& started)
    : m_client(std::move(client)), m_header(started.header), m_resultFile(started.resultFile)
{
    m_first = track(started.first);
    // Needs m_tabs filled by track() above: with 10 positions and 7 tabs left the count starts at
    // 3, and a first outcome without a question leaves m_tabs empty, so every position counts as
    // answered.
    m_answered = m_header.positions - int(m_tabs.size());
}

AttemptOutcome BrokeredAttempt::track(const AttemptOutcome& outcome)
{
    // An unchanged outcome carries no display data, so the kept state stays as it is.
    if (!outcome.changed)
        return outcome;
    m_scoreText = outcome.scoreText;
    // An empty time text keeps the last one, so a reply without time does not blank the indicator.
    if (!outcome.timeText.isEmpty()) {
        m_timeText = outcome.timeText;
        m_timeWarning = outcome.timeWarning;
    }
    m_marks = outcome.marks;
    if (outcome.question) {
        m_position = outcome.question->position;
        m_questionShown = outcome.question->windowShown;
        m_view = outcome.question->view;
        m_tabs = outcome.question->tabs; // the unanswered positions
    }
    // From here on every action method returns an empty outcome without a request.
    if (outcome.finished)
        m_running = false;
    return outcome;
}

AttemptOutcome BrokeredAttempt::received(const BrokerAnswer& answer, const AttemptOutcome& outcome)
{
    // The saved flag is taken from every reply; a notice that comes with an unsaved reply is kept
    // for lostNotice().
    m_unsaved = !answer.saved;
    if (m_unsaved && answer.notice)
        m_lost = answer.notice;
    if (answer.object.contains("outcome"))
        return track(outcome);
    if (answer.ok || changesNothing(answer))
        return {};
    return brokerLost(answer.reason);
}

AttemptOutcome BrokeredAttempt::brokerLost(const QString& reason)
{
    m_running = false;
    AttemptOutcome outcome = standing();
    outcome.finished = true;
    outcome.finalMessage =
        Notice{kBrokerLostText.arg(reason), m_header.look.title, NoticeIcon::Error};
    return outcome;
}

AttemptOutcome BrokeredAttempt::standing() const
{
    AttemptOutcome outcome;
    outcome.changed = true;
    outcome.scoreText = m_scoreText;
    outcome.timeText = m_timeText;
    outcome.timeWarning = m_timeWarning;
    outcome.marks = m_marks;
    return outcome;
}

AttemptOutcome BrokeredAttempt::activateRow(int row)
{
    if (!m_running || !m_questionShown)
        return {};
    // In multiple choice a click only toggles the row's mark on the broker; in single choice the
    // click answers at once with that row.
    if (m_view.multipleChoice) {
        AttemptOutcome outcome;
        const BrokerAnswer answer = m_client->mark(row, &outcome);
        return received(answer, outcome);
    }
    return answerWith({row});
}

AttemptOutcome BrokeredAttempt::confirm()
{
    if (!m_running || !m_questionShown || !m_view.multipleChoice)
        return {};
    QList<int> rows;
    // The rows sent are the marks the broker last returned.
    for (int row = 0; row < m_marks.size(); ++row) {
        if (m_marks[row])
            rows.append(row);
    }
    // Nothing marked: no request, only the standing indicators with a warning.
    if (rows.isEmpty()) {
        AttemptOutcome outcome = standing();
        outcome.warning = noAnswerMarkedWarning();
        return outcome;
    }
    return answerWith(rows);
}

AttemptOutcome BrokeredAttempt::answerWith(const QList<int>& rows)
{
    AttemptOutcome outcome;
    QString points;
    const BrokerAnswer answer = m_client->answer(m_position, rows, &outcome, &points);
    // Points come back only for an answer the broker wrote, so the count grows once per accepted
    // answer.
    if (!points.isEmpty())
        ++m_answered;
    return received(answer, outcome);
}

AttemptOutcome BrokeredAttempt::selectTab(int tabIndex)
{
    if (!m_running || !m_questionShown || tabIndex < 0 || tabIndex >= m_tabs.size())
        return {};
    // A tab text that names no position gives a negative number, and the click is ignored.
    const int position = TestRun::tabPosition(m_tabs[tabIndex]);
    if (position < 0)
        return {};
    AttemptOutcome outcome;
    const BrokerAnswer answer = m_client->show(position, &outcome);
    return received(answer, outcome);
}

AttemptOutcome BrokeredAttempt::tick()
{
    if (!m_running)
        return {};
    BrokerTime time;
    const BrokerAnswer answer = m_client->time(&time);
    // A time reply may carry a finishing outcome, which is handled like any other reply's.
    if (time.finished)
        return received(answer, *time.finished);
    if (!answer.ok)
        return brokerLost(answer.reason);
    // Untimed attempts still ask, so a failed broker is noticed, but their time display does not
    // change.
    if (!m_header.timed)
        return {};
    m_timeText = time.timeText;
    m_timeWarning = time.timeWarning;
    return standing();
}

Notice BrokeredAttempt::breakOffQuestion() const
{
    return tester::breakOffQuestion(m_header.look.title);
}

AttemptOutcome BrokeredAttempt::breakOff()
{
    if (!m_running)
        return {};
    AttemptOutcome outcome;
    const BrokerAnswer answer = m_client->breakOff(&outcome);
    return received(answer, outcome);
}

Notice BrokeredAttempt::lostNotice() const
{
    // Without the broker's notice, the fallback names the result file's folder, with a trailing
    // slash.
    return m_lost.value_or(resultNotSavedNotice(QFileInfo(m_resultFile).path() + u'/', true));
}

} // namespace examora::tester
