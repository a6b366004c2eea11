/*
 * Builds the results window and drives it. A login gate decides when the data commands are live.
 * Each pass, LoadResultList, reads the results folder through the catalogue with the current
 * filter, sorts the rows by m_sort and hands them to the model, then updates the shown record and
 * the item analysis. The filter boxes grow from the listed rows, and the detail pane follows the
 * record whose path is kept in m_shownRecordPath. Exports, the report and deletion go through
 * ResultsExports and the platform services. m_passRunning and the ModalDepth counter keep a pass
 * from overlapping another pass or an open box. Passes come from the refresh command, the
 * auto-refresh timer and admitUser, which runs on each activation.
 */
#include "results_window.h"

#include "stats/ui/grid_delegates.h"
#include "stats/ui/grid_style.h"
#include "stats/ui/item_analysis_page.h"
#include "stats/ui/record_detail_pane.h"
#include "stats/ui/results_table_model.h"
#include "stats/ui/time_window_strip.h"

#include "stats/core/list_update.h"
#include "stats/core/result_deletion.h"
#include "stats/core/result_list.h"
#include "stats/core/result_sort.h"
#include "stats/core/results_report.h"
#include "stats/core/stats_texts.h"

#include "common/core/common_texts.h"
#include "common/core/installation_folders.h"
#include "common/core/login_gate.h"
#include "common/core/login_session.h"
#include "common/ui/login_dialog.h"
#include "common/ui/options_dialog.h"
#include "common/ui/plain_text.h"
#include "common/ui/platform_services.h"
#include "common/ui/round_button.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace examora::stats {

namespace {

// Adds entries to a filter box without touching the text the user chose or typed.
void appendFilterEntries(QComboBox* box, const QStringList& entries)
{
    // An empty list returns at once. Otherwise the current text is put back if adding the items
    // changed it, so a typed filter survives.
    if (entries.isEmpty())
        return;
    const QString chosen = box->currentText();
    box->addItems(entries);
    if (box->currentText() != chosen)
        box->setCurrentText(chosen);
}

} // namespace

// The clock defaults to the system time. setClock can replace it, and passes and the report read
// the time only through m_clock.
ResultsWindow::ResultsWindow(QWidget* parent)
    : QMainWindow(parent), m_clock([] { return QDateTime::currentDateTime(); })
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(kStatsTitle);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    setFont(font);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    // The timer gets the start-up choice's interval, or 0 when that choice has none. It starts
    // only after a login, through startTimerUnlessOff.
    m_timer->setInterval(autoRefreshInterval(kAutoRefreshAtStart).value_or(0));
    connect(m_timer, &QTimer::timeout, this, &ResultsWindow::autoRefreshTick);

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildLeftPane());
    m_splitter = new QFrame(central);
    m_splitter->setObjectName(QStringLiteral("Panel12"));
    m_splitter->setFixedWidth(1);
    m_splitter->setCursor(Qt::SizeHorCursor);
    m_splitter->setStyleSheet(QStringLiteral("background: gray;"));
    // The one-pixel splitter has no splitter logic of its own. eventFilter turns its press and
    // release positions into a new left-pane width.
    m_splitter->installEventFilter(this);
    layout->addWidget(m_splitter);
    m_detailPane = new RecordDetailPane(central);
    // Switching tabs in the detail pane asks for the analysis. refreshAnalysis returns unless the
    // analysis tab is the one in sight.
    connect(m_detailPane, &RecordDetailPane::pageChanged, this, [this] { refreshAnalysis(); });
    layout->addWidget(m_detailPane, 1);
    setCentralWidget(central);
    buildMenu();

    m_shownPathLabel = new QLabel(this);
    m_shownPathLabel->setObjectName(QStringLiteral("Label15"));
    m_shownPathLabel->setTextFormat(Qt::PlainText);
    m_shownPathLabel->hide();
    setStartingSizes();
}

ResultsWindow::~ResultsWindow() = default;

