#include "results_window.h"

#include "stats/ui/grid_delegates.h"
#include "stats/ui/item_analysis_page.h"
#include "stats/ui/report_pdf.h"

#include "stats/core/item_analysis_table.h"
#include "stats/core/list_update.h"
#include "stats/core/question_rows.h"
#include "stats/core/result_csv.h"
#include "stats/core/result_deletion.h"
#include "stats/core/result_detail.h"
#include "stats/core/result_list.h"
#include "stats/core/result_sort.h"
#include "stats/core/results_report.h"
#include "stats/core/stats_texts.h"

#include "common/core/common_texts.h"
#include "common/core/file_io.h"
#include "common/core/installation_folders.h"
#include "common/core/login_gate.h"
#include "common/core/login_session.h"
#include "common/ui/colors.h"
#include "common/ui/login_dialog.h"
#include "common/ui/options_dialog.h"
#include "common/ui/plain_text.h"
#include "common/ui/platform_services.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace examora::stats {

// The circular shape under the login picture, with its grey shadow circle.
class LoginPicture : public QWidget
{
public:
    explicit LoginPicture(QWidget* parent) : QWidget(parent) {}
    QColor brushColour() const { return m_brush; }
    void setBrushColour(const QColor& colour)
    {
        if (colour == m_brush)
            return;
        m_brush = colour;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRect circle = rect().adjusted(0, 0, -3, -3);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(128, 128, 128));
        painter.drawEllipse(circle.translated(2, 2));
        painter.setBrush(m_brush);
        painter.setPen(QColor(64, 64, 64));
        painter.drawEllipse(circle);
    }

private:
    QColor m_brush = colorFromWindowsValue(13822182);
};

namespace {

const QColor kHoverColour(255, 255, 0);
const QColor kRestColour = colorFromWindowsValue(13822182);
constexpr int kRowHeight = 18;

// A value written twice: a grey copy one pixel right of and below a navy one.
class ShadowCaption : public QWidget
{
public:
    ShadowCaption(const QString& greyName, const QString& navyName, QWidget* parent)
        : QWidget(parent), m_grey(new QLabel(this)), m_navy(new QLabel(this))
    {
        m_grey->setObjectName(greyName);
        m_navy->setObjectName(navyName);
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(9);
        font.setBold(true);
        for (QLabel* label : {m_grey, m_navy}) {
            label->setFont(font);
            label->setTextFormat(Qt::PlainText); // a name or a title from a result file
        }
        m_grey->setStyleSheet(QStringLiteral("color: gray;"));
        m_navy->setStyleSheet(QStringLiteral("color: navy;"));
        m_navy->raise();
        setFixedHeight(20);
    }
    QLabel* grey() const { return m_grey; }
    QLabel* navy() const { return m_navy; }
    void setText(const QString& text)
    {
        m_grey->setText(text);
        m_navy->setText(text);
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        m_navy->setGeometry(0, 0, width() - 1, height() - 1);
        m_grey->setGeometry(1, 1, width() - 1, height() - 1);
    }

private:
    QLabel* m_grey;
    QLabel* m_navy;
};

QTableWidget* makeGrid(const QString& name, const QStringList& headers, QWidget* parent)
{
    auto* grid = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    grid->setObjectName(name);
    grid->setHorizontalHeaderLabels(headers);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid->horizontalHeader()->setMinimumSectionSize(0);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    return grid;
}

QTableWidgetItem* textItem(const QString& text)
{
    return new QTableWidgetItem(text);
}

// The login picture: a key.
QPixmap keyPicture()
{
    QPixmap picture(22, 22);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(120, 90, 0), 2));
    painter.setBrush(QColor(230, 190, 40));
    painter.drawEllipse(QRectF(2, 2, 9, 9));
    painter.drawLine(QPointF(10, 10), QPointF(19, 19));
    painter.drawLine(QPointF(15, 15), QPointF(18, 12));
    painter.drawLine(QPointF(17, 17), QPointF(20, 14));
    return picture;
}

