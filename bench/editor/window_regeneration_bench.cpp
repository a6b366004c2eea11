// One regeneration after a title edit on a test of 1,000 variants x 10
// answers, through the editor's main window on the offscreen platform, and
// the core generation of the same test as its floor, measured in one run.

#include "large_test.h"

#include "common/core/accounts.h"
#include "common/core/login_session.h"
#include "editor/core/test_text_generator.h"
#include "editor/ui/main_window.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace examora;
using namespace examora::editor;

namespace {

constexpr int kVariants = 1000;

const LargeTest& largeTest()
{
    static const LargeTest test = makeLargeTest(kVariants);
    return test;
}

void BM_CoreGeneration(benchmark::State& state)
{
    const LargeTest& test = largeTest();
    for (auto _ : state) {
        GenerationResult result = generateTestText(test.document, test.text);
        benchmark::DoNotOptimize(result);
    }
}

void BM_WindowRegenerationAfterTitleEdit(benchmark::State& state)
{
    // An empty installation: no accounts, the tests folder beside.
    QTemporaryDir run;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(run.path());
    loginSession().role = kRoleAdministrator; // may open any test
    {
        EditorMainWindow window;
        window.show();
        QApplication::processEvents();
        const OpenOutcome opened =
            window.editor().openTestText(largeTest().text, run.path() + QStringLiteral("/"));
        if (!opened.opened()) {
            state.SkipWithError(opened.fullMessage().toStdString().c_str());
            QDir::setCurrent(previous);
            return;
        }
        window.loadControls();
        window.showGeneration();
        QApplication::processEvents();
        auto* title = window.findChild<QLineEdit*>(QStringLiteral("Edit1"));
        int edits = 0;
        for (auto _ : state) {
            title->setText(++edits % 2 ? QStringLiteral("Контрольная") : QStringLiteral("Тест"));
            window.regenerate();
        }
        state.counters["lines"] = double(window.editor().text().size());
    }
    QDir::setCurrent(previous);
}

} // namespace

BENCHMARK(BM_CoreGeneration)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowRegenerationAfterTitleEdit)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