void ResultsWindow::setStartingSizes()
{
    // The left pane takes the screen width less 310, capped at kLeftPaneWidestStart and never
    // under 200. For example, a 1280-pixel screen gives 970 if the cap allows; without a screen,
    // 600 stays.
    int width = 600;
    if (const QScreen* display = screen())
        width = qMin(display->geometry().width() - 310, kLeftPaneWidestStart);
    m_leftPane->setFixedWidth(qMax(width, 200));
    m_list->setColumnWidth(kColumnState, kGridRowHeight);
    // The file and time-spent columns start at zero width, so they are out of sight while their
    // data stays in the model.
    m_list->setColumnWidth(kColumnFile, 0);
    m_list->setColumnWidth(kColumnTimeSpent, 0);
    m_list->setColumnWidth(kColumnAnsweredRatio, 120);
    m_list->setColumnWidth(kColumnTimeRatio, kTimeRatioColumnWidth);
    m_list->setColumnWidth(kColumnScore, kScoreColumnWidth);
    m_list->setColumnWidth(kColumnDate, kDateColumnWidth);
    // The list and the detail pane stay hidden until a login and a pass show them.
    m_list->hide();
    m_detailPane->hide();
}

QWidget* ResultsWindow::buildLeftPane()
{
    m_leftPane = new QWidget(this);
    m_leftPane->setObjectName(QStringLiteral("Panel1"));
    auto* layout = new QVBoxLayout(m_leftPane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildTopStrip(m_leftPane));

    auto* book = new QTabWidget(m_leftPane);
    book->setObjectName(QStringLiteral("TabbedNotebook1"));
    m_pagePanel = new QWidget(book);
    m_pagePanel->setObjectName(QStringLiteral("Panel3"));
    m_pagePanel->installEventFilter(this);
    auto* page = new QVBoxLayout(m_pagePanel);
    page->setContentsMargins(2, 2, 2, 2);
    page->setSpacing(2);

    m_filterPanel = new QWidget(m_pagePanel);
    m_filterPanel->setObjectName(QStringLiteral("Panel13"));
    m_filterPanel->installEventFilter(this);
    auto* filters = new QVBoxLayout(m_filterPanel);
    filters->setContentsMargins(0, 0, 0, 0);
    filters->setSpacing(2);
    m_testBox = new QComboBox(m_filterPanel);
    m_testBox->setObjectName(QStringLiteral("ComboBox1"));
    m_groupBox = new QComboBox(m_filterPanel);
    m_groupBox->setObjectName(QStringLiteral("ComboBox2"));
    // Both boxes are editable, but typed text is never inserted as an entry. Each starts with its
    // all-entries choice, and further entries come only from growFilterLists.
    for (auto [box, first] : {std::pair{m_testBox, kAllTests}, std::pair{m_groupBox, kAllGroups}}) {
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMaxVisibleItems(24);
        box->addItem(first);
        filters->addWidget(box);
    }
    page->addWidget(m_filterPanel);

    m_list = new QTableView(m_pagePanel);
    styleGrid(m_list, QStringLiteral("StringGrid1"));
    m_model = new ResultsTableModel(m_list);
    m_list->setModel(m_model);
    m_list->setItemDelegate(new ResultListDelegate(m_list));
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_list->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_list->horizontalHeader()->setSortIndicatorShown(true);
    // A section of -1 shows no sort arrow until a heading is clicked.
    m_list->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(m_list->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &ResultsWindow::sortByColumn);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                // Row changes made by showRows itself are ignored, so a pass neither rereads the
                // record nor pops a message. Only a change of row by the user opens the detail.
                if (m_showingRows || current.row() == previous.row())
                    return;
                showDetail(true);
                refreshAnalysis();
            });
    // A double click always switches to the record tab and rereads the record, even on the row
    // that is already current.
    connect(m_list, &QAbstractItemView::doubleClicked, this, [this] {
        m_detailPane->showRecordPage();
        showSelectedRecord();
    });
    page->addWidget(m_list, 1);

    m_countLabel = new QLabel(kCountBeforeLogin, m_pagePanel);
    m_countLabel->setObjectName(QStringLiteral("Panel7"));
    m_countLabel->setTextFormat(Qt::PlainText);
    m_countLabel->setFrameShape(QFrame::Panel);
    m_countLabel->setFrameShadow(QFrame::Sunken);
    page->addStretch(0);
    page->addWidget(m_countLabel);
    book->addTab(m_pagePanel, kCurrentResultsTab);
    layout->addWidget(book, 1);
    return m_leftPane;
}

