#pragma once
// The catalogue window `TForm1`, the tester's main window. Data flow: when
// the window is activated (at start, after a login, after an attempt) it
// checks the LoginSession; nobody admitted -> it hides and shows the login
// dialog; otherwise the TesterBackend lists the tests the user may take with
// the attempts left, while a progress strip runs. A double click or Enter on
// a row asks the test window to start that test, or first offers to go on
// with an interrupted attempt at it (chooseRowStep); the password button changes the user; the exit
// button (or closing) asks before the program ends. The LoginGate (common core) keeps these
// commands inert, and the window hidden, while the login dialog is open or an attempt runs.

#include "common/core/login_gate.h"
#include "common/ui/program_end.h"
#include "tester/core/catalogue.h"

#include <QDateTime>
#include <QWidget>

#include <functional>

class QLabel;
class QTableWidget;

namespace examora {
class LoginDialog;
class RoundButton;
} // namespace examora

namespace examora::tester {

class TesterBackend;

class CatalogueWindow : public QWidget
{
    Q_OBJECT
public:
    explicit CatalogueWindow(TesterBackend* backend, QWidget* parent = nullptr);

    void setLoginDialog(LoginDialog* dialog) { m_login = dialog; }
    // The clock that tells how long ago an interrupted attempt was written (tests fix it).
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    // What ending the program does (default: leave the event loop).
    void setEndProgramHandler(std::function<void()> handler)
    {
        m_end.setHandler(std::move(handler));
    }

    const QList<CatalogueRow>& rows() const { return m_rows; }
    QTableWidget* grid() const { return m_grid; }
    // An attempt started from this window: it hides until attemptEnded().
    void attemptStarted();
    void attemptEnded();

public Q_SLOTS:
    // Activation: admit the user and rebuild the list, or ask for a login.
    void admitAndListTests();
    // Start the test of a row (double click or Enter).
    void startChosenRow();
    // Change of user.
    void changeUser();
    void leaveProgram();

Q_SIGNALS:
    // The user chose a test that he may start.
    void testChosen(const QString& testFilePath);
    // The user chose to go on with the interrupted attempt of this result file.
    void resumeChosen(const CatalogueRow& row, const QString& resultFilePath);

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showProgress(const CatalogueProgress& progress);
    void fillGrid();
    void centreOnScreen();

    TesterBackend* m_backend;
    LoginGate m_gate{LoginProgram::Tester};
    LoginDialog* m_login = nullptr;
    ProgramEnd m_end;
    std::function<QDateTime()> m_clock;
    QList<CatalogueRow> m_rows;
    QLabel* m_heading;
    QTableWidget* m_grid;
    QWidget* m_progressFrame;
    QWidget* m_progressStrip;
    QLabel* m_progressCaption;
    RoundButton* m_passwordButton;
    RoundButton* m_exitButton;
    bool m_closeConfirmed = false;
};

} // namespace examora::tester
