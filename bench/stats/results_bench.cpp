// Loading passes over a ResultsFolder of 100,000 result files of 10 questions
// each (EXAMORA_BENCH_RESULT_FILES sets another number): the full pass and the first pass of the
// kept catalogue against the floor of listing the folder and reading every byte of those files
// once; a refresh with nothing changed against the floor of listing the folder with sizes and
// times; a refresh after 10 files changed against that plus the floor of reading 10 files.

#include "bench/ratio_to_floor.h"
#include "bench/stats/result_folder.h"

#include "common/core/file_io.h"
#include "common/core/folder_listing.h"
#include "common/core/formats.h"
#include "common/core/number_list_file.h"
#include "stats/core/result_catalogue.h"
#include "stats/core/result_list.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace examora;
using examora::bench::elapsedNs;
using examora::bench::reportRatioToFloor;

namespace {

const QDateTime& kNow = examora::bench::kResultsNow;
using examora::bench::resultsFolder;

using examora::bench::readEveryByteOnce;

using examora::bench::listWithSizesAndTimes;

void readFiles(const QString& folder, const QStringList& names)
{
    for (const QString& name : names) {
        const FileContent content = readWholeFile(folder + name, FileKind::ResultFile);
        benchmark::DoNotOptimize(content.bytes.constData());
    }
}

void BM_ReadEveryByteOnce(benchmark::State& state)
{
    const QString& folder = resultsFolder();
    qint64 bytes = 0;
    for (auto _ : state)
        bytes += readEveryByteOnce(folder);
    state.SetBytesProcessed(bytes);
}

void BM_ListWithSizesAndTimes(benchmark::State& state)
{
    const QString& folder = resultsFolder();
    qint64 files = 0;
    for (auto _ : state)
        files = listWithSizesAndTimes(folder);
    if (files != examora::bench::resultFileCount())
        state.SkipWithError("not every file was listed");
}

void BM_ReadTenFiles(benchmark::State& state)
{
    const QString& folder = resultsFolder();
    const QStringList names = listMatchingFiles(folder + QStringLiteral("*.*")).mid(0, 10);
    for (auto _ : state)
        readFiles(folder, names);
}

void checkRows(benchmark::State& state, qsizetype rows)
{
    if (rows != examora::bench::resultFileCount())
        state.SkipWithError("not every file was listed");
}

// The full pass without a catalogue; its floor is read in every iteration.
void BM_LoadResultList(benchmark::State& state)
{
    const QString& folder = resultsFolder();
    stats::ResultFilter filter; // one day: every file passes
    qsizetype rows = 0;
    qint64 passNs = 0;
    qint64 floorNs = 0;
    for (auto _ : state) {
        passNs += elapsedNs([&] {
            const stats::ResultListing listing = stats::LoadResultList(folder, filter, kNow);
            rows = listing.rows.size();
            benchmark::DoNotOptimize(listing.rows.constData());
        });
        state.PauseTiming();
        floorNs += elapsedNs([&] { readEveryByteOnce(folder); });
        state.ResumeTiming();
    }
    checkRows(state, rows);
    reportRatioToFloor(state, passNs, floorNs, "ms");
}

// The first pass of a new catalogue; its floor is read in every iteration.
void BM_CatalogueFirstPass(benchmark::State& state)
{
    const QString& folder = resultsFolder();
    stats::ResultFilter filter;
    qsizetype rows = 0;
    qint64 passNs = 0;
    qint64 floorNs = 0;
    for (auto _ : state) {
        auto catalogue = std::make_unique<stats::ResultCatalogue>();
        passNs += elapsedNs([&] {
            const stats::ResultListing listing = catalogue->refresh(folder, filter, kNow);
            rows = listing.rows.size();
            benchmark::DoNotOptimize(listing.rows.constData());
        });
        state.PauseTiming();
        catalogue.reset(); // forgetting the catalogue is no part of a pass
        floorNs += elapsedNs([&] { readEveryByteOnce(folder); });
        state.ResumeTiming();
    }
    checkRows(state, rows);
    reportRatioToFloor(state, passNs, floorNs, "ms");
}

void reportPass(benchmark::State& state, const stats::ResultCatalogue& catalogue, qsizetype rows)
{
    checkRows(state, rows);
    state.counters["files_read_per_pass"] = catalogue.lastPass().filesRead;
    state.counters["listings_per_pass"] = catalogue.lastPass().listings;
}

// A refresh with nothing changed; the listing floor is read in every iteration.
void BM_RefreshUnchanged(benchmark::State& state)
{
    const QString& folder = resultsFolder();
    stats::ResultFilter filter;
    stats::ResultCatalogue catalogue;
    catalogue.refresh(folder, filter, kNow);
    qsizetype rows = 0;
    qint64 passNs = 0;
    qint64 floorNs = 0;
    for (auto _ : state) {
        passNs += elapsedNs([&] {
            const stats::ResultListing listing = catalogue.refresh(folder, filter, kNow);
            rows = listing.rows.size();
            benchmark::DoNotOptimize(listing.rows.constData());
        });
        state.PauseTiming();
        floorNs += elapsedNs([&] { listWithSizesAndTimes(folder); });
        state.ResumeTiming();
    }
    reportPass(state, catalogue, rows);
    reportRatioToFloor(state, passNs, floorNs, "ms");
}

// A refresh after ten files changed; the listing floor and the reads of ten
// files are measured in every iteration.
void BM_RefreshTenChanged(benchmark::State& state)
{
    const QString& folder = resultsFolder();
    const QStringList names = listMatchingFiles(folder + QStringLiteral("*.*"));
    stats::ResultFilter filter;
    stats::ResultCatalogue catalogue;
    catalogue.refresh(folder, filter, kNow);
    qsizetype rows = 0;
    int round = 0;
    qint64 passNs = 0;
    qint64 listingNs = 0;
    qint64 readsNs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Ten files get another modification time, each round other ones.
        ++round;
        QStringList changed;
        for (int i = 0; i < 10; ++i) {
            changed.append(names[(round * 10 + i) % names.size()]);
            QFile file(folder + changed.last());
            if (!file.open(QIODevice::ReadOnly) ||
                !file.setFileTime(QDateTime::currentDateTime().addDays(-1).addSecs(round),
                                  QFileDevice::FileModificationTime))
                qFatal("cannot touch the benchmark's result files");
        }
        state.ResumeTiming();
        passNs += elapsedNs([&] {
            const stats::ResultListing listing = catalogue.refresh(folder, filter, kNow);
            rows = listing.rows.size();
            benchmark::DoNotOptimize(listing.rows.constData());
        });
        state.PauseTiming();
        listingNs += elapsedNs([&] { listWithSizesAndTimes(folder); });
        readsNs += elapsedNs([&] { readFiles(folder, changed); });
        state.ResumeTiming();
    }
    reportPass(state, catalogue, rows);
    reportRatioToFloor(state, passNs, listingNs + readsNs, "ms");
    const double iterations = double(state.iterations());
    state.counters["listing_ms"] = double(listingNs) / 1e6 / iterations;
    state.counters["ten_reads_ms"] = double(readsNs) / 1e6 / iterations;
    state.counters["pass_ms"] = double(passNs) / 1e6 / iterations;
}

} // namespace

BENCHMARK(BM_ReadEveryByteOnce)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ListWithSizesAndTimes)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ReadTenFiles)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_LoadResultList)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CatalogueFirstPass)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RefreshUnchanged)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RefreshTenChanged)->Unit(benchmark::kMillisecond)->MinTime(2.0);