QWidget* ResultsWindow::buildTopStrip(QWidget* parent)
{
    auto* strip = new QFrame(parent);
    strip->setObjectName(QStringLiteral("Panel2"));
    strip->setFixedHeight(55);
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(4, 2, 4, 2);
    m_timeWindow = new TimeWindowStrip(strip);
    layout->addWidget(m_timeWindow);
    layout->addStretch(1);

    auto* loginBox = new QWidget(strip);
    auto* loginLayout = new QVBoxLayout(loginBox);
    loginLayout->setContentsMargins(0, 0, 0, 0);
    loginLayout->setSpacing(0);
    // The caption stands under the button, in the strip's own colours.
    m_picture = new RoundButton(RoundButton::Glyph::Password, QString(), loginBox);
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setFixedSize(m_picture->sizeHint().width(), 37);
    m_picture->setCursor(Qt::PointingHandCursor);
    m_picture->setToolTip(kLoginHint);
    connect(m_picture, &RoundButton::clicked, this, &ResultsWindow::logInAgain);
    loginLayout->addWidget(m_picture, 0, Qt::AlignHCenter);
    loginLayout->addWidget(new QLabel(kPasswordCaption, loginBox), 0, Qt::AlignHCenter);
    layout->addWidget(loginBox);
    return strip;
}

QAction* ResultsWindow::addAutoRefreshChoice(QMenu* menu, const QString& name,
                                             const QString& caption, AutoRefreshChoice choice)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setCheckable(true);
    // Only the start-up choice begins checked. chooseAutoRefresh indexes m_autoRefreshActions by
    // the choice's int value, so the order of the choices table below must follow the enum's
    // values.
    action->setChecked(choice == kAutoRefreshAtStart);
    m_autoRefreshActions.append(action);
    return action;
}