// Adds entries to a filter box without touching the text the user chose or typed.
void appendFilterEntries(QComboBox* box, const QStringList& entries)
{
    if (entries.isEmpty())
        return;
    const QString chosen = box->currentText();
    box->addItems(entries);
    if (box->currentText() != chosen)
        box->setCurrentText(chosen);
}

} // namespace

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
    m_timer->setInterval(autoRefreshInterval(kAutoRefreshAtStart).value_or(0));
    connect(m_timer, &QTimer::timeout, this, &ResultsWindow::Timer1Timer);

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
    m_splitter->installEventFilter(this);
    layout->addWidget(m_splitter);
    layout->addWidget(buildDetailPane(), 1);
    setCentralWidget(central);
    buildMenu();

    m_shownPathLabel = new QLabel(this);
    m_shownPathLabel->setObjectName(QStringLiteral("Label15"));
    m_shownPathLabel->setTextFormat(Qt::PlainText);
    m_shownPathLabel->hide();
    FormCreate();
}

void ResultsWindow::FormCreate()
{
    int width = 600;
    if (const QScreen* display = screen())
        width = qMin(display->geometry().width() - 310, kLeftPaneWidestStart);
    m_leftPane->setFixedWidth(qMax(width, 200));
    m_list->setColumnWidth(kColumnState, kRowHeight);
    m_list->setColumnWidth(kColumnFile, 0);
    m_list->setColumnWidth(kColumnTimeSpent, 0);
    m_list->setColumnWidth(kColumnAnsweredRatio, 120);
    m_list->setColumnWidth(kColumnTimeRatio, kTimeRatioColumnWidth);
    m_list->setColumnWidth(kColumnScore, kScoreColumnWidth);
    m_list->setColumnWidth(kColumnDate, kDateColumnWidth);
    const int questionWidths[] = {24, 101, 64, 28, 2000};
    for (int column = 0; column < 5; ++column)
        m_questions->setColumnWidth(column, questionWidths[column]);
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
    for (auto [box, first] : {std::pair{m_testBox, kAllTests}, std::pair{m_groupBox, kAllGroups}}) {
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMaxVisibleItems(24);
        box->addItem(first);
        filters->addWidget(box);
    }
    page->addWidget(m_filterPanel);

    m_list = makeGrid(QStringLiteral("StringGrid1"), resultListHeaders(), m_pagePanel);
    m_list->setItemDelegate(new ResultListDelegate(m_list));
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_list->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_list->horizontalHeader()->setSortIndicatorShown(true);
    m_list->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(m_list->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &ResultsWindow::ListHeadingClick);
    connect(m_list, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int previousRow, int) {
                if (row == previousRow)
                    return;
                showDetail(true);
                refreshAnalysis();
            });
    connect(m_list, &QTableWidget::cellDoubleClicked, this, [this] {
        m_detailBook->setCurrentIndex(m_detailBook->indexOf(m_recordPage));
        StringGrid1DblClick();
    });
    m_list->viewport()->installEventFilter(this);
    m_list->viewport()->setMouseTracking(true);
    page->addWidget(m_list, 1);

    m_countLabel = new QLabel(kCountBeforeLogin, m_pagePanel);
    m_countLabel->setObjectName(QStringLiteral("Panel7"));
    m_countLabel->setTextFormat(Qt::PlainText);
    m_countLabel->setFrameShape(QFrame::Panel);
    m_countLabel->setFrameShadow(QFrame::Sunken);
    m_countLabel->installEventFilter(this);
    m_countLabel->setMouseTracking(true);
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
    strip->setMouseTracking(true);
    strip->installEventFilter(this);
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(4, 2, 4, 2);

    auto* window = new QFrame(strip);
    window->setObjectName(QStringLiteral("Panel11"));
    window->setFrameShape(QFrame::StyledPanel);
    window->setMouseTracking(true);
    window->installEventFilter(this);
    auto* spans = new QHBoxLayout(window);
    spans->setContentsMargins(4, 2, 4, 2);
    spans->setSpacing(3);
    spans->addWidget(new QLabel(kTimeSpanCaption, window));
    const TimeWindow start;
    for (int i = 0; i < 5; ++i) {
        const auto field = static_cast<TimeWindowField>(i);
        auto* spin = new QSpinBox(window);
        spin->setObjectName(QStringLiteral("SpinEdit%1").arg(i + 1));
        spin->setRange(0, TimeWindow::maximum(field));
        spin->setValue(start.value(field));
        m_spans[i] = spin;
        spans->addWidget(spin);
        spans->addWidget(new QLabel(kTimeSpanUnits[i], window));
    }
    connect(m_spans[0], &QSpinBox::valueChanged, this, &ResultsWindow::SpinEdit1Change);
    connect(m_spans[1], &QSpinBox::valueChanged, this, &ResultsWindow::SpinEdit2Change);
    connect(m_spans[2], &QSpinBox::valueChanged, this, &ResultsWindow::SpinEdit3Change);
    connect(m_spans[3], &QSpinBox::valueChanged, this, &ResultsWindow::SpinEdit4Change);
    layout->addWidget(window);
    layout->addStretch(1);

    auto* loginBox = new QWidget(strip);
    auto* loginLayout = new QVBoxLayout(loginBox);
    loginLayout->setContentsMargins(0, 0, 0, 0);
    loginLayout->setSpacing(0);
    m_shape = new LoginPicture(loginBox);
    m_shape->setObjectName(QStringLiteral("Shape1"));
    m_shape->setFixedSize(38, 38);
    m_shape->setToolTip(kLoginHint);
    m_picture = new QLabel(m_shape);
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setGeometry(7, 7, 22, 22);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setPixmap(keyPicture());
    m_picture->setCursor(Qt::PointingHandCursor);
    m_picture->setMouseTracking(true);
    m_picture->setToolTip(kLoginHint);
    m_picture->installEventFilter(this);
    loginLayout->addWidget(m_shape, 0, Qt::AlignHCenter);
    loginLayout->addWidget(new QLabel(kPasswordCaption, loginBox), 0, Qt::AlignHCenter);
    layout->addWidget(loginBox);
    return strip;
}

