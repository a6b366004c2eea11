/*
 * Builds the frameless catalogue window and drives it. admitAndListTests lets the LoginGate choose
 * between handing over to the login dialog and listing tests: it fills the three-column grid from
 * the backend's rows while a drawn progress strip runs. startChosenRow passes the current row to
 * chooseRowStep and turns its choice into testChosen or resumeChosen. Every command first asks the
 * same gate whether commands are live, and attemptStarted and attemptEnded tell the gate when an
 * attempt holds the program.
 */
#include "catalogue_window.h"

#include "attempts_lamp.h"
#include "notices.h"
#include "window_frame.h"

#include "tester/core/row_choice.h"
#include "tester/core/tester_backend.h"
#include "tester/core/tester_texts.h"

#include "common/core/login.h"
#include "common/core/login_session.h"
#include "common/core/test_format.h"
#include "common/ui/colors.h"
#include "common/ui/login_dialog.h"
#include "common/ui/plain_text.h"
#include "common/ui/round_button.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>

namespace examora::tester {
namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 420;
constexpr int kRowHeight = 28;
// Far wider than the 568-pixel grid, so a title is never cut at its column's end; with the
// horizontal bar off, the path column stays out of view.
constexpr int kTitleColumnWidth = 2000;

// Order of the grid's columns; the lamp delegate and CatalogueGrid::scrollTo both rely on
// kAttempts being the first.
enum Column
{
    kAttempts,
    kTitle,
    kPath
};

// The title column is far wider than the grid: going to a cell scrolls only
// to its row, so the lamps stay in sight.
class CatalogueGrid : public QTableWidget
{
public:
    using QTableWidget::QTableWidget;
    void scrollTo(const QModelIndex& index, ScrollHint hint) override
    {
        QTableWidget::scrollTo(index.siblingAtColumn(kAttempts), hint);
    }
};

} // namespace

CatalogueWindow::CatalogueWindow(TesterBackend* backend, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_backend(backend),
      m_clock([] { return QDateTime::currentDateTime(); }), m_heading(new QLabel(this)),
      m_grid(new CatalogueGrid(this)), m_progressFrame(new QWidget(this)),
      m_progressStrip(new QWidget(m_progressFrame)), m_progressCaption(new QLabel(m_progressFrame)),
      m_passwordButton(new RoundButton(RoundButton::Glyph::Password, kPasswordCaption, this)),
      m_exitButton(new RoundButton(RoundButton::Glyph::Exit, kExitCaption, this))
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(kTesterTitle);
    resize(kWidth, kHeight);

    m_heading->setObjectName(QStringLiteral("Label1"));
    styleHeading(m_heading, kTesterTitle, 28);
    m_heading->setGeometry(20, 14, 300, 36);

    m_grid->setObjectName(QStringLiteral("StringGrid1"));
    m_grid->setColumnCount(3);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setShowGrid(false);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setTabKeyNavigation(false);
    m_grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    // With rows 28 pixels high this makes a 36 by 28 cell, in which the delegate draws a 24-pixel
    // lamp.
    m_grid->setColumnWidth(kAttempts, kRowHeight + 8);
    m_grid->setColumnWidth(kTitle, kTitleColumnWidth);
    m_grid->setFont(arialFont(16, false));
    m_grid->setItemDelegateForColumn(kAttempts, new AttemptsLampDelegate(m_grid));
    // Sits below the window header and ends 70 pixels above the bottom, leaving room for the
    // progress frame at kHeight - 44.
    m_grid->setGeometry(16, kWindowHeaderHeight + 12, kWidth - 32,
                        kHeight - kWindowHeaderHeight - 70);
    // Stays hidden until a listing finds at least one test.
    m_grid->hide();
    // Lets eventFilter take Return and Enter pressed in the grid.
    m_grid->installEventFilter(this);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this](int, int) { startChosenRow(); });

    // The progress bar: a strip inside a 310-pixel frame, with a percentage.
    m_progressFrame->setObjectName(QStringLiteral("ProgressFrame"));
    // Centred horizontally with a 1-pixel margin on each side for the border that paintEvent
    // draws: for a 310-pixel strip, left = (600 - 312) / 2 = 144.
    m_progressFrame->setGeometry((kWidth - kProgressFrameWidth - 2) / 2, kHeight - 44,
                                 kProgressFrameWidth + 2, 22);
    m_progressStrip->setObjectName(QStringLiteral("ProgressStrip"));
    // Starts empty; showProgress widens it to each reported barWidth.
    m_progressStrip->setGeometry(1, 1, 0, 20);
    m_progressStrip->setAutoFillBackground(true);
    QPalette stripColors = m_progressStrip->palette();
    stripColors.setColor(QPalette::Window, colorFromWindowsValue(kSystemActiveCaption));
    m_progressStrip->setPalette(stripColors);
    m_progressCaption->setObjectName(QStringLiteral("ProgressCaption"));
    m_progressCaption->setTextFormat(Qt::PlainText);
    m_progressCaption->setGeometry(1, 1, kProgressFrameWidth, 20);
    m_progressCaption->setAlignment(Qt::AlignCenter);
    m_progressFrame->hide();

    m_passwordButton->setObjectName(QStringLiteral("PasswordButton"));
    m_exitButton->setObjectName(QStringLiteral("ExitButton"));
    for (RoundButton* button : {m_passwordButton, m_exitButton})
        button->setPanelColor(windowHeaderColor());
    m_exitButton->move(kWidth - 70, 5);
    m_passwordButton->move(kWidth - 125, 5);
    connect(m_passwordButton, &RoundButton::clicked, this, &CatalogueWindow::changeUser);
    connect(m_exitButton, &RoundButton::clicked, this, &CatalogueWindow::leaveProgram);
    setTabOrder(m_grid, m_passwordButton);
    setTabOrder(m_passwordButton, m_exitButton);
}