void ResultsWindow::buildMenu()
{
    QMenuBar* bar = menuBar();
    QAction* refresh = bar->addAction(kRefreshCommand);
    refresh->setObjectName(QStringLiteral("N4"));
    connect(refresh, &QAction::triggered, this, &ResultsWindow::refreshNow);

    QMenu* autoRefresh = bar->addMenu(kAutoRefreshMenu);
    autoRefresh->menuAction()->setObjectName(QStringLiteral("N5"));
    auto* group = new QActionGroup(autoRefresh);
    group->setExclusive(true);
    const struct
    {
        const char* name;
        QString caption;
        AutoRefreshChoice choice;
        void (ResultsWindow::*handler)();
    } choices[] = {
        {"N6", kNoCaption, AutoRefreshChoice::Off, &ResultsWindow::autoRefreshOff},
        {"N11", kEverySecondChoice, AutoRefreshChoice::EverySecond,
         &ResultsWindow::autoRefreshEverySecond},
        {"N101", kEveryTenSecondsChoice, AutoRefreshChoice::EveryTenSeconds,
         &ResultsWindow::autoRefreshEveryTenSeconds},
        {"N12", kEveryMinuteChoice, AutoRefreshChoice::EveryMinute,
         &ResultsWindow::autoRefreshEveryMinute},
        {"N102", kEveryTenMinutesChoice, AutoRefreshChoice::EveryTenMinutes,
         &ResultsWindow::autoRefreshEveryTenMinutes},
    };
    for (const auto& choice : choices) {
        QAction* action = addAutoRefreshChoice(autoRefresh, QString::fromLatin1(choice.name),
                                               choice.caption, choice.choice);
        group->addAction(action);
        connect(action, &QAction::triggered, this, choice.handler);
    }

    m_deleteAction = bar->addAction(kDeleteCommand);
    m_deleteAction->setObjectName(QStringLiteral("N2"));
    m_deleteAction->setEnabled(false);
    connect(m_deleteAction, &QAction::triggered, this, &ResultsWindow::deleteShownRecord);

    QMenu* exports = bar->addMenu(kExportMenu);
    exports->menuAction()->setObjectName(QStringLiteral("MenuExport"));
    QAction* exportAnalysis = exports->addAction(kAnalysisExportCommand);
    exportAnalysis->setObjectName(QStringLiteral("ExportItemAnalysis"));
    connect(exportAnalysis, &QAction::triggered, this, &ResultsWindow::exportItemAnalysisCsv);
    QAction* exportQuestions = exports->addAction(kQuestionRowsExportCommand);
    exportQuestions->setObjectName(QStringLiteral("ExportQuestionRows"));
    connect(exportQuestions, &QAction::triggered, this, &ResultsWindow::exportQuestionRowsCsv);
    QAction* exportResults = exports->addAction(kResultsExportCommand);
    exportResults->setObjectName(QStringLiteral("ExportCsv"));
    connect(exportResults, &QAction::triggered, this, &ResultsWindow::exportResultsCsv);

    QAction* report = bar->addAction(kReportCaption);
    report->setObjectName(QStringLiteral("PrintReport"));
    connect(report, &QAction::triggered, this, &ResultsWindow::printReport);

    QAction* settings = bar->addAction(kSettingsCommand);
    settings->setObjectName(QStringLiteral("N9"));
    connect(settings, &QAction::triggered, this, &ResultsWindow::showSettings);

    QMenu* help = bar->addMenu(QStringLiteral("&?"));
    help->menuAction()->setObjectName(QStringLiteral("N1"));
    // These commands are switched on and off together by openGate and closeGate, and they start
    // disabled. The export entries inside the menu are covered by the menu's own action. Delete is
    // handled apart: it is enabled only once a record is shown.
    m_dataCommands = {
        refresh,  autoRefresh->menuAction(), exports->menuAction(), exportResults, report,
        settings, help->menuAction()};
    for (QAction* command : m_dataCommands)
        command->setEnabled(false);
    QAction* helpItem = help->addAction(kHelpMenuItem);
    helpItem->setObjectName(QStringLiteral("Examora1"));
    helpItem->setShortcut(QKeySequence(Qt::Key_F1));
    connect(helpItem, &QAction::triggered, this, &ResultsWindow::showHelp);
    help->addSeparator()->setObjectName(QStringLiteral("N7"));
    QAction* about = help->addAction(kAboutMenuItem);
    about->setObjectName(QStringLiteral("N8"));
    connect(about, &QAction::triggered, this, &ResultsWindow::showAbout);

    QAction* exit = bar->addAction(kExitCommand);
    exit->setObjectName(QStringLiteral("N3"));
    // The action is added to the window with an application-wide context, so Ctrl+Q works without
    // the menu bar having focus.
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    exit->setShortcutContext(Qt::ApplicationShortcut);
    addAction(exit);
    connect(exit, &QAction::triggered, this, &ResultsWindow::exitProgram);
}

void ResultsWindow::setDialogs(LoginDialog* login, QWidget* aboutBox, OptionsDialog* options)
{
    m_login = login;
    m_aboutBox = aboutBox;
    m_options = options;
    if (m_login) {
        // Nothing of the window is usable while somebody has to log in.
        m_login->setWindowModality(Qt::ApplicationModal);
        // A finished login goes through the same gate check as an activation.
        connect(m_login, &LoginDialog::loginFinished, this, &ResultsWindow::admitUser);
    }
}

void ResultsWindow::setClock(std::function<QDateTime()> clock)
{
    m_clock = std::move(clock);
}

void ResultsWindow::setEndProgramHandler(std::function<void()> handler)
{
    m_end.setHandler(std::move(handler));
}