QWidget* ResultsWindow::buildDetailPane()
{
    m_detailPane = new QWidget(this);
    m_detailPane->setObjectName(QStringLiteral("Panel40"));
    m_detailPane->installEventFilter(this);
    auto* outer = new QVBoxLayout(m_detailPane);
    outer->setContentsMargins(0, 0, 0, 0);
    m_detailBook = new QTabWidget(m_detailPane);
    m_detailBook->setObjectName(QStringLiteral("TabbedNotebook2"));
    auto* page = new QWidget(m_detailBook);
    m_recordPage = page;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);

    auto* header = new QWidget(page);
    header->setObjectName(QStringLiteral("Panel41"));
    auto* headerLayout = new QGridLayout(header);
    headerLayout->setContentsMargins(4, 2, 4, 2);
    auto* name = new ShadowCaption(QStringLiteral("Label11"), QStringLiteral("Label14"), header);
    auto* test = new ShadowCaption(QStringLiteral("Label12"), QStringLiteral("Label13"), header);
    m_nameLabels[0] = name->grey();
    m_nameLabels[1] = name->navy();
    m_testLabels[0] = test->grey();
    m_testLabels[1] = test->navy();
    headerLayout->addWidget(new QLabel(kNameCaption, header), 0, 0);
    headerLayout->addWidget(name, 0, 1);
    headerLayout->addWidget(new QLabel(kTestCaption, header), 1, 0);
    headerLayout->addWidget(test, 1, 1);
    m_stateCaption = new QLabel(kAttemptCaption, header);
    m_stateLabel = new QLabel(header);
    m_stateLabel->setObjectName(QStringLiteral("LabelAttemptState"));
    m_stateLabel->setTextFormat(Qt::PlainText);
    headerLayout->addWidget(m_stateCaption, 2, 0);
    headerLayout->addWidget(m_stateLabel, 2, 1);
    headerLayout->setColumnStretch(1, 1);
    layout->addWidget(header);

    m_questions = makeGrid(QStringLiteral("StringGrid2"), kQuestionGridHeadings, page);
    m_questions->setItemDelegate(new QuestionGridDelegate(m_questions));
    m_questions->viewport()->installEventFilter(this);
    m_questions->viewport()->setMouseTracking(true);
    layout->addWidget(m_questions, 1);

    auto* summary = new QFrame(page);
    summary->setObjectName(QStringLiteral("Panel42"));
    summary->setFrameShape(QFrame::StyledPanel);
    summary->installEventFilter(this);
    summary->setMouseTracking(true);
    auto* summaryLayout = new QVBoxLayout(summary);
    const QString placeholders[] = {kAnsweredLinePlaceholder, kPointsLinePlaceholder,
                                    kTimeLinePlaceholder};
    for (int i = 0; i < 3; ++i) {
        m_summary[i] = new QLabel(placeholders[i], summary);
        m_summary[i]->setObjectName(QStringLiteral("Label%1").arg(6 + i));
        m_summary[i]->setTextFormat(Qt::PlainText);
        summaryLayout->addWidget(m_summary[i]);
    }
    layout->addWidget(summary);
    m_detailBook->addTab(page, kRecordTab);
    m_analysisPage = new ItemAnalysisPage(m_detailBook);
    m_detailBook->addTab(m_analysisPage, kAnalysisTab);
    connect(m_detailBook, &QTabWidget::currentChanged, this, [this] { refreshAnalysis(); });
    outer->addWidget(m_detailBook);
    return m_detailPane;
}

