/*
 * Drives one attempt through its events. Each public event checks that the attempt still runs,
 * changes the score, the clock or the list of unanswered positions, and returns an AttemptOutcome
 * built on base(). An answer goes through recordAnswer and then leavePosition, which either shows
 * the first unanswered tab or calls finish. withWrite attaches the result file state and restarts
 * the rewrite count. The results table in m_run is the shared record: show() updates its question
 * text, recordAnswer fills in points and time, and report() and resultFileState() read it back.
 */
#include "attempt.h"

#include "tester/core/tester_texts.h"

#include "common/core/formats.h"
#include "common/core/test_text_reader.h"

namespace examora::tester {
namespace {

// The percent is appended with a closing parenthesis to a line the caller opened. `whole` must be
// nonzero, and report() checks that before every call. For example, 3 answered of 4 gives 75 and
// the text "75%)".
QString percentText(double part, double whole)
{
    return QString::number(roundHalfEven(part * 100 / whole)) + QStringLiteral("%)");
}

} // namespace

// A fresh attempt has every position unanswered, in position order, and the full limit left both
// now and at the last answer.
Attempt::Attempt(TestRun run, LoginSession session, PictureCheck pictureUsable)
    : m_run(std::move(run)), m_session(std::move(session)),
      m_pictureUsable(std::move(pictureUsable)), m_remainingSeconds(m_run.timeLimitSeconds),
      m_remainingAtLastAnswer(m_run.timeLimitSeconds)
{
    for (int position = 0; position < m_run.positions.size(); ++position)
        m_tabs.append(position);
}

Attempt::Attempt(TestRun run, LoginSession session, PictureCheck pictureUsable,
                 const ResumePoint& point)
    : Attempt(std::move(run), std::move(session), std::move(pictureUsable))
{
    m_score = point.score;
    m_remainingSeconds = point.remainingSeconds;
    m_remainingAtLastAnswer = point.remainingAtLastAnswer;
    // Resuming rebuilds the tabs from the results table, where a row with no points is still
    // unanswered. The score and both clocks come from the resume point and replace the full limit
    // set by the delegated constructor.
    m_tabs.clear();
    for (int position = 0; position < m_run.resultsTable.size(); ++position) {
        if (m_run.resultsTable[position].points.isEmpty())
            m_tabs.append(position);
    }
}

QStringList Attempt::tabCaptions() const
{
    QStringList captions;
    for (int position : m_tabs)
        captions.append(TestRun::tabCaption(position));
    return captions;
}

QString Attempt::scoreText() const
{
    return formatScore(m_score);
}

QString Attempt::timeText() const
{
    return formatSeconds(m_remainingSeconds);
}

// This is the common outcome of any handled event: changed is true and the indicators and current
// marks are filled in. Callers add a question, notices or a write to it.
AttemptOutcome Attempt::base() const
{
    AttemptOutcome outcome;
    outcome.changed = true;
    outcome.scoreText = scoreText();
    outcome.timeText = timeText();
    outcome.timeWarning = timeWarning();
    outcome.marks = m_marks;
    return outcome;
}

QuestionDisplay Attempt::show(int position)
{
    m_current = position;
    // The previous view is passed in along with the row's earlier text, which is then replaced by
    // appendQuestionText with the built lines.
    QuestionBuild build = BuildQuestion(m_run.testText, m_run.positions[position],
                                        m_run.testFolder(), m_view, m_pictureUsable);
    ResultsRow& row = m_run.resultsTable[position];
    row.questionText = appendQuestionText(row.questionText, build.textLines);
    m_view = build.view;
    m_windowShown = build.shown;
    // Every showing clears the marks, so marks on a multiple choice question are lost when the
    // user switches tabs.
    m_marks = QList<bool>(m_view.answers.size(), false);

    QuestionDisplay display;
    display.position = position;
    display.windowShown = build.shown;
    display.view = m_view;
    display.error = build.error;
    display.tabs = tabCaptions();
    display.selectedTab = int(m_tabs.indexOf(position));
    return display;
}

AttemptOutcome Attempt::start()
{
    // An attempt with no positions returns an unchanged outcome and stays Running.
    if (!running() || m_run.positions.isEmpty())
        return {};
    AttemptOutcome outcome = base();
    outcome.question = show(m_tabs.first());
    // The marks are copied again because show() reset them after base() had captured the old ones.
    outcome.marks = m_marks;
    return withWrite(std::move(outcome));
}

AttemptOutcome Attempt::resume()
{
    if (!running())
        return {};
    // A timed resume with no time left ends at once. Clamping to zero makes finish() pick the
    // time-up message.
    if (m_run.timed && m_remainingSeconds < 1) {
        m_remainingSeconds = 0;
        return finish(base());
    }
    // When every position was answered before the interruption, the attempt ends with the
    // all-answered message.
    if (m_tabs.isEmpty())
        return finish(base());
    return start();
}

AttemptOutcome Attempt::withWrite(AttemptOutcome outcome)
{
    outcome.resultFile = resultFileState();
    m_secondsSinceWrite = 0;
    return outcome;
}

AttemptOutcome Attempt::activateRow(int row)
{
    return m_view.multipleChoice ? toggleMark(row) : answer(row);
}

AttemptOutcome Attempt::answer(int row)
{
    // The event is ignored while the question window is hidden, for a multiple choice question, or
    // for a row out of range.
    if (!running() || !m_windowShown || m_view.multipleChoice || row < 0 ||
        row >= m_view.answers.size())
        return {};
    const AnswerRow& chosen = m_view.answers[row];
    const auto value = parseDecimal(chosen.score);
    // A score that does not parse as a number changes nothing: no points are recorded and the
    // position stays open.
    if (!value)
        return {};
    const QString reaction = chosen.reaction;
    AttemptOutcome outcome = recordAnswer(chosen.score, *value);
    // An answer that earns points is told with the information icon, others with a warning.
    if (!reaction.isEmpty())
        outcome.reaction = Notice{reaction, m_run.title(),
                                  *value > 0 ? NoticeIcon::Information : NoticeIcon::Warning};
    return leavePosition(std::move(outcome));
}

AttemptOutcome Attempt::toggleMark(int row)
{
    // The range is checked against m_marks, which show() sized to the answers on screen.
    if (!running() || !m_windowShown || !m_view.multipleChoice || row < 0 || row >= m_marks.size())
        return {};
    m_marks[row] = !m_marks[row];
    return base();
}

AttemptOutcome Attempt::confirm()
{
    if (!running() || !m_windowShown || !m_view.multipleChoice)
        return {};
    // Only marked rows with a parsable score count. When none does, including when nothing is
    // marked, the warning is returned and the position stays open.
    bool anyNumber = false;
    double sum = 0;
    for (int row = 0; row < m_marks.size(); ++row) {
        if (!m_marks[row])
            continue;
        if (const auto value = parseDecimal(m_view.answers[row].score)) {
            anyNumber = true;
            sum += *value;
        }
    }
    if (!anyNumber) {
        AttemptOutcome outcome = base();
        outcome.warning = noAnswerMarkedWarning();
        return outcome;
    }
    // The sum is both added to the score and stored, formatted, as the row's points; marks worth 1
    // and 0.5 record 1.5.
    return leavePosition(recordAnswer(formatGeneral(sum), sum));
}

AttemptOutcome Attempt::recordAnswer(const QString& points, double value)
{
    ResultsRow& row = m_run.resultsTable[m_current];
    row.points = points;
    // The time taken is the countdown since the previous answer or since the start. With 540
    // seconds left at the last answer and 480 now, it is 60 seconds. In an untimed test the
    // remaining seconds never change, so this stays at zero.
    row.timeTaken = formatSeconds(m_remainingAtLastAnswer - m_remainingSeconds);
    m_remainingAtLastAnswer = m_remainingSeconds;
    m_score += value;
    return base();
}

AttemptOutcome Attempt::leavePosition(AttemptOutcome outcome)
{
    // The tab index from before removal is handed to the window so that it can drop that tab.
    const int removed = int(m_tabs.indexOf(m_current));
    if (removed >= 0)
        m_tabs.removeAt(removed);
    // Answering the last unanswered position finishes the attempt.
    if (m_tabs.isEmpty())
        return finish(std::move(outcome));
    outcome.question = show(m_tabs.first());
    outcome.question->removedTab = removed;
    outcome.marks = m_marks;
    return withWrite(std::move(outcome));
}

AttemptOutcome Attempt::selectTab(int tabIndex)
{
    // Picking a tab asks for no write.
    if (!running() || !m_windowShown || tabIndex < 0 || tabIndex >= m_tabs.size())
        return {};
    AttemptOutcome outcome = base();
    outcome.question = show(m_tabs[tabIndex]);
    outcome.marks = m_marks;
    return outcome;
}

AttemptOutcome Attempt::tick()
{
    if (!running())
        return {};
    AttemptOutcome outcome;
    // Only a timed attempt counts down, and it finishes on the tick that takes it below one
    // second.
    if (m_run.timed) {
        --m_remainingSeconds;
        if (m_remainingSeconds < 1) {
            m_remainingSeconds = 0;
            return finish(base());
        }
        outcome = base();
    }
    // Every running attempt, timed or not, asks for a write once kRewriteSeconds ticks have passed
    // since the last one. Between writes, an untimed tick returns an unchanged outcome.
    if (++m_secondsSinceWrite >= kRewriteSeconds) {
        if (!outcome.changed)
            outcome = base();
        outcome = withWrite(std::move(outcome));
    }
    return outcome;
}

Notice noAnswerMarkedWarning()
{
    return Notice{kNoAnswerMarkedText, kNoAnswerMarkedTitle, NoticeIcon::Warning};
}

Notice breakOffQuestion(const QString& title)
{
    return Notice{kBreakOffQuestion, title, NoticeIcon::Question, true, true};
}

Notice Attempt::breakOffQuestion() const
{
    return tester::breakOffQuestion(m_run.title());
}

AttemptOutcome Attempt::breakOff()
{
    if (!running())
        return {};
    // Breaking off closes the attempt without a final message. The report, and whether to show it,
    // are decided as in finish().
    m_state = State::Closed;
    AttemptOutcome outcome = base();
    outcome.finished = true;
    outcome.report = report();
    outcome.showResultsWindow = showReportAtEnd();
    return withWrite(std::move(outcome));
}

AttemptOutcome Attempt::finish(AttemptOutcome outcome)
{
    // The state is set to Closed before withWrite, so the written state records the attempt as
    // closed.
    m_state = State::Closed;
    // The indicators are taken again so that they match the final score and clock.
    outcome.scoreText = scoreText();
    outcome.timeText = timeText();
    outcome.finished = true;
    outcome = withWrite(std::move(outcome));
    outcome.finalMessage = scoreMessage();
    // A score message from the test text takes precedence. Otherwise the message is time-up when a
    // timed test has no time left, and all-answered in every other case.
    if (!outcome.finalMessage) {
        const bool timeUp = m_run.timed && m_remainingSeconds < 1;
        outcome.finalMessage =
            Notice{timeUp ? kTimeUpText : kAllAnsweredText, m_run.title(), NoticeIcon::Warning};
    }
    outcome.report = report();
    outcome.showResultsWindow = showReportAtEnd();
    return outcome;
}

bool Attempt::showReportAtEnd() const
{
    const auto messages = TestTextReader(m_run.testText).messages();
    return messages && messages->report;
}

std::optional<Notice> Attempt::scoreMessage() const
{
    const auto messages = TestTextReader(m_run.testText).messages();
    if (!messages)
        return std::nullopt;
    for (const MessageEntry& entry : messages->entries) {
        // An unparsable bound makes from -1000 greater than to -1001, so that entry never matches.
        // The first matching entry wins: a score of 7 with entries 0–5 and 5–10 takes the second.
        const double from = parseDecimal(entry.lower).value_or(-1000);
        const double to = parseDecimal(entry.upper).value_or(-1001);
        if (from <= m_score && m_score <= to)
            return Notice{entry.text, m_run.title(), NoticeIcon::None};
    }
    return std::nullopt;
}

ResultFileState Attempt::resultFileState() const
{
    ResultFileState state;
    state.testFilePath = m_run.testFilePath;
    state.title = m_run.title();
    state.closed = m_state == State::Closed;
    state.userName = m_session.userName;
    state.group = m_session.group;
    state.answered = answeredCount();
    state.positions = int(m_run.positions.size());
    state.score = m_score;
    state.maxScore = m_run.maxScore;
    state.timed = m_run.timed;
    // In a fresh untimed attempt this stays zero, because tick() never lowers the remaining
    // seconds.
    state.spentSeconds = m_run.timeLimitSeconds - m_remainingSeconds;
    state.limitSeconds = m_run.timeLimitSeconds;
    state.rows = m_run.resultsTable;
    return state;
}

ResultsReport Attempt::report() const
{
    ResultsReport report;
    report.title = m_run.title();
    report.rows = m_run.resultsTable;
    const int total = int(m_run.positions.size());
    const int answered = answeredCount();
    // No positions, no maximum, or an untimed or zero limit each give a fixed line, which keeps
    // percentText away from a zero divisor. For example, 6 of 8 answered gives 75%.
    report.answeredLine =
        total > 0 ? answeredLine(answered, total) + percentText(answered, total) : kNoQuestionsLine;
    report.scoreLine = m_run.maxScore != 0
                           ? scoreLine(formatScore(m_score), formatScore(m_run.maxScore)) +
                                 percentText(m_score, m_run.maxScore)
                           : kNoMaximumLine;
    const int limit = m_run.timeLimitSeconds;
    const int spent = limit - m_remainingSeconds;
    report.timeLine =
        m_run.timed && limit > 0
            ? timeLine(formatSeconds(spent), formatSeconds(limit)) + percentText(spent, limit)
            : kUntimedLine;
    return report;
}

} // namespace examora::tester