// Runs on every activation and after the login dialog finishes, and the gate's admission decides
// the outcome. Refused closes everything and shows the login dialog again. NewLogin opens the
// gate, starts the timer and runs one pass. Any other admission only refits the columns.
void ResultsWindow::admitUser()
{
    fitFilterBoxes();
    const LoginSession& session = loginSession();
    const LoginGate::Admission admission = m_gate.admit(session);
    if (admission == LoginGate::Admission::Refused) {
        // The gate is closed before the login dialog appears, so the window holds no rows while
        // the dialog is up.
        closeGate();
        if (m_login)
            m_login->showForLogin();
    } else if (admission == LoginGate::Admission::NewLogin) {
        // A new login: one pass. Activations after it change nothing.
        m_picture->setToolTip(plainToolTip(loggedInHint(session.userName, session.role)));
        if (m_login)
            m_login->hide();
        openGate();
        startTimerUnlessOff();
        LoadResultList();
    }
    fitListColumns();
    fitDetailColumns();
}

void ResultsWindow::openGate()
{
    for (QAction* command : m_dataCommands)
        command->setEnabled(true);
}

void ResultsWindow::closeGate()
{
    // The gate learns that the login is shown, so commandsLive turns false and every admitted()
    // check refuses from here on.
    m_gate.loginShown();
    m_timer->stop();
    for (QAction* command : m_dataCommands)
        command->setEnabled(false);
    m_deleteAction->setEnabled(false);
    // Emptying the list through showRows sends the removals to the view. Forgetting the shown path
    // and row keeps the next pass from reselecting a record of the user who left.
    showRows({});
    m_list->hide();
    m_detailPane->hide();
    m_shownRecordPath.clear();
    m_shownRow = ResultRow();
    m_shownPathLabel->clear();
    m_countLabel->setText(kCountBeforeLogin);
    m_countLabel->setToolTip(QString());
}

template <typename Show> auto ResultsWindow::whileModal(Show show)
{
    return m_modal.run(std::move(show));
}

ResultFilter ResultsWindow::currentFilter() const
{
    ResultFilter filter;
    filter.window = m_timeWindow->window();
    filter.testChoice = m_testBox->currentText();
    filter.groupChoice = m_groupBox->currentText();
    return filter;
}

void ResultsWindow::LoadResultList()
{
    // A pass is skipped, not queued, when nobody is admitted, when a pass is already running, or
    // when a box or dialog is open.
    if (!admitted() || m_passRunning || m_modal.anyOpen())
        return;
    m_passRunning = true;
    const auto done = qScopeGuard([this] { m_passRunning = false; });
    // The filter is stored as listed, so the analysis and the report use the filter of the rows on
    // screen, not later edits to the boxes.
    m_listedFilter = currentFilter();
    const ResultListing listing =
        m_catalogue.refresh(installationFolders().resultsFolder, m_listedFilter, m_clock());
    // The list shows m_listedRows in the order of m_sort: the same rows need
    // neither sorting nor comparing with those on screen again.
    if (listing.rows != m_listedRows) {
        m_listedRows = listing.rows;
        QList<ResultRow> sorted = listing.rows;
        sortResultRows(sorted, m_sort);
        // Rows shown before have grown the filter lists already.
        if (showRows(sorted))
            growFilterLists();
    }
    // The count and the skipped-files hint are refreshed on every pass, even when the rows
    // themselves are unchanged.
    m_countLabel->setText(recordCountText(listing));
    m_countLabel->setToolTip(plainToolTip(skippedFilesHint(listing)));
    m_listedSkipped = listing.skipped;

    // If the current row still holds the same stored record in a visible pane, only its attempt
    // state is updated. Otherwise the record is reread without a message box; a hidden pane also
    // takes this path.
    if (const ResultRow* shown = m_model->row(currentRow())) {
        if (!m_detailPane->isHidden() && sameStoredRecord(m_shownRow, *shown)) {
            m_shownRow = *shown;
            m_detailPane->showAttemptState(m_shownRow);
        } else {
            showDetail(false);
        }
    }
    refreshAnalysis();
}

