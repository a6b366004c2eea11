// The statistics window on the folder of the results benchmarks (100,000 result
// files unless EXAMORA_BENCH_RESULT_FILES says otherwise): the memory the window
// holds after its first pass (rows, list model and kept catalogue), the time of
// that pass against the floor of reading every byte once, and the time of a
// refresh with nothing changed ("Обновить данные") against the floor of one
// listing with sizes and times (the mean of five of each, the first of each
// and their medians). Offscreen, one iteration.

#include "bench/ratio_to_floor.h"
#include "bench/stats/result_folder.h"

#include "common/core/accounts.h"
#include "common/core/installation_folders.h"
#include "common/core/login_session.h"
#include "stats/ui/results_window.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>

#include <unistd.h>

using namespace examora;
using examora::bench::elapsedNs;

namespace {

// The resident memory of the process, from /proc/self/statm.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

QApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_stats_window";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

constexpr int kRefreshRounds = 5;

qint64 median(QList<qint64> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void BM_WindowFirstPass(benchmark::State& state)
{
    application();
    const QString& folder = bench::resultsFolder();
    DataFolders folders;
    folders.resultsFolder = folder;
    setInstallationFolders(folders);
    loginSession().role = kRoleTeacher;
    for (auto _ : state) {
        const qint64 before = residentBytes();
        auto window = std::make_unique<stats::ResultsWindow>();
        window->setClock([] { return bench::kResultsNow; });
        const qint64 passNs = elapsedNs([&] { window->admitUser(); });
        const qint64 after = residentBytes();
        // Refreshes and listings taken in turns, so that a busy machine slows both alike.
        QList<qint64> refreshes;
        QList<qint64> listings;
        for (int round = 0; round < kRefreshRounds; ++round) {
            refreshes.append(elapsedNs([&] { window->refreshNow(); }));
            listings.append(elapsedNs([&] { bench::listWithSizesAndTimes(folder); }));
        }
        const qint64 refreshNs = std::accumulate(refreshes.cbegin(), refreshes.cend(), qint64(0));
        const qint64 listingNs = std::accumulate(listings.cbegin(), listings.cend(), qint64(0));
        const int rows =
            window->findChild<QTableView*>(QStringLiteral("StringGrid1"))->model()->rowCount();
        state.PauseTiming();
        const qint64 floorNs = elapsedNs([&] { bench::readEveryByteOnce(folder); });
        state.ResumeTiming();
        if (rows != bench::resultFileCount())
            state.SkipWithError("not every file was listed");
        state.counters["window_mb"] = double(after - before) / 1e6;
        state.counters["process_mb"] = double(after) / 1e6;
        state.counters["pass_ms"] = double(passNs) / 1e6;
        state.counters["floor_ms"] = double(floorNs) / 1e6;
        state.counters["ratio_to_floor"] = double(passNs) / double(floorNs);
        state.counters["refresh_ms"] = double(refreshNs) / 1e6 / kRefreshRounds;
        state.counters["listing_floor_ms"] = double(listingNs) / 1e6 / kRefreshRounds;
        state.counters["refresh_ratio_to_floor"] = double(refreshNs) / double(listingNs);
        // The first refresh meets caches the first pass has filled with other data.
        state.counters["first_refresh_ratio"] = double(refreshes[0]) / double(listings[0]);
        state.counters["median_refresh_ratio"] =
            double(median(refreshes)) / double(median(listings));
    }
}

} // namespace

BENCHMARK(BM_WindowFirstPass)->Unit(benchmark::kMillisecond)->Iterations(1);
