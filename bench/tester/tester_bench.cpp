// The catalogue rebuild over 1,000 tests for a student with 300 result files,
// against the floor of reading every byte of those files once; loading a test
// of 1,000 positions; choosing a result file name after 300 earlier ones.

#include "bench_installation.h"

#include "tester/core/catalogue.h"
#include "tester/core/result_file.h"
#include "tester/core/test_run.h"

#include "common/core/file_io.h"
#include "common/core/folder_listing.h"
#include "common/core/number_list_file.h"
#include "common/core/test_format.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace examora;
using namespace examora::tester;
using namespace examora::tester::bench;

namespace {

// Reads every file in allFiles whole, result files included, with FileKind::TestFile, and returns
// the summed byte count so the reads have a result DoNotOptimize can keep.
qint64 readFloor(const Installation& inst)
{
    qint64 total = 0;
    for (const QString& path : inst.allFiles)
        total += readWholeFile(path, FileKind::TestFile).bytes.size();
    return total;
}

// Times the floor on its own; the counters describe the shared installation, not any one
// iteration.
void BM_ReadEveryByteOnce(benchmark::State& state)
{
    Installation& inst = installation();
    for (auto _ : state)
        benchmark::DoNotOptimize(readFloor(inst));
    state.counters["files"] = double(inst.allFiles.size());
    state.counters["MB"] = double(inst.bytes) / 1e6;
}

// Each iteration times a rebuild and then a floor read; the floor runs with timing paused, so the
// library's own timing covers only the rebuild while both sums go to reportRatioToFloor.
void BM_RebuildCatalogue(benchmark::State& state)
{
    Installation& inst = installation();
    const LoginSession session = student();
    qint64 rebuildNs = 0;
    qint64 floorNs = 0;
    int rows = 0;
    for (auto _ : state) {
        rebuildNs += elapsedNs(
            [&] { rows = int(RebuildCatalogue(inst.tests, inst.results, session).rows.size()); });
        state.PauseTiming();
        floorNs += elapsedNs([&] { benchmark::DoNotOptimize(readFloor(inst)); });
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    reportRatioToFloor(state, rebuildNs, floorNs, "ms");
}

void BM_LoadTestRun1000Positions(benchmark::State& state)
{
    QTemporaryDir dir;
    // The 1,000-position test is written once, before the loop, so only loading is timed.
    const QString path = dir.path() + QStringLiteral("/BIG.TST");
    writeLines(path, testLines(QStringLiteral("Большой тест"), 1000, 2));
    // The generator lives outside the loop, so each iteration continues one seeded sequence rather
    // than restarting it.
    QRandomGenerator random(1);
    int positions = 0;
    for (auto _ : state) {
        const LoadOutcome outcome = LoadTestRunFromFile(path, random);
        // A failed load leaves the counter at 0 rather than ending the run.
        positions = outcome.ok() ? int(outcome.run->positions.size()) : 0;
    }
    state.counters["positions"] = positions;
    state.counters["KB"] = double(QFileInfo(path).size()) / 1e3;
}

// ChooseResultFileName for a user with 300 earlier result files, against the
// floor of one listing of his files and one exclusive creation.
void BM_ChooseResultFileName(benchmark::State& state)
{
    // The files 00000003.000 to 00000003.299 already exist, so the first free name is expected to
    // be 00000003.300.
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    for (int r = 0; r < kResultFiles; ++r)
        createFileExclusively(folder +
                              QStringLiteral("00000003.%1").arg(r, 3, 10, QLatin1Char('0')));
    const QString expected = folder + QStringLiteral("00000003.300");
    qint64 chooseNs = 0;
    qint64 floorNs = 0;
    for (auto _ : state) {
        QString chosen;
        chooseNs += elapsedNs([&] {
            chosen = ChooseResultFileName(folder, QStringLiteral("00000003.KEY"));
            // The chosen file is removed inside the timed part, so every iteration finds the same
            // 300 files and must choose .300 again; any other name ends the run.
            QFile::remove(chosen);
        });
        if (chosen != expected)
            qFatal("unexpected name %s", qPrintable(chosen));
        // The floor takes the same three steps: one listing, one exclusive creation and one
        // removal.
        floorNs += elapsedNs([&] {
            benchmark::DoNotOptimize(listMatchingFiles(folder + QStringLiteral("00000003.*")));
            createFileExclusively(expected);
            QFile::remove(expected);
        });
    }
    reportRatioToFloor(state, chooseNs, floorNs, "us");
}

} // namespace

BENCHMARK(BM_ChooseResultFileName)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadEveryByteOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildCatalogue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTestRun1000Positions)->Unit(benchmark::kMillisecond);
