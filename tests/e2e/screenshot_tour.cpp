// The screenshot tour: started in a demo installation folder, it opens each
// program's real windows, logs a demo user in through them as a user would
// (password field, "Ok"), brings the main window into a telling state and
// saves a picture of it as <program>.png in the given folder. scripts/screenshots
// runs it on a virtual X screen; it is no test and checks nothing but that
// each step found its window.
//
//   examora-screenshot-tour OUTPUT_FOLDER [tester|editor|admin|stats]...

#include "admin/ui/accounts_window.h"
#include "admin/ui/admin_program.h"
#include "admin/ui/login_window.h"
#include "stats/ui/about_box.h"
#include "stats/ui/results_window.h"
#include "tester/ui/catalogue_window.h"
#include "tester/ui/info_window.h"
#include "tester/ui/results_window.h"
#include "tester/ui/test_window.h"
#include "tester/ui/tester_program.h"
#ifdef EXAMORA_TOUR_EDITOR
#include "editor/ui/editor_program.h"
#include "editor/ui/main_window.h"
#endif

#include "common/core/login_session.h"
#include "common/ui/key_pad.h"
#include "common/ui/login_dialog.h"
#include "common/ui/options_dialog.h"
#include "common/ui/platform_services.h"
#include "common/ui/question_screen.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextStream>
#include <QThread>

#include <cstdio>
#include <functional>
#include <map>

using namespace examora;

namespace {

void say(const QString& text)
{
    QTextStream(stderr) << text << Qt::endl;
}

// Nothing on the tour may stop at a modal box: every message is written to
// standard error and answered "No"; dialogs are cancelled, except the open
// dialog, which gets the file the tour names.
class TourPlatformServices : public PlatformServices
{
public:
    MessageAnswer showMessage(const QString& text, const QString& title, MessageIcon,
                              MessageButtons buttons) override
    {
        say(QStringLiteral("message: %1: %2").arg(title, text));
        ++messages;
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
    }
    std::optional<QString> chooseOpenFile(const FileDialogRequest&) override
    {
        return nextOpenFile;
    }
    std::optional<QString> chooseSaveFile(const FileDialogRequest&) override { return {}; }
    std::optional<FontSpec> chooseFont(const FontSpec&) override { return {}; }
    std::optional<QColor> chooseColor(const QColor&) override { return {}; }
    Result<void> startCommandLine(const QString&, const QString&) override
    {
        return Failure{QString()};
    }
    bool openDocument(const QString&) override { return false; }
    KeyDiskRoots keyDiskRoots() const override { return {}; }
    std::optional<QString> chooseKeyDiskFolder(const QStringList&) override { return {}; }

    std::optional<QString> nextOpenFile;
    int messages = 0;
};

TourPlatformServices* g_services = nullptr;

// Lets the windows show, lay out and paint, for about `ms` milliseconds.
void settle(int ms = 400)
{
    QElapsedTimer timer;
    timer.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    } while (timer.elapsed() < ms);
}

// A top-level window over the whole screen (there is no window manager to maximise it).
void fillScreen(QWidget* window)
{
    window->setGeometry(QApplication::primaryScreen()->availableGeometry());
    window->show();
    window->raise();
    window->activateWindow();
}

bool save(const QPixmap& picture, const QString& path)
{
    if (picture.isNull() || !picture.save(path, "PNG")) {
        say(QStringLiteral("cannot save ") + path);
        return false;
    }
    say(QStringLiteral("saved %1 (%2x%3)").arg(path).arg(picture.width()).arg(picture.height()));
    return true;
}

// The whole screen as the user sees it.
QPixmap grabScreen()
{
    return QApplication::primaryScreen()->grabWindow(0);
}

bool fail(const QString& why)
{
    say(QStringLiteral("tour step failed: ") + why);
    return false;
}

