#pragma once
// The test window `TForm3`: a borderless window filling the screen with the
// question screen in it. Data flow: startTest() has the TesterBackend start
// the attempt (resumeTest() take up an interrupted one); every user action
// and every timer tick goes to its AttemptDriver, and the AttemptOutcome it
// returns, written to the result file already, is applied in order:
// indicators and marks -> reaction or warning box -> question and tabs -> at
// the end: hide, final message, results window.
// An attempt whose result file cannot be created does not start; while later
// writes fail a red mark is shown and every event writes again.

#include "tester/core/attempt_driver.h"
#include "tester/core/catalogue.h"
#include "tester/core/test_run.h"

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QScrollArea;
class QTimer;

namespace examora {
class QuestionScreen;
}

namespace examora::tester {

class InfoWindow;
class ResultsWindow;
class TesterBackend;

class TestWindow : public QWidget
{
    Q_OBJECT
public:
    TestWindow(TesterBackend* backend, InfoWindow* info, ResultsWindow* results,
               QWidget* parent = nullptr);
    ~TestWindow() override;

    // The clock of the moments written into the result file and of the time
    // that passed since an interrupted attempt was written (tests fix it).
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    // The window that is activated when an attempt ends (the catalogue): the
    // results table shows after it, so that it keeps the focus.
    void setWindowAfterAttempt(QWidget* window) { m_windowAfterAttempt = window; }

    QuestionScreen* screen() const { return m_screen; }
    // The attempt shown (running or ended), or nothing before the first one.
    const AttemptDriver* attempt() const { return m_attempt.get(); }
    QString resultFilePath() const { return m_attempt ? m_attempt->resultFilePath() : QString(); }
    bool timerRunning() const;
    // The large-size mode, 100..300 % (the account's own, changed by Ctrl++ / Ctrl+-).
    int scalePercent() const { return m_scalePercent; }
    void changeScale(int steps);

public Q_SLOTS:
    // Loads the test and starts the attempt; false when it cannot start: it
    // cannot be loaded, its result file cannot be created, or an attempt
    // runs already.
    bool startTest(const QString& testFilePath);
    // Goes on with the interrupted attempt of that result file. When it cannot
    // go on, says why and, when the row has attempts left, offers a new one.
    bool resumeTest(const CatalogueRow& row, const QString& resultFilePath);
    // One second of a running attempt (the timer calls it; tests call it directly).
    void clockTick();
    void showHelp();
    void askToBreakOff();

Q_SIGNALS:
    // The attempt is over and the window hidden; the catalogue rebuilds.
    void attemptEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showTestScreen(const TestRun& run, int scalePercent);
    void apply(const AttemptOutcome& event);
    void finishAttempt(const AttemptOutcome& outcome);
    // Lets the screen grow beyond the window where the question window needs it.
    void fitScreen();

    TesterBackend* m_backend;
    InfoWindow* m_info;
    ResultsWindow* m_results;
    QuestionScreen* m_screen;
    QTimer* m_timer;
    QScrollArea* m_scroll;
    QLabel* m_unsavedMark;
    std::unique_ptr<AttemptDriver> m_attempt;
    std::function<QDateTime()> m_clock;
    int m_scalePercent = 100;
    QWidget* m_windowAfterAttempt = nullptr;
};

} // namespace examora::tester