bool ResultsWindow::showRows(const QList<ResultRow>& next)
{
    QScrollBar* scroll = m_list->verticalScrollBar();
    // topRowAfterUpdate picks the new top row from the old rows and the old top. The value is set
    // after the model update, so the insertions and removals above the view do not shift what the
    // user was reading.
    const int top = scroll->value(); // a row index: the list scrolls by rows
    const int newTop = topRowAfterUpdate(m_model->rows(), top, next);
    m_showingRows = true;
    const auto shown = qScopeGuard([this] { m_showingRows = false; });
    const RowUpdatePlan plan = m_model->showRows(next);
    m_list->setVisible(!next.isEmpty());
    // Following the shown record, not moving the view.
    const int current = rowToShow(next, m_shownRecordPath);
    if (current >= 0 && currentRow() != current)
        setCurrentRow(current);
    scroll->setValue(newTop);
    // The pass uses this to decide whether the filter lists may have new entries.
    return !plan.changesNothing();
}

int ResultsWindow::currentRow() const
{
    return m_list->currentIndex().row();
}

void ResultsWindow::setCurrentRow(int row)
{
    m_list->setCurrentIndex(m_model->index(row, kColumnName));
}

void ResultsWindow::growFilterLists()
{
    // addFilterEntries works from the entries kept in m_testEntries and m_groupEntries, and only
    // what it returns as new is appended to the boxes.
    const NewFilterEntries added = addFilterEntries(m_testEntries, m_groupEntries, m_listedRows);
    appendFilterEntries(m_testBox, added.tests);
    appendFilterEntries(m_groupBox, added.groups);
}

bool ResultsWindow::admitted() const
{
    return m_gate.commandsLive();
}

void ResultsWindow::sortByColumn(int column)
{
    // sortAfterHeadingClick turns the old sort and the clicked column into the new sort, and the
    // header arrow follows its direction. Sorting starts from the listed rows as the catalogue
    // gave them, so no folder read is needed.
    m_sort = sortAfterHeadingClick(m_sort, column);
    m_list->horizontalHeader()->setSortIndicator(column, m_sort.descending ? Qt::DescendingOrder
                                                                           : Qt::AscendingOrder);
    QList<ResultRow> sorted = m_listedRows;
    sortResultRows(sorted, m_sort);
    showRows(sorted);
}

void ResultsWindow::refreshAnalysis(bool evenIfHidden)
{
    // Without evenIfHidden this works only while the analysis tab is in sight. The exports and the
    // report pass true, so the analysis is current even when the tab is hidden.
    if (!(evenIfHidden || m_detailPane->analysisShown()) || !admitted())
        return;
    const ResultRow* shown = m_model->row(currentRow());
    const QString shownTitle = shown ? shown->testTitle : QString();
    // analysedTestTitle chooses between the listed test filter and the current row's test. An
    // empty title means there is nothing to analyse, and the page says so.
    const QString title = analysedTestTitle(m_listedFilter.testChoice, shownTitle);
    if (title.isEmpty()) {
        m_detailPane->analysisPage()->showNothing(kChooseTestForAnalysis);
        return;
    }
    // Only the listed rows of that test are analysed. The files that could not be read are kept in
    // m_analysisSkipped for the analysis export.
    const AttemptItemsLoad load = m_attemptItems.attemptsOf(installationFolders().resultsFolder,
                                                            rowsOfTest(m_listedRows, title));
    m_analysisSkipped = load.skipped;
    m_detailPane->analysisPage()->showAnalysis(
        title, analyseItems(load.attempts),
        skippedFilesText(load.skipped, kAnalysisSkippedHeading));
}

void ResultsWindow::exportResultsCsv()
{
    if (!admitted())
        return;
    LoadResultList(); // the rows that pass the filter as it stands now
    // The model's rows are exported, in the order shown.
    m_exports.exportResultsCsv(m_model->rows(), m_listedSkipped);
}