// Student 3333 takes the demo test: the catalogue, the introduction, the first
// question, and the results table at the end.
// The attempt's result file is removed afterwards, so that the installation
// keeps its demo results for the statistics program.
bool tourTesterWindows(const QString& out, QString* resultFile)
{
    tester::TesterProgram program;
    program.setEndProgramHandler([] {});
    program.start();
    settle();
    program.login()->keyPad()->setPassword(QStringLiteral("3333"));
    program.login()->logIn();
    settle();
    tester::CatalogueWindow* catalogue = program.catalogue();
    QTableWidget* grid = catalogue->grid();
    if (!grid->isVisible() || grid->rowCount() < 1 || catalogue->rows().isEmpty())
        return fail(QStringLiteral("the tester's catalogue lists no test"));
    grid->setCurrentCell(0, 0);
    grid->horizontalScrollBar()->setValue(0);
    settle();
    if (!save(catalogue->grab(), out + QStringLiteral("/tester-catalogue.png")))
        return false;

    catalogue->startChosenRow();
    settle(2000);
    tester::TestWindow* window = program.testWindow();
    *resultFile = window->resultFilePath();
    if (!window->isVisible())
        return fail(QStringLiteral("the test window did not open"));
    // The introduction pops up over the first question, as the student sees it.
    if (!program.infoWindow()->isVisible())
        return fail(QStringLiteral("the introduction did not show"));
    if (!save(grabScreen(), out + QStringLiteral("/tester-introduction.png")))
        return false;
    program.infoWindow()->hide();
    window->raise();
    window->activateWindow();
    settle(800);
    if (!save(grabScreen(), out + QStringLiteral("/tester.png")))
        return false;
    // The same question in the large size, 300 % (eight steps of 25 %), then back.
    window->changeScale(8);
    settle(800);
    if (!save(grabScreen(), out + QStringLiteral("/tester-300.png")))
        return false;
    window->changeScale(-8);
    settle(300);

    // Every question answered with its first answer: the results table over the catalogue.
    for (int answers = 0; window->isVisible() && answers < 20; ++answers) {
        if (window->attempt()->currentView().multipleChoice) {
            Q_EMIT window->screen()->answerToggled(0);
            Q_EMIT window->screen()->confirmClicked();
        } else {
            Q_EMIT window->screen()->answerActivated(0);
        }
        settle(100);
    }
    settle(2000);
    if (!program.resultsWindow()->isVisible())
        return fail(QStringLiteral("the results table did not show"));
    const bool saved = save(grabScreen(), out + QStringLiteral("/tester-results.png"));
    program.resultsWindow()->hide();
    return saved;
}

bool tourTester(const QString& out)
{
    loginSession() = LoginSession{};
    QString resultFile;
    const bool done = tourTesterWindows(out, &resultFile);
    if (!resultFile.isEmpty() && QFile::exists(resultFile) && !QFile::remove(resultFile))
        return fail(QStringLiteral("cannot remove the tour's result file ") + resultFile);
    return done;
}

// Administrator 1111: the accounts window with every account.
bool tourAdmin(const QString& out)
{
    admin::AdminProgram program;
    program.setEndProgramHandler([] {});
    program.start();
    settle();
    program.loginWindow()->keyPad()->setPassword(QStringLiteral("1111"));
    program.loginWindow()->logIn();
    settle();
    admin::AccountsWindow* accounts = program.accountsWindow();
    if (!accounts->isVisible())
        return fail(QStringLiteral("the accounts window did not open"));
    fillScreen(accounts);
    settle(800);
    const bool saved = save(accounts->grab(), out + QStringLiteral("/admin.png"));
    accounts->hide();
    return saved;
}

