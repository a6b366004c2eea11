// The tester's windows on the offscreen platform: a whole attempt of 1,000
// single-choice answers given by Enter on the test window's answers grid,
// against the floor of the same attempt through the core alone (the same
// loading, answers and result file writes); and how often the catalogue's
// progress bar is painted in one rebuild over 1,000 tests (at most 311).

#include "bench_installation.h"

#include "tester/core/attempt.h"
#include "tester/core/direct_backend.h"
#include "tester/core/result_file_keeper.h"
#include "tester/core/test_run.h"
#include "tester/ui/catalogue_window.h"
#include "tester/ui/info_window.h"
#include "tester/ui/results_window.h"
#include "tester/ui/test_window.h"

#include "common/core/installation_folders.h"
#include "common/core/login_session.h"
#include "common/ui/platform_services.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTest>

using namespace examora;
using namespace examora::tester;
using namespace examora::tester::bench;

namespace {

// The picture check handed to each DirectBackend, true only for an existing regular file.
bool pictureFileExists(const QString& path)
{
    return QFileInfo(path).isFile();
}

constexpr int kPositions = 1000;
// The bound the header comment gives for progress bar paints; ratio_to_most divides the counted
// paints by it.
constexpr int kMostPaints = 311;

// Every box is answered at once: Ok, or Yes to a question.
class SilentPlatformServices : public PlatformServices
{
public:
    // A box offering only Ok gets Ok and any other box gets Yes, so no message ever waits for a
    // person; every dialog below returns nothing, as if cancelled.
    MessageAnswer showMessage(const QString&, const QString&, MessageIcon,
                              MessageButtons buttons) override
    {
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes;
    }
    std::optional<QString> chooseOpenFile(const FileDialogRequest&) override { return {}; }
    std::optional<QString> chooseSaveFile(const FileDialogRequest&) override { return {}; }
    std::optional<FontSpec> chooseFont(const FontSpec&) override { return {}; }
    std::optional<QColor> chooseColor(const QColor&) override { return {}; }
    Result<void> startCommandLine(const QString&, const QString&) override { return {}; }
    bool openDocument(const QString&) override { return true; }
    KeyDiskRoots keyDiskRoots() const override { return {}; }
    std::optional<QString> chooseKeyDiskFolder(const QStringList&) override { return {}; }
};

// argc and argv are static because QApplication needs them to stay valid for its whole life.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_tester_windows";
    static char* argv[] = {name, nullptr};
    // The lambda runs once, on the first call. The platform variable is set before QApplication is
    // constructed, which is when the offscreen platform is chosen. The application is never
    // deleted.
    static QApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* created = new QApplication(argc, argv);
        setPlatformServices(std::make_unique<SilentPlatformServices>());
        return created;
    }();
    Q_UNUSED(application);
}

// An installation with one test of 1,000 positions and an empty results folder.
struct BigTest : InstallationFolders
{
    // The test sits directly in the tests folder, and the results folder starts empty.
    QString path = tests + QStringLiteral("BIG.TST");

    // Installation folders and the login session are process-wide; each BigTest, like
    // BM_CatalogueProgressPaints, overwrites them for the code that reads them.
    BigTest()
    {
        writeLines(path, testLines(QStringLiteral("Большой тест"), kPositions, 1));
        setInstallationFolders(DataFolders{root, root, tests, results});
        loginSession() = student();
    }

    // Removing and remaking the folder leaves no earlier result file behind for the next attempt.
    void emptyResults() const
    {
        QDir(results).removeRecursively();
        QDir().mkpath(results);
    }
};

// Loads the test with seed 1, starts a kept attempt and answers row 0 until the attempt stops
// running. The result file is kept after every outcome, and the answered count is returned for
// comparison with the window's.
int answeredThroughTheCore(const BigTest& test)
{
    QRandomGenerator random(1);
    LoadOutcome loaded = LoadTestRunFromFile(test.path, random);
    if (!loaded.ok())
        qFatal("the test does not load");
    Attempt attempt(*loaded.run, loginSession());
    KeptStart start = startKeptAttempt(attempt, test.results, loginSession().keyFileName,
                                       QDateTime::currentDateTime());
    if (!start.keeper)
        qFatal("no result file");
    while (attempt.running()) {
        const AttemptOutcome outcome = attempt.answer(0);
        start.keeper->keep(
            outcome.resultFile, [&] { return attempt.resultFileState(); },
            QDateTime::currentDateTime());
    }
    return attempt.answeredCount();
}

// Enter is pressed on the grid named StringGrid4 until the window's attempt stops running; the
// count is read back from that attempt.
int answeredThroughTheWindow(const BigTest& test, TestWindow& window)
{
    if (!window.startTest(test.path))
        qFatal("the test does not start");
    auto* answers = window.findChild<QTableWidget*>(QStringLiteral("StringGrid4"));
    while (window.attempt()->running())
        QTest::keyClick(answers, Qt::Key_Return);
    return window.attempt()->answeredCount();
}

// The windows and the backend are built once, outside the loop. After each timed window attempt,
// timing pauses while the results folder is emptied, the core attempt is timed as the floor and
// the folder is emptied again. Each run therefore starts with no result files, and a differing
// answer count ends the process.
void BM_AttemptOf1000AnswersThroughTheWindow(benchmark::State& state)
{
    ensureApplication();
    BigTest test;
    InfoWindow info;
    ResultsWindow results;
    DirectBackend backend(pictureFileExists);
    TestWindow window(&backend, &info, &results);
    qint64 windowNs = 0;
    qint64 floorNs = 0;
    int answered = 0;
    for (auto _ : state) {
        windowNs += elapsedNs([&] { answered = answeredThroughTheWindow(test, window); });
        state.PauseTiming();
        test.emptyResults();
        floorNs += elapsedNs([&] {
            if (answeredThroughTheCore(test) != answered)
                qFatal("the two attempts differ");
        });
        test.emptyResults();
        state.ResumeTiming();
    }
    state.counters["answers"] = answered;
    reportRatioToFloor(state, windowNs, floorNs, "ms");
}

// Counts the paint events of one widget.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Points the installation folders at the shared Installation. After each catalogue rebuild,
// processEvents delivers the pending paints so they are counted. The largest count over the three
// iterations is reported, and a ratio_to_most above 1 means the bound was passed.
void BM_CatalogueProgressPaints(benchmark::State& state)
{
    ensureApplication();
    Installation& inst = installation();
    setInstallationFolders(
        DataFolders{inst.dir.path() + u'/', inst.dir.path() + u'/', inst.tests, inst.results});
    loginSession() = student();
    DirectBackend backend(pictureFileExists);
    CatalogueWindow window(&backend);
    PaintCounter counter;
    // The counter watches only the child widget named ProgressFrame.
    window.findChild<QWidget*>(QStringLiteral("ProgressFrame"))->installEventFilter(&counter);
    int most = 0;
    for (auto _ : state) {
        counter.paints = 0;
        window.admitAndListTests();
        QApplication::processEvents();
        most = qMax(most, counter.paints);
    }
    state.counters["tests"] = double(window.rows().size());
    state.counters["paints"] = most;
    state.counters["ratio_to_most"] = double(most) / kMostPaints;
}

} // namespace

BENCHMARK(BM_AttemptOf1000AnswersThroughTheWindow)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CatalogueProgressPaints)->Unit(benchmark::kMillisecond)->Iterations(3);