QAction* ResultsWindow::addAutoRefreshChoice(QMenu* menu, const QString& name,
                                             const QString& caption, AutoRefreshChoice choice)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setCheckable(true);
    action->setChecked(choice == kAutoRefreshAtStart);
    m_autoRefreshActions.append(action);
    return action;
}

void ResultsWindow::buildMenu()
{
    QMenuBar* bar = menuBar();
    QAction* refresh = bar->addAction(kRefreshCommand);
    refresh->setObjectName(QStringLiteral("N4"));
    connect(refresh, &QAction::triggered, this, &ResultsWindow::N4Click);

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
        {"N6", kNoCaption, AutoRefreshChoice::Off, &ResultsWindow::N6Click},
        {"N11", kEverySecondChoice, AutoRefreshChoice::EverySecond, &ResultsWindow::N11Click},
        {"N101", kEveryTenSecondsChoice, AutoRefreshChoice::EveryTenSeconds,
         &ResultsWindow::N101Click},
        {"N12", kEveryMinuteChoice, AutoRefreshChoice::EveryMinute, &ResultsWindow::N12Click},
        {"N102", kEveryTenMinutesChoice, AutoRefreshChoice::EveryTenMinutes,
         &ResultsWindow::N102Click},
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
    connect(m_deleteAction, &QAction::triggered, this, &ResultsWindow::N2Click);

    QMenu* exports = bar->addMenu(kExportMenu);
    exports->menuAction()->setObjectName(QStringLiteral("MenuExport"));
    QAction* exportAnalysis = exports->addAction(kAnalysisExportCommand);
    exportAnalysis->setObjectName(QStringLiteral("ExportItemAnalysis"));
    connect(exportAnalysis, &QAction::triggered, this, &ResultsWindow::ExportItemAnalysisClick);
    QAction* exportQuestions = exports->addAction(kQuestionRowsExportCommand);
    exportQuestions->setObjectName(QStringLiteral("ExportQuestionRows"));
    connect(exportQuestions, &QAction::triggered, this, &ResultsWindow::ExportQuestionRowsClick);
    QAction* exportResults = exports->addAction(kResultsExportCommand);
    exportResults->setObjectName(QStringLiteral("ExportCsv"));
    connect(exportResults, &QAction::triggered, this, &ResultsWindow::ExportCsvClick);

    QAction* report = bar->addAction(kReportCaption);
    report->setObjectName(QStringLiteral("PrintReport"));
    connect(report, &QAction::triggered, this, &ResultsWindow::PrintReportClick);

    QAction* settings = bar->addAction(kSettingsCommand);
    settings->setObjectName(QStringLiteral("N9"));
    connect(settings, &QAction::triggered, this, &ResultsWindow::N9Click);

    QMenu* help = bar->addMenu(QStringLiteral("&?"));
    help->menuAction()->setObjectName(QStringLiteral("N1"));
    m_dataCommands = {
        refresh,  autoRefresh->menuAction(), exports->menuAction(), exportResults, report,
        settings, help->menuAction()};
    for (QAction* command : m_dataCommands)
        command->setEnabled(false);
    QAction* helpItem = help->addAction(kHelpMenuItem);
    helpItem->setObjectName(QStringLiteral("Examora1"));
    helpItem->setShortcut(QKeySequence(Qt::Key_F1));
    connect(helpItem, &QAction::triggered, this, &ResultsWindow::Examora1Click);
    help->addSeparator()->setObjectName(QStringLiteral("N7"));
    QAction* about = help->addAction(kAboutMenuItem);
    about->setObjectName(QStringLiteral("N8"));
    connect(about, &QAction::triggered, this, &ResultsWindow::N8Click);

    QAction* exit = bar->addAction(kExitCommand);
    exit->setObjectName(QStringLiteral("N3"));
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    exit->setShortcutContext(Qt::ApplicationShortcut);
    addAction(exit);
    connect(exit, &QAction::triggered, this, &ResultsWindow::N3Click);
}