// Teacher 2222: the results list with the detail of the first attempt, then
// the analysis of the questions of its test.
bool tourStats(const QString& out)
{
    loginSession() = LoginSession{};
    stats::ResultsWindow window;
    LoginDialog login;
    stats::AboutBox about;
    OptionsDialog options;
    window.setDialogs(&login, &about, &options);
    window.setEndProgramHandler([] {});
    fillScreen(&window);
    settle();
    window.admitUser();
    settle();
    login.keyPad()->setPassword(QStringLiteral("2222"));
    login.logIn();
    settle();
    QTableView* list = window.findChild<QTableView*>(QStringLiteral("StringGrid1"));
    if (!list || list->model()->rowCount() < 1)
        return fail(QStringLiteral("the statistics list is empty"));
    list->setCurrentIndex(list->model()->index(0, 1));
    window.showSelectedRecord();
    fillScreen(&window);
    settle(800);
    if (!save(window.grab(), out + QStringLiteral("/stats.png")))
        return false;
    // The questions of the demo test over its closed attempts.
    QTabWidget* book = window.findChild<QTabWidget*>(QStringLiteral("TabbedNotebook2"));
    if (!book || book->count() < 2)
        return fail(QStringLiteral("the statistics window has no analysis page"));
    book->setCurrentIndex(1);
    // The splitter moved left, as a teacher reading the questions would.
    if (QWidget* left = window.findChild<QWidget*>(QStringLiteral("Panel1")))
        left->setFixedWidth(left->width() - 260);
    settle(800);
    const bool saved = save(window.grab(), out + QStringLiteral("/stats-analysis.png"));
    window.hide();
    return saved;
}

#ifdef EXAMORA_TOUR_EDITOR
// Teacher 2222 opens the demo test: the question page of its first variant.
bool tourEditor(const QString& out)
{
    loginSession() = LoginSession{};
    editor::EditorProgram program;
    program.setEndProgramHandler([] {});
    program.start();
    settle();
    program.login()->keyPad()->setPassword(QStringLiteral("2222"));
    program.login()->logIn();
    settle();
    editor::EditorMainWindow* window = program.mainWindow();
    g_services->nextOpenFile = QDir::current().absoluteFilePath(QStringLiteral("TESTS/DEMO.TST"));
    window->openTest();
    g_services->nextOpenFile.reset();
    bool questionPage = false;
    for (QTabWidget* pages : window->findChildren<QTabWidget*>())
        for (int i = 0; i < pages->count(); ++i)
            if (pages->tabText(i) == QStringLiteral("Вопросы") ||
                pages->tabText(i) == QStringLiteral("Список ответов")) {
                pages->setCurrentIndex(i);
                questionPage = true;
            }
    if (!questionPage)
        return fail(QStringLiteral("the editor has no page \"Вопросы\""));
    fillScreen(window);
    settle(800);
    const bool saved = save(window->grab(), out + QStringLiteral("/editor.png"));
    window->hide();
    return saved;
}
#endif

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Examora"));
    application.setQuitOnLastWindowClosed(false);
    const QStringList args = application.arguments().mid(1);
    if (args.isEmpty()) {
        say(QStringLiteral(
            "usage: examora-screenshot-tour OUTPUT_FOLDER [tester|editor|admin|stats]..."));
        return 2;
    }
    const QString out = QDir(args.first()).absolutePath();
    QDir().mkpath(out);

    auto services = std::make_unique<TourPlatformServices>();
    g_services = services.get();
    setPlatformServices(std::move(services));

    const std::map<QString, std::function<bool(const QString&)>> tours = {
        {QStringLiteral("tester"), tourTester},
        {QStringLiteral("admin"), tourAdmin},
        {QStringLiteral("stats"), tourStats},
#ifdef EXAMORA_TOUR_EDITOR
        {QStringLiteral("editor"), tourEditor},
#endif
    };
    QStringList chosen = args.mid(1);
    if (chosen.isEmpty())
        chosen = {QStringLiteral("tester"), QStringLiteral("editor"), QStringLiteral("admin"),
                  QStringLiteral("stats")};
    int failures = 0;
    for (const QString& name : chosen) {
        const auto tour = tours.find(name);
        if (tour == tours.end()) {
            say(QStringLiteral("no tour for ") + name + QStringLiteral(" in this build"));
            ++failures;
            continue;
        }
        say(QStringLiteral("== ") + name);
        if (!tour->second(out))
            ++failures;
    }
    if (g_services->messages > 0)
        say(QStringLiteral("%1 message box(es) came up on the tour").arg(g_services->messages));
    return failures == 0 ? 0 : 1;
}
