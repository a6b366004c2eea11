// Opening a test whose one question line is very long, as the editor and
// `examora-cli check-test` open it, against reading and decoding the same file.
// The ratio stays flat from 400,000 characters to 2.5 million (a 10 MB file)
// when every step of the opening is linear in the file's size.

#include "bench/ratio_to_floor.h"

#include "common/core/accounts.h"
#include "common/core/number_list_file.h"
#include "editor/core/test_editor.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

using namespace examora;
using namespace examora::editor;

namespace {

EditorEnvironment administratorEnvironment(const QString& folder)
{
    EditorEnvironment environment;
    environment.user.role = kRoleAdministrator;
    environment.personsFolder = folder;
    environment.testsFolder = folder;
    return environment;
}

// A new test's text with one question line of `length` characters in its
// variant (after the variant's font, alignment and indent lines).
QStringList textWithLongQuestion(const EditorEnvironment& environment, qsizetype length)
{
    QStringList text = TestEditor(environment).text();
    const qsizetype variant = text.indexOf(QStringLiteral("->Вопрос id: 1"));
    if (variant >= 0)
        text.insert(variant + 4, QStringLiteral("?>") + QString(length, QChar(0x0430)));
    return text;
}

void BM_OpenTestWithLongLine(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString base = folder.path() + u'/';
    const EditorEnvironment environment = administratorEnvironment(base);
    const QString path = base + QStringLiteral("LONG.TST");
    if (!writeNumberListFile(path, textWithLongQuestion(environment, state.range(0)))) {
        state.SkipWithError("the test file could not be written");
        return;
    }
    qint64 openNs = 0;
    qint64 floorNs = 0;
    for (auto _ : state) {
        floorNs += bench::elapsedNs([&] {
            NumberListFile file = readNumberListFile(path, FileKind::TestFile);
            benchmark::DoNotOptimize(file);
        });
        openNs += bench::elapsedNs([&] {
            TestEditor editor(environment);
            OpenOutcome outcome = editor.openTestFile(path);
            benchmark::DoNotOptimize(outcome);
        });
    }
    bench::reportRatioToFloor(state, openNs, floorNs, "ms");
}

} // namespace

BENCHMARK(BM_OpenTestWithLongLine)
    ->Arg(400'000)
    ->Arg(2'500'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