void CatalogueWindow::admitAndListTests()
{
    const LoginSession& session = loginSession();
    const LoginGate::Admission admission = m_gate.admit(session);
    // A busy gate leaves the window exactly as it is.
    if (admission == LoginGate::Admission::Busy)
        return;
    if (admission == LoginGate::Admission::Refused) {
        m_grid->hide();
        hide();
        if (m_login)
            m_login->showForLogin();
        return;
    }
    m_passwordButton->setToolTip(plainToolTip(session.userHint()));
    if (m_login)
        m_login->hide();
    centreOnScreen();
    show();

    // listTests runs before this method returns, so the buttons are switched off for the whole
    // listing and switched back on after it.
    m_passwordButton->setEnabled(false);
    m_exitButton->setEnabled(false);
    m_progressStrip->resize(0, m_progressStrip->height());
    m_progressCaption->clear();
    m_progressFrame->show();
    // Leaves a single empty row while the list is built.
    m_grid->setRowCount(1);
    m_grid->clearContents();

    const CatalogueBuild build =
        m_backend->listTests([this](const CatalogueProgress& progress) { showProgress(progress); });
    // Kept so that grid row i always shows m_rows[i]; startChosenRow relies on this.
    m_rows = build.rows;

    m_progressFrame->hide();
    m_passwordButton->setEnabled(true);
    m_exitButton->setEnabled(true);
    fillGrid();
    centreOnScreen();
    // With no tests, only the notice is shown, and the grid stays hidden.
    if (build.noTests) {
        m_grid->hide();
        showNotice(*build.noTests);
    } else {
        m_grid->show();
        m_grid->setFocus();
    }
}

void CatalogueWindow::showProgress(const CatalogueProgress& progress)
{
    m_progressStrip->resize(progress.barWidth, m_progressStrip->height());
    // An empty caption keeps the previous text.
    if (!progress.caption.isEmpty())
        m_progressCaption->setText(progress.caption);
    // The event loop does not run while listTests works, so an immediate repaint is needed for the
    // strip to move during the listing.
    if (m_progressFrame->isVisible())
        m_progressFrame->repaint();
}