void ResultsWindow::setDialogs(LoginDialog* login, QWidget* aboutBox, OptionsDialog* options)
{
    m_login = login;
    m_aboutBox = aboutBox;
    m_options = options;
    if (m_login) {
        // Nothing of the window is usable while somebody has to log in.
        m_login->setWindowModality(Qt::ApplicationModal);
        connect(m_login, &LoginDialog::loginFinished, this, &ResultsWindow::FormActivate);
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

void ResultsWindow::FormActivate()
{
    fitFilterBoxes();
    const LoginSession& session = loginSession();
    const LoginGate::Admission admission = m_gate.admit(session);
    if (admission == LoginGate::Admission::Refused) {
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
    m_gate.loginShown();
    m_timer->stop();
    for (QAction* command : m_dataCommands)
        command->setEnabled(false);
    m_deleteAction->setEnabled(false);
    {
        const QSignalBlocker blocker(m_list);
        m_list->setRowCount(0);
    }
    m_rows.clear();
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
    ++m_modalDepth;
    const auto closed = qScopeGuard([this] { --m_modalDepth; });
    return show();
}

TimeWindow ResultsWindow::shownTimeWindow() const
{
    TimeWindow window;
    for (int i = 0; i < 5; ++i)
        window.setValue(static_cast<TimeWindowField>(i), m_spans[i]->value());
    return window;
}

ResultFilter ResultsWindow::currentFilter() const
{
    ResultFilter filter;
    filter.window = shownTimeWindow();
    filter.testChoice = m_testBox->currentText();
    filter.groupChoice = m_groupBox->currentText();
    return filter;
}

void ResultsWindow::LoadResultList()
{
    if (!admitted() || m_passRunning || m_modalDepth > 0)
        return;
    m_passRunning = true;
    const auto done = qScopeGuard([this] { m_passRunning = false; });
    m_listedFilter = currentFilter();
    const ResultListing listing =
        m_catalogue.refresh(installationFolders().resultsFolder, m_listedFilter, m_clock());
    m_listedRows = listing.rows;
    QList<ResultRow> sorted = listing.rows;
    sortResultRows(sorted, m_sort);
    showRows(sorted);
    growFilterLists();
    m_countLabel->setText(recordCountText(listing));
    m_countLabel->setToolTip(plainToolTip(skippedFilesHint(listing)));
    m_listedSkipped = listing.skipped;

    const int current = m_list->currentRow();
    if (current >= 0 && current < m_rows.size()) {
        const ResultRow& shown = m_rows[current];
        // The detail shows the file as stored: read again only when the file changed.
        if (!m_detailPane->isHidden() && shown.fileName == m_shownRow.fileName &&
            shown.stamp == m_shownRow.stamp) {
            m_shownRow = shown;
            showAttemptState();
        } else {
            showDetail(false);
        }
    }
    refreshAnalysis();
}

void ResultsWindow::showRows(const QList<ResultRow>& next)
{
    QScrollBar* scroll = m_list->verticalScrollBar();
    const int top = scroll->value(); // a row index: the list scrolls by rows
    const QString topFile = top < m_rows.size() ? m_rows[top].fileName : QString();
    const RowUpdatePlan plan = planRowUpdates(m_rows, next);
    const QSignalBlocker blocker(m_list);
    for (int row : plan.removed)
        m_list->removeRow(row);
    for (int row : plan.inserted) {
        m_list->insertRow(row);
        fillRow(row, next[row]);
    }
    for (int row : plan.changed)
        fillRow(row, next[row]);
    m_rows = next;
    m_list->setVisible(!m_rows.isEmpty());
    // Following the shown record, not moving the view.
    const int current = rowToShow(m_rows, m_shownRecordPath);
    if (current >= 0 && m_list->currentRow() != current)
        m_list->setCurrentCell(current, kColumnName);
    const int newTop = rowOfFile(m_rows, topFile);
    scroll->setValue(newTop >= 0 ? newTop : top);
}

void ResultsWindow::fillRow(int row, const ResultRow& record)
{
    const QStringList cells = record.cells();
    for (int column = 0; column < kResultColumnCount; ++column) {
        QTableWidgetItem* item = m_list->item(row, column);
        if (item) {
            item->setText(cells[column]);
        } else {
            item = textItem(cells[column]);
            m_list->setItem(row, column, item);
        }
        if (column == kColumnState)
            item->setData(kAttemptStateRole, static_cast<int>(record.state()));
    }
}

void ResultsWindow::growFilterLists()
{
    // The filter lists grow by what this pass listed and never shrink.
    QStringList newTests;
    QStringList newGroups;
    for (const ResultRow& record : m_listedRows) {
        if (m_testEntries.add(record.testTitle))
            newTests.append(record.testTitle);
        const QString group = groupEntry(record.group);
        if (m_groupEntries.add(group))
            newGroups.append(group);
    }
    appendFilterEntries(m_testBox, newTests);
    appendFilterEntries(m_groupBox, newGroups);
}

bool ResultsWindow::admitted() const
{
    return m_gate.commandsLive();
}

void ResultsWindow::ListHeadingClick(int column)
{
    m_sort = sortAfterHeadingClick(m_sort, column);
    m_list->horizontalHeader()->setSortIndicator(column, m_sort.descending ? Qt::DescendingOrder
                                                                           : Qt::AscendingOrder);
    QList<ResultRow> sorted = m_listedRows;
    sortResultRows(sorted, m_sort);
    showRows(sorted);
}

bool ResultsWindow::analysisShown() const
{
    return !m_detailPane->isHidden() && m_detailBook->currentWidget() == m_analysisPage;
}

void ResultsWindow::refreshAnalysis(bool evenIfHidden)
{
    if (!(evenIfHidden || analysisShown()) || !admitted())
        return;
    const int row = m_list->currentRow();
    const QString shownTitle = row >= 0 && row < m_rows.size() ? m_rows[row].testTitle : QString();
    const QString title = analysedTestTitle(m_listedFilter.testChoice, shownTitle);
    if (title.isEmpty()) {
        m_analysisPage->showNothing(kChooseTestForAnalysis);
        return;
    }
    const AttemptItemsLoad load = m_attemptItems.attemptsOf(installationFolders().resultsFolder,
                                                            rowsOfTest(m_listedRows, title));
    m_analysisSkipped = load.skipped;
    m_analysisPage->showAnalysis(title, analyseItems(load.attempts));
}

std::optional<QString> ResultsWindow::askSavePath(const QString& caption, const QString& fileName,
                                                  const QString& filter)
{
    FileDialogRequest request;
    request.caption = caption;
    request.fileName = fileName;
    request.filter = filter;
    request.defaultSuffix = QFileInfo(fileName).suffix();
    request.folder = m_lastSaveFolder;
    std::optional<QString> path =
        whileModal([&] { return platformServices().chooseSaveFile(request); });
    if (path)
        m_lastSaveFolder = QFileInfo(*path).absolutePath();
    return path;
}

bool ResultsWindow::saveExport(const QString& caption, const QString& fileName,
                               const QString& filter, const QByteArray& bytes,
                               const QList<SkippedResultFile>& skipped)
{
    const std::optional<QString> path = askSavePath(caption, fileName, filter);
    if (!path)
        return false;
    QString error;
    if (!writeFileAtomically(*path, bytes, &error)) {
        whileModal([&] { platformServices().showMessage(error, caption, MessageIcon::Warning); });
        return false;
    }
    const QString left = skippedFilesText(skipped, kExportSkippedHeading);
    if (!left.isEmpty())
        whileModal(
            [&] { platformServices().showMessage(left, caption, MessageIcon::Information); });
    return true;
}

void ResultsWindow::ExportCsvClick()
{
    if (!admitted())
        return;
    LoadResultList(); // the rows that pass the filter as it stands now
    saveExport(kResultsExportCaption, kResultsExportFile, kCsvFilesFilter,
               resultsCsv(m_rows, CsvForm::Spreadsheet, CsvHeadings::Russian), m_listedSkipped);
}

void ResultsWindow::ExportItemAnalysisClick()
{
    if (!admitted())
        return;
    refreshAnalysis(true);
    if (!m_analysisPage->hasAnalysis()) {
        whileModal([&] {
            platformServices().showMessage(kChooseTestForAnalysis, kAnalysisExportCaption,
                                           MessageIcon::Information);
        });
        return;
    }
    saveExport(kAnalysisExportCaption, kAnalysisExportFile, kCsvFilesFilter,
               tablesCsv(itemAnalysisTables(m_analysisPage->analysis(), m_analysisPage->testTitle(),
                                            CsvHeadings::Russian),
                         CsvForm::Spreadsheet),
               m_listedSkipped + m_analysisSkipped);
}

void ResultsWindow::ExportQuestionRowsClick()
{
    if (!admitted())
        return;
    const RowBlocksLoad load = readRowBlocks(installationFolders().resultsFolder, m_rows);
    saveExport(
        kQuestionRowsExportCaption, kQuestionRowsExportFile, kCsvFilesFilter,
        tablesCsv({questionRowsTable(load.rows, CsvHeadings::Russian)}, CsvForm::Spreadsheet),
        m_listedSkipped + load.skipped);
}

void ResultsWindow::PrintReportClick()
{
    if (!admitted())
        return;
    refreshAnalysis(true);
    const bool withAnalysis = m_analysisPage->hasAnalysis();
    const ResultsReport report = buildResultsReport(
        m_rows, m_listedFilter, m_clock(), withAnalysis ? &m_analysisPage->analysis() : nullptr,
        m_analysisPage->testTitle());
    const std::optional<QString> path = askSavePath(kReportCaption, kReportFile, kPdfFilesFilter);
    if (!path)
        return;
    whileModal([&] {
        if (const auto error = writeReportPdf(report, *path)) {
            platformServices().showMessage(*error, kReportCaption, MessageIcon::Warning);
            return;
        }
        if (!platformServices().openDocument(*path))
            platformServices().showMessage(kReportNotOpened.arg(*path), kReportCaption,
                                           MessageIcon::Information);
    });
}

void ResultsWindow::showAttemptState()
{
    const bool open = m_shownRow.open;
    m_stateCaption->setVisible(open);
    m_stateLabel->setVisible(open);
    m_stateLabel->setText(open ? m_shownRow.stateText() : QString());
}

void ResultsWindow::StringGrid1DblClick()
{
    showDetail(true);
}

void ResultsWindow::showDetail(bool fromClick)
{
    const int row = m_list->currentRow();
    if (!admitted() || row < 0 || row >= m_rows.size())
        return;
    const ResultRow& shown = m_rows[row];
    m_shownRecordPath = resultFilePath(installationFolders().resultsFolder, shown.fileName);
    m_shownRow = shown;
    m_shownPathLabel->setText(m_shownRecordPath);
    const ResultDetailRead read = readResultDetail(m_shownRecordPath);
    if (!read.ok) {
        // From a pass the file was just listed; a file gone since then is not worth a message box
        // on every tick.
        if (fromClick)
            whileModal([&] { platformServices().showError(read.error); });
        return;
    }
    const ResultDetail& detail = read.detail;
    m_detailBook->setToolTip(plainToolTip(detail.hint));
    for (QLabel* label : m_testLabels)
        label->setText(detail.testText);
    for (QLabel* label : m_nameLabels)
        label->setText(detail.nameText);
    m_summary[0]->setText(detail.answeredLine);
    m_summary[1]->setText(detail.pointsLine);
    m_summary[2]->setText(detail.timeLine);
    showAttemptState();
    m_questions->setRowCount(static_cast<int>(detail.questions.size()));
    for (int q = 0; q < detail.questions.size(); ++q) {
        const DetailQuestionRow& question = detail.questions[q];
        m_questions->setItem(q, 0, textItem(QString()));
        m_questions->setItem(q, 1, textItem(question.question));
        m_questions->setItem(q, 2, textItem(question.points));
        m_questions->setItem(q, 3, textItem(question.maxPoints));
        m_questions->setItem(q, 4, textItem(question.time));
    }
    m_detailPane->show();
    m_deleteAction->setEnabled(true);
}

void ResultsWindow::N4Click()
{
    LoadResultList();
}

void ResultsWindow::Timer1Timer()
{
    // A tick while a pass runs or a box is open is skipped, not kept for later.
    LoadResultList();
}

void ResultsWindow::chooseAutoRefresh(AutoRefreshChoice choice)
{
    if (!admitted()) {
        m_autoRefreshActions[static_cast<int>(m_autoRefresh)]->setChecked(true);
        return;
    }
    m_autoRefresh = choice;
    for (int i = 0; i < m_autoRefreshActions.size(); ++i)
        m_autoRefreshActions[i]->setChecked(static_cast<int>(choice) == i);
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

void ResultsWindow::N6Click()
{
    chooseAutoRefresh(AutoRefreshChoice::Off);
}

void ResultsWindow::N11Click()
{
    chooseAutoRefresh(AutoRefreshChoice::EverySecond);
}

void ResultsWindow::N101Click()
{
    chooseAutoRefresh(AutoRefreshChoice::EveryTenSeconds);
}

void ResultsWindow::N12Click()
{
    chooseAutoRefresh(AutoRefreshChoice::EveryMinute);
}

void ResultsWindow::N102Click()
{
    chooseAutoRefresh(AutoRefreshChoice::EveryTenMinutes);
}

void ResultsWindow::N2Click()
{
    if (!admitted() || m_shownRecordPath.isEmpty())
        return;
    const DeletionTarget target = deletionTarget(installationFolders().resultsFolder, m_shownRow);
    if (!whileModal([&] {
            return platformServices().askYesNo(target.question.text, target.question.title);
        }))
        return;
    if (const auto message = DeleteResultFile(target)) {
        whileModal([&] {
            platformServices().showMessage(*message, target.question.title, MessageIcon::Warning);
        });
        LoadResultList();
        return;
    }
    m_detailPane->hide();
    m_deleteAction->setEnabled(false);
    LoadResultList();
}

void ResultsWindow::N9Click()
{
    if (!admitted() || !m_options)
        return;
    m_options->show();
    m_options->raise();
}

void ResultsWindow::N8Click()
{
    if (!admitted() || !m_aboutBox)
        return;
    m_aboutBox->show();
    m_aboutBox->raise();
    m_aboutBox->activateWindow();
}

void ResultsWindow::Examora1Click()
{
    if (!admitted())
        return;
    whileModal(
        [] { platformServices().showMessage(kHelpText, kHelpTitle, MessageIcon::Information); });
}

void ResultsWindow::N3Click()
{
    close();
}

void ResultsWindow::closeEvent(QCloseEvent* event)
{
    const bool leave = whileModal([this] { return askToLeave(*this, kExitQuestion); });
    if (leave)
        m_timer->stop();
    closeOrStay(*event, leave, m_end);
}

void ResultsWindow::SpeedButton1Click()
{
    loginSession().role.clear();
    closeGate();
    if (m_login)
        m_login->showForChangeOfUser();
}

void ResultsWindow::cascadeFrom(TimeWindowField field)
{
    if (m_spanCascading)
        return;
    m_spanCascading = true;
    TimeWindow window = shownTimeWindow();
    window.cascadeFrom(field);
    for (int i = 0; i < 5; ++i)
        m_spans[i]->setValue(window.value(static_cast<TimeWindowField>(i)));
    m_spanCascading = false;
}

void ResultsWindow::SpinEdit1Change()
{
    cascadeFrom(TimeWindowField::Years);
}

void ResultsWindow::SpinEdit2Change()
{
    cascadeFrom(TimeWindowField::Months);
}

void ResultsWindow::SpinEdit3Change()
{
    cascadeFrom(TimeWindowField::Days);
}

void ResultsWindow::SpinEdit4Change()
{
    cascadeFrom(TimeWindowField::Hours);
}

void ResultsWindow::fitFilterBoxes()
{
    const int width = m_filterPanel->width();
    m_testBox->setFixedWidth(width);
    m_groupBox->setFixedWidth(width);
}

void ResultsWindow::fitListColumns()
{
    const int width = nameColumnWidthBesideScores(m_list->width());
    m_list->setColumnWidth(kColumnName, width);
    m_list->setColumnWidth(kColumnTest, width);
}

void ResultsWindow::fitDetailColumns()
{
    m_questions->setColumnWidth(1, questionColumnWidth(m_questions->width()));
    m_questions->setColumnWidth(2, 50);
    m_questions->setColumnWidth(3, 50);
}

void ResultsWindow::setLoginPictureHover(bool hovered)
{
    m_shape->setBrushColour(hovered ? kHoverColour : kRestColour);
}

void ResultsWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

bool ResultsWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == m_pagePanel)
            fitListColumns();
        else if (watched == m_detailPane)
            fitDetailColumns();
        else if (watched == m_filterPanel)
            fitFilterBoxes();
        break;
    case QEvent::MouseMove:
        setLoginPictureHover(watched == m_picture);
        break;
    case QEvent::MouseButtonPress:
        if (watched == m_splitter)
            m_splitterPressX = static_cast<QMouseEvent*>(event)->position().toPoint().x();
        break;
    case QEvent::MouseButtonRelease:
        if (watched == m_splitter) {
            const int x = static_cast<QMouseEvent*>(event)->position().toPoint().x();
            m_leftPane->setFixedWidth(qMax(0, m_leftPane->width() + x - m_splitterPressX));
        } else if (watched == m_picture &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            SpeedButton1Click();
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace examora::stats