void ResultsWindow::exportItemAnalysisCsv()
{
    if (!admitted())
        return;
    refreshAnalysis(true);
    const ItemAnalysisPage* page = m_detailPane->analysisPage();
    // A page without an analysis passes null, so the export tells the user to choose a test.
    m_exports.exportItemAnalysisCsv(page->hasAnalysis() ? &page->analysis() : nullptr,
                                    page->testTitle(), m_listedSkipped + m_analysisSkipped);
}

void ResultsWindow::exportQuestionRowsCsv()
{
    if (!admitted())
        return;
    // No pass runs first here, unlike the results export; the rows on screen are exported as they
    // stand.
    m_exports.exportQuestionRowsCsv(m_model->rows(), m_listedSkipped);
}

void ResultsWindow::printReport()
{
    if (!admitted())
        return;
    refreshAnalysis(true);
    const ItemAnalysisPage* page = m_detailPane->analysisPage();
    // The report uses the filter and rows of the last pass and the analysis just recomputed.
    m_exports.printReport(buildResultsReport(m_model->rows(), m_listedFilter, m_clock(),
                                             page->hasAnalysis() ? &page->analysis() : nullptr,
                                             page->testTitle()));
}

void ResultsWindow::showSelectedRecord()
{
    showDetail(true);
}

void ResultsWindow::showDetail(bool fromClick)
{
    const ResultRow* shown = m_model->row(currentRow());
    if (!admitted() || !shown)
        return;
    // The path and row are remembered before the read, so delete works on this file even when it
    // cannot be read.
    m_shownRecordPath = resultFilePath(installationFolders().resultsFolder, shown->fileName);
    m_shownRow = *shown;
    m_shownPathLabel->setText(m_shownRecordPath);
    // The record, or why it cannot be shown; the listed file can be deleted either way.
    const Result<void> record = m_detailPane->showRecord(m_shownRecordPath, m_shownRow);
    m_deleteAction->setEnabled(true);
    // From a pass the pane says why; a message box on every tick would be too much.
    if (!record && fromClick)
        whileModal([&] { platformServices().showError(record.reason()); });
}

void ResultsWindow::refreshNow()
{
    LoadResultList();
}

void ResultsWindow::autoRefreshTick()
{
    // A tick while a pass runs or a box is open is skipped, not kept for later.
    LoadResultList();
}

void ResultsWindow::chooseAutoRefresh(AutoRefreshChoice choice)
{
    if (!admitted()) {
        // Before a login the choice is refused. The check goes back to the current choice because
        // the exclusive group has already moved it.
        m_autoRefreshActions[static_cast<int>(m_autoRefresh)]->setChecked(true);
        return;
    }
    m_autoRefresh = choice;
    for (int i = 0; i < m_autoRefreshActions.size(); ++i)
        m_autoRefreshActions[i]->setChecked(static_cast<int>(choice) == i);
    // A choice with no interval stops the timer. Any other choice sets the interval and starts the
    // timer again.
    if (const auto interval = autoRefreshInterval(choice)) {
        m_timer->setInterval(*interval);
        m_timer->start();
    } else {
        m_timer->stop();
    }
}

void ResultsWindow::startTimerUnlessOff()
{
    if (autoRefreshInterval(m_autoRefresh))
        m_timer->start();
}

void ResultsWindow::autoRefreshOff()
{
    chooseAutoRefresh(AutoRefreshChoice::Off);
}

void ResultsWindow::autoRefreshEverySecond()
{
    chooseAutoRefresh(AutoRefreshChoice::EverySecond);
}

void ResultsWindow::autoRefreshEveryTenSeconds()
{
    chooseAutoRefresh(AutoRefreshChoice::EveryTenSeconds);
}

void ResultsWindow::autoRefreshEveryMinute()
{
    chooseAutoRefresh(AutoRefreshChoice::EveryMinute);
}

void ResultsWindow::autoRefreshEveryTenMinutes()
{
    chooseAutoRefresh(AutoRefreshChoice::EveryTenMinutes);
}