void CatalogueWindow::fillGrid()
{
    m_grid->clearContents();
    m_grid->setRowCount(int(m_rows.size()));
    for (int row = 0; row < m_rows.size(); ++row) {
        const CatalogueRow& entry = m_rows[row];
        m_grid->setItem(row, kAttempts, new QTableWidgetItem(entry.attemptsText()));
        m_grid->setItem(row, kTitle, new QTableWidgetItem(entry.title));
        m_grid->setItem(row, kPath, new QTableWidgetItem(entry.path));
    }
    // Selecting a title cell still scrolls only to the row, through CatalogueGrid, keeping the
    // lamps in view.
    if (!m_rows.isEmpty())
        m_grid->setCurrentCell(0, kTitle);
    m_grid->scrollToTop();
    // Brings back the attempts column if the view had been scrolled sideways.
    m_grid->horizontalScrollBar()->setValue(0);
}

void CatalogueWindow::centreOnScreen()
{
    const QScreen* display = screen();
    if (!display)
        return;
    const QRect available = display->availableGeometry();
    // For example, a 1920-pixel-wide available area and the 600-pixel window give left =
    // available.left() + 660.
    const int left = available.left() + qRound((available.width() - width()) * 0.5);
    const int top = available.top() + qRound((available.height() - height()) * 0.5);
    move(left, top);
}

void CatalogueWindow::attemptStarted()
{
    // The gate learns of the attempt before the window hides, so its commands are inert from then
    // on.
    m_gate.busyStarted();
    hide();
}

void CatalogueWindow::attemptEnded()
{
    m_gate.busyEnded();
}

void CatalogueWindow::startChosenRow()
{
    if (!m_gate.commandsLive())
        return;
    const int row = m_grid->currentRow();
    // Guards against no current row (-1) and any row beyond the listed tests.
    if (row < 0 || row >= m_rows.size())
        return;
    const CatalogueRow entry = m_rows[row];
    // Yes gives true and No gives false; any other answer, such as Cancel or closing the box,
    // gives an empty optional, meaning no answer.
    const RowChoice choice = chooseRowStep(*m_backend, entry, m_clock(), [](const Notice& notice) {
        const MessageAnswer answer = showNotice(notice);
        if (answer == MessageAnswer::Yes || answer == MessageAnswer::No)
            return std::optional<bool>(answer == MessageAnswer::Yes);
        return std::optional<bool>();
    });
    switch (choice.step) {
    case RowChoice::Step::Resume:
        Q_EMIT resumeChosen(entry, choice.resultFilePath);
        break;
    case RowChoice::Step::Start:
        Q_EMIT testChosen(entry.path);
        break;
    case RowChoice::Step::Nothing:
        break;
    }
}

void CatalogueWindow::changeUser()
{
    if (!m_gate.commandsLive())
        return;
    // The gate is told before the dialog opens, so the window's commands stay inert while the
    // dialog is open.
    m_gate.loginShown();
    hide();
    if (m_login)
        m_login->showForChangeOfUser();
}

void CatalogueWindow::leaveProgram()
{
    // close() goes through closeEvent, which asks the exit question before anything ends.
    if (m_gate.commandsLive())
        close();
}

void CatalogueWindow::closeEvent(QCloseEvent* event)
{
    // The answer to the exit question, passed to closeOrStay with m_end, decides whether the
    // window closes and the program ends or it stays open.
    closeOrStay(*event, askToLeave(*this, kExitQuestion), m_end);
}

bool CatalogueWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Both the main Return key and the keypad Enter start the row; returning true keeps the
        // key from the grid's own handling.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            startChosenRow();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CatalogueWindow::paintEvent(QPaintEvent*)
{
    paintWindowFrame(this);
    QPainter painter(this);
    // The frame has no border of its own, so one is drawn on the window around it; the -1
    // adjustments keep the rectangle's right and bottom edges inside the frame's 1-pixel margin.
    painter.drawRect(m_progressFrame->isVisible()
                         ? m_progressFrame->geometry().adjusted(0, 0, -1, -1)
                         : QRect());
}

} // namespace examora::tester
