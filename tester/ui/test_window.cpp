/*
 * A borderless full-screen window that runs one attempt at a time. startTest() and resumeTest()
 * get an AttemptStart from the backend, keep its AttemptDriver, set up the question screen and
 * start a one-second timer. Screen signals, keyboard shortcuts and timer ticks each call the
 * driver. The AttemptOutcome it returns goes to apply(), which updates the indicators, shows any
 * boxes, the question and the marks, and ends the attempt through finishAttempt(). The information
 * and results windows are shared with the program, not owned here.
 */
#include "test_window.h"

#include "info_window.h"
#include "notices.h"
#include "results_window.h"

#include "tester/core/tester_backend.h"
#include "tester/core/tester_texts.h"

#include "common/core/large_size.h"
#include "common/ui/platform_services.h"
#include "common/ui/question_screen.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace examora::tester {

// The clock defaults to the current time; setClock() replaces it.
TestWindow::TestWindow(TesterBackend* backend, InfoWindow* info, ResultsWindow* results,
                       QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_backend(backend), m_info(info),
      m_results(results), m_screen(new QuestionScreen(this)), m_timer(new QTimer(this)),
      m_scroll(new QScrollArea(this)), m_unsavedMark(new QLabel(kUnsavedMarkText, this)),
      m_clock([] { return QDateTime::currentDateTime(); })
{
    setObjectName(QStringLiteral("TForm3"));
    setWindowTitle(kTestWindowTitle);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // At a large size the screen grows beyond the window and scrolls.
    m_scroll->setObjectName(QStringLiteral("ScrollBox"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFocusPolicy(Qt::NoFocus); // the Tab order stays the screen's own
    m_scroll->setWidget(m_screen);
    layout->addWidget(m_scroll);

    m_unsavedMark->setObjectName(QStringLiteral("UnsavedMark"));
    m_unsavedMark->setStyleSheet(QStringLiteral(
        "QLabel { background: red; color: white; font: bold 16px Arial; padding: 4px; }"));
    // The red mark is sized to its text and pinned to the top-left corner; apply() shows it while
    // the driver reports unsaved data.
    m_unsavedMark->adjustSize();
    m_unsavedMark->move(8, 8);
    m_unsavedMark->hide();

    m_timer->setObjectName(QStringLiteral("Timer1"));
    // Each timeout calls clockTick(), which hands one tick to the driver.
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &TestWindow::clockTick);

    // Activating and toggling an answer both become activateRow(); before the first attempt they
    // do nothing.
    auto activate = [this](int row) {
        if (m_attempt)
            apply(m_attempt->activateRow(row));
    };
    connect(m_screen, &QuestionScreen::answerActivated, this, activate);
    connect(m_screen, &QuestionScreen::answerToggled, this, activate);
    connect(m_screen, &QuestionScreen::confirmClicked, this, [this] {
        if (m_attempt)
            apply(m_attempt->confirm());
    });
    connect(m_screen, &QuestionScreen::tabSelected, this, [this](int index) {
        if (m_attempt)
            apply(m_attempt->selectTab(index));
    });
    connect(m_screen, &QuestionScreen::helpClicked, this, &TestWindow::showHelp);
    // Without a mouse: F1 is the help button, Escape the exit button.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setObjectName(QStringLiteral("HelpKey"));
    // F1 acts only while the help button is shown on the screen.
    connect(help, &QShortcut::activated, this, [this] {
        if (m_screen->isHelpShown())
            showHelp();
    });
    auto* exit = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    exit->setObjectName(QStringLiteral("ExitKey"));
    connect(exit, &QShortcut::activated, this, &TestWindow::askToBreakOff);
    // Ctrl++ and Ctrl+- change the size of everything on the screen.
    for (const QKeySequence& keys : QKeySequence::keyBindings(QKeySequence::ZoomIn))
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [this] { changeScale(1); });
    for (const QKeySequence& keys : QKeySequence::keyBindings(QKeySequence::ZoomOut))
        connect(new QShortcut(keys, this), &QShortcut::activated, this,
                [this] { changeScale(-1); });
    // The exit button asks the same question as Escape.
    connect(m_screen, &QuestionScreen::exitClicked, this, &TestWindow::askToBreakOff);
}

TestWindow::~TestWindow() = default;

bool TestWindow::timerRunning() const
{
    return m_timer->isActive();
}

bool TestWindow::startTest(const QString& testFilePath)
{
    // Only a running attempt blocks a new one; an ended one is replaced.
    if (m_attempt && m_attempt->running())
        return false;
    AttemptStart start = m_backend->startAttempt(testFilePath, m_clock);
    // The notices are shown before the check, so a failed start explains itself first.
    for (const Notice& notice : start.notices)
        showNotice(notice);
    if (!start.attempt) {
        // Without an attempt the introduction is shown on its own, with no window to follow.
        if (start.info)
            m_info->showContent(*start.info);
        return false;
    }
    m_attempt = std::move(start.attempt);
    m_unsavedMark->hide();
    showTestScreen(start.display, start.scalePercent);
    // The first outcome is applied only after the screen is set up, and the timer starts only
    // after it.
    apply(start.first);
    m_timer->start();
    // The introduction follows the test window, which takes the focus as it fills the screen.
    if (start.info)
        m_info->showContent(*start.info, this);
    return true;
}

bool TestWindow::resumeTest(const CatalogueRow& row, const QString& resultFilePath)
{
    if (m_attempt && m_attempt->running())
        return false;
    AttemptStart start = m_backend->resumeAttempt(row, resultFilePath, m_clock);
    if (!start.attempt) {
        bool newAttempt = false;
        // Only the last notice decides: it must be a Yes/No notice answered Yes. For example, a
        // first notice answered Yes followed by a plain Ok notice gives false.
        for (const Notice& notice : start.notices)
            newAttempt = showNotice(notice) == MessageAnswer::Yes && notice.yesNo;
        // A new attempt goes through startTest() with all of its checks.
        return newAttempt && startTest(row.path);
    }
    m_attempt = std::move(start.attempt);
    m_unsavedMark->hide();
    // A resumed attempt that is already finished skips the screen and the timer; apply() goes
    // straight to its end.
    if (!start.first.finished) {
        showTestScreen(start.display, start.scalePercent);
        m_timer->start();
    }
    apply(start.first);
    // A finished resume returns false, so the catalogue is not told that an attempt started.
    return m_attempt->running();
}

void TestWindow::showTestScreen(const TestRun& run, int scalePercent)
{
    setWindowTitle(run.title());
    m_screen->hideQuestion();
    m_scalePercent = scalePercent;
    m_screen->setScale(m_scalePercent);
    m_screen->setTitleLook(scaledTitleLook(run.look, m_scalePercent));
    // The time indicator appears only for a timed test that shows it, and stays empty until an
    // outcome brings a time text.
    m_screen->setTimeIndicator(run.timed && run.showTimeIndicator, QString());
    m_screen->setTimeNote(run.timeNote);
    m_screen->setScoreIndicator(run.showScoreIndicator, QStringLiteral("0"), run.maxScoreText());
    // No tabs, and -1 selects none, until the first question brings them.
    m_screen->setTabs({}, -1);
    // The whole screen, also where no window manager handles full-screen windows.
    if (const QScreen* display = QGuiApplication::primaryScreen())
        setGeometry(display->geometry());
    showFullScreen();
    raise();
    activateWindow();
}

void TestWindow::apply(const AttemptOutcome& outcome)
{
    // An unchanged outcome skips everything, the end of the attempt included.
    if (!outcome.changed)
        return;
    // Raising the mark keeps it above the scroll area.
    m_unsavedMark->setVisible(m_attempt->unsaved());
    m_unsavedMark->raise();

    m_screen->setScoreText(outcome.scoreText);
    // An empty time text leaves the last one on show.
    if (!outcome.timeText.isEmpty())
        m_screen->setTimeText(outcome.timeText, outcome.timeWarning);

    if (outcome.reaction || outcome.warning) {
        // The window is disabled while the boxes are open, so input cannot reach the screen.
        setEnabled(false);
        if (outcome.reaction)
            showNotice(*outcome.reaction);
        if (outcome.warning)
            showNotice(*outcome.warning);
        setEnabled(true);
        // The timer runs on while a box is open. When it ended the attempt
        // meanwhile, that end is written and shown already: the rest of this
        // outcome (the next question) would undo it.
        if (!outcome.finished && m_attempt && !m_attempt->running())
            return;
    }

    if (outcome.question) {
        const QuestionDisplay& display = *outcome.question;
        if (display.windowShown) {
            m_screen->showQuestion(scaledQuestionView(display.view, m_scalePercent));
            m_screen->setTabs(display.tabs, display.selectedTab, display.removedTab);
            // fitScreen() comes after showQuestion(), so the required size is that of the new
            // question.
            fitScreen();
        } else {
            m_screen->hideQuestion();
        }
        if (display.error)
            m_info->showContent(*display.error);
    }
    // Marks are set even when the outcome has no question.
    m_screen->setAnswerMarks(outcome.marks);

    if (outcome.finished)
        finishAttempt(outcome);
}

void TestWindow::changeScale(int steps)
{
    if (!m_attempt || !m_attempt->running())
        return;
    m_scalePercent = steppedScale(m_scalePercent, steps);
    m_screen->setScale(m_scalePercent);
    m_screen->setTitleLook(scaledTitleLook(m_attempt->look(), m_scalePercent));
    // The question is rebuilt at the new size only when one is shown, and its marks are set again
    // afterwards.
    if (m_attempt->questionShown()) {
        m_screen->showQuestion(scaledQuestionView(m_attempt->currentView(), m_scalePercent));
        m_screen->setAnswerMarks(m_attempt->marks());
    }
    fitScreen();
}

void TestWindow::fitScreen()
{
    // Used as the minimum size in a resizable scroll area, the required size lets the screen grow
    // beyond the window and scroll.
    m_screen->setMinimumSize(m_screen->requiredSize());
}

void TestWindow::finishAttempt(const AttemptOutcome& outcome)
{
    // The timer stops first, so no tick reaches the driver while the end boxes are open.
    m_timer->stop();
    m_info->hide();
    hide();
    // When the last write failed, the notice about the lost data comes before the final message.
    if (m_attempt->unsaved())
        showNotice(m_attempt->lostNotice());
    if (outcome.finalMessage)
        showNotice(*outcome.finalMessage);
    if (outcome.report)
        m_results->setReport(*outcome.report);
    // The catalogue reacts to this signal and becomes active, then the results window is shown
    // after it, so the results window ends up on top.
    Q_EMIT attemptEnded();
    if (outcome.showResultsWindow)
        m_results->showReport(m_windowAfterAttempt);
}

void TestWindow::clockTick()
{
    if (m_attempt && m_attempt->running())
        apply(m_attempt->tick());
}

void TestWindow::showHelp()
{
    if (!m_attempt)
        return;
    // The current question decides whether help runs a command line or shows content in the
    // information window.
    const HelpAction action = helpActionFor(m_attempt->currentView());
    if (action.runCommand) {
        const Result<void> started =
            platformServices().startCommandLine(action.commandLine, QString());
        if (!started)
            platformServices().showError(started.reason());
    } else
        m_info->showContent(action.info);
    // Back to the answers, not to the button, once the help is read.
    m_screen->focusAnswers();
}

void TestWindow::askToBreakOff()
{
    if (!m_attempt || !m_attempt->running())
        return;
    // The window is disabled around the question box, as in apply().
    setEnabled(false);
    const bool yes = showNotice(m_attempt->breakOffQuestion()) == MessageAnswer::Yes;
    setEnabled(true);
    if (yes)
        apply(m_attempt->breakOff());
    else
        m_screen->focusAnswers();
}

// Spontaneous close events from the window system are ignored, while close() called by the program
// is accepted.
void TestWindow::closeEvent(QCloseEvent* event)
{
    // The window system cannot close it; only the end of an attempt hides it.
    if (event->spontaneous())
        event->ignore();
    else
        event->accept();
}

} // namespace examora::tester