void ResultsWindow::deleteShownRecord()
{
    // Nothing happens before a record has been shown, or after closeGate cleared the path.
    if (!admitted() || m_shownRecordPath.isEmpty())
        return;
    const DeletionTarget target = deletionTarget(installationFolders().resultsFolder, m_shownRow);
    if (!whileModal([&] {
            return platformServices().askYesNo(target.question.text, target.question.title);
        }))
        return;
    // A failed delete still runs a pass, so the list shows what the folder holds now. A successful
    // one hides the pane and disables delete before the pass.
    if (const Result<void> deleted = DeleteResultFile(target); !deleted) {
        whileModal([&] {
            platformServices().showMessage(deleted.reason(), target.question.title,
                                           MessageIcon::Warning);
        });
        LoadResultList();
        return;
    }
    m_detailPane->hide();
    m_deleteAction->setEnabled(false);
    LoadResultList();
}

void ResultsWindow::showSettings()
{
    if (!admitted() || !m_options)
        return;
    m_options->show();
    m_options->raise();
}

void ResultsWindow::showAbout()
{
    if (!admitted() || !m_aboutBox)
        return;
    m_aboutBox->show();
    m_aboutBox->raise();
    m_aboutBox->activateWindow();
}

void ResultsWindow::showHelp()
{
    if (!admitted())
        return;
    whileModal(
        [] { platformServices().showMessage(kHelpText, kHelpTitle, MessageIcon::Information); });
}

void ResultsWindow::exitProgram()
{
    close();
}

void ResultsWindow::closeEvent(QCloseEvent* event)
{
    // The exit question counts as a box, so no timer pass runs while it is open. The timer stops
    // only when the user chose to leave.
    const bool leave = whileModal([this] { return askToLeave(*this, kExitQuestion); });
    if (leave)
        m_timer->stop();
    closeOrStay(*event, leave, m_end);
}

void ResultsWindow::logInAgain()
{
    // The session's role is cleared before the gate closes and the login dialog opens for a change
    // of user.
    loginSession().role.clear();
    closeGate();
    if (m_login)
        m_login->showForChangeOfUser();
}

void ResultsWindow::fitFilterBoxes()
{
    // Both boxes take the filter panel's full width. This runs on each resize of that panel and on
    // each admission.
    const int width = m_filterPanel->width();
    m_testBox->setFixedWidth(width);
    m_groupBox->setFixedWidth(width);
}

void ResultsWindow::fitListColumns()
{
    // The name and test columns share one width, computed from the list width beside the score
    // columns.
    const int width = nameColumnWidthBesideScores(m_list->width());
    m_list->setColumnWidth(kColumnName, width);
    m_list->setColumnWidth(kColumnTest, width);
}

void ResultsWindow::fitDetailColumns()
{
    m_detailPane->fitColumns();
}

void ResultsWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Each activation reaches the gate, so returning to the window after a login elsewhere is
    // noticed. Repeat activations by the same user are left to the gate.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        admitUser();
}

bool ResultsWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == m_pagePanel)
            fitListColumns();
        else if (watched == m_filterPanel)
            fitFilterBoxes();
        break;
    case QEvent::MouseButtonPress:
        // The press position is in the splitter's own coordinates. On release the difference is
        // added to the left pane's width: pressing at 0 and releasing at 40 widens a 600-pixel
        // pane to 640, and the width never drops below 0.
        if (watched == m_splitter)
            m_splitterPressX = static_cast<QMouseEvent*>(event)->position().toPoint().x();
        break;
    case QEvent::MouseButtonRelease:
        if (watched == m_splitter) {
            const int x = static_cast<QMouseEvent*>(event)->position().toPoint().x();
            m_leftPane->setFixedWidth(qMax(0, m_leftPane->width() + x - m_splitterPressX));
        }
        break;
    default:
        break;
    }
    // Events are passed on to the base class and never consumed here.
    return QMainWindow::eventFilter(watched, event);
}

} // namespace examora::stats
