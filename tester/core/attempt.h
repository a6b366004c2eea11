#pragma once
// One attempt at a test, from its first question to its end, as a state
// machine: Running until the last position is answered, the time runs out or
// the user breaks off; then Closed. Every event returns an AttemptOutcome
// saying what the test window must do. Its result file write comes first
// (ResultFileKeeper::record), then the window shows the rest in this order:
//   indicators -> reaction / warning box -> question to show (tabs) ->
//   on finishing: hide the test window, final message, results window.
// The clock is the caller's: tick() once per second while the attempt runs;
// a timed test counts down, and every running attempt asks for a rewrite of
// its result file at least every kRewriteSeconds, so that its last write tells
// how long ago it ran (see resumption.h).

#include "tester/core/notice.h"
#include "tester/core/question_builder.h"
#include "tester/core/result_file.h"
#include "tester/core/test_run.h"

#include "common/core/login_session.h"
#include "common/core/question_view.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace examora::tester {

// Seconds of running between two writes of the result file at most.
constexpr int kRewriteSeconds = 30;
// Below this many seconds left the time indicator is red.
constexpr int kTimeWarningSeconds = 20;

// Where a resumed attempt goes on: its answered positions are those whose
// ResultsTable row holds points.
struct ResumePoint
{
    double score = 0;
    int remainingSeconds = 0;
    int remainingAtLastAnswer = 0;
};

// A question put on screen.
struct QuestionDisplay
{
    int position = 0;         // 0-based position index
    bool windowShown = false; // false: the question window (with its tabs) stays hidden
    QuestionView view;
    std::optional<InfoWindowContent> error; // "ОШИБКА В ТЕСТЕ" report for the information window
    QStringList tabs;                       // captions of the unanswered positions, " N "
    int selectedTab = 0;                    // index into `tabs`
    int removedTab = -1; // the answered position's tab, gone from the tabs shown before; -1: none
};

// The results window: the ResultsTable and its three summary lines.
struct ResultsReport
{
    QString title;
    QList<ResultsRow> rows;
    QString answeredLine;
    QString scoreLine;
    QString timeLine;
};

struct AttemptOutcome
{
    bool changed = false; // false: the event was ignored, nothing to do

    QString scoreText;        // the score indicator, "####0.##"
    QString timeText;         // the time indicator, H:mm:ss
    bool timeWarning = false; // less than 20 seconds left: the time indicator is red

    std::optional<Notice> reaction; // the chosen answer's reaction (single choice)
    std::optional<Notice> warning; // "Необходимо отметить хотя бы один вариант ответа!"
    QList<bool> marks; // the answer marks of the question on screen

    std::optional<QuestionDisplay> question;   // show this question (and these tabs)
    std::optional<ResultFileState> resultFile; // write this state now

    bool finished = false;              // the attempt is over: stop the timer, hide the test window
    std::optional<Notice> finalMessage; // score message, or time-up / all-done message
    bool showResultsWindow = false;
    std::optional<ResultsReport> report;
};

// The question of the exit button during an attempt at the test `title`.
Notice breakOffQuestion(const QString& title);
// The warning of a multiple choice question confirmed without a mark.
Notice noAnswerMarkedWarning();

class Attempt
{
public:
    enum class State
    {
        Running,
        Closed
    };

    Attempt(TestRun run, LoginSession session, PictureCheck pictureUsable = {});
    // An interrupted attempt going on from `point`.
    Attempt(TestRun run, LoginSession session, PictureCheck pictureUsable,
            const ResumePoint& point);

    // Shows position 1 and asks for the first (open) write of the result file.
    AttemptOutcome start();
    // A resumed attempt: shows its first unanswered position and asks for an
    // open write; when its time ran out (or nothing is left to answer) it ends
    // at once, as at a time-up.
    AttemptOutcome resume();

    // Double click or Enter on an answers-grid row: answer() for a single
    // choice question, toggleMark() for a multiple choice one.
    AttemptOutcome activateRow(int row);
    AttemptOutcome answer(int row);
    AttemptOutcome toggleMark(int row);
    // The confirmation strip of a multiple choice question.
    AttemptOutcome confirm();
    // A question tab picked (index into the current tabs).
    AttemptOutcome selectTab(int tabIndex);
    // One second has passed.
    AttemptOutcome tick();
    // The exit button: ask breakOffQuestion(); on Yes call breakOff().
    Notice breakOffQuestion() const;
    AttemptOutcome breakOff();

    State state() const { return m_state; }
    bool running() const { return m_state == State::Running; }
    const TestRun& run() const { return m_run; }
    double score() const { return m_score; }
    int remainingSeconds() const { return m_remainingSeconds; }
    int answeredCount() const { return int(m_run.positions.size() - m_tabs.size()); }
    QStringList tabCaptions() const;
    // The tab of an unanswered position, or -1 when it has none (answered, or no position).
    int tabOf(int position) const { return int(m_tabs.indexOf(position)); }
    int currentPosition() const { return m_current; }
    const QuestionView& currentView() const { return m_view; }
    bool questionShown() const { return m_windowShown; }
    const QList<bool>& marks() const { return m_marks; }
    QString scoreText() const;
    QString timeText() const;
    bool timeWarning() const { return m_run.timed && m_remainingSeconds < kTimeWarningSeconds; }
    ResultFileState resultFileState() const;
    ResultsReport report() const;

private:
    QuestionDisplay show(int position);
    AttemptOutcome base() const;
    AttemptOutcome recordAnswer(const QString& points, double value);
    AttemptOutcome leavePosition(AttemptOutcome outcome);
    AttemptOutcome finish(AttemptOutcome outcome);
    AttemptOutcome withWrite(AttemptOutcome outcome);
    std::optional<Notice> scoreMessage() const;
    bool showReportAtEnd() const;

    TestRun m_run;
    LoginSession m_session;
    PictureCheck m_pictureUsable;
    State m_state = State::Running;
    QList<int> m_tabs; // unanswered positions, in tab order
    int m_current = -1;
    bool m_windowShown = false;
    QuestionView m_view;
    QList<bool> m_marks;
    double m_score = 0;
    int m_remainingSeconds = 0;
    int m_remainingAtLastAnswer = 0;
    int m_secondsSinceWrite = 0;
};

} // namespace examora::tester
