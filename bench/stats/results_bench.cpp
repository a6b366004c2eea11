// Loading passes over a ResultsFolder of 10,000 result files of 10 questions
// each: the full pass and the first pass of the kept catalogue against the
// floor of listing the folder and reading every byte of those files once; a
// refresh with nothing changed against the floor of listing the folder with
// sizes and times; a refresh after 10 files changed against that plus the
// floor of reading 10 files.

#include "bench/ratio_to_floor.h"

#include "common/core/file_io.h"
#include "common/core/folder_listing.h"
#include "common/core/formats.h"
#include "common/core/number_list_file.h"
#include "stats/core/result_catalogue.h"
#include "stats/core/result_list.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

using namespace examora;
using examora::bench::elapsedNs;
using examora::bench::reportRatioToFloor;

namespace {

constexpr int kFileCount = 10000;
constexpr int kQuestionsPerFile = 10;

const QDateTime kNow(QDate(2024, 3, 5), QTime(12, 0, 0));

QStringList resultLines(int index)
{
    const bool open = index % 10 == 0;
    QStringList lines = {
        QStringLiteral("C:/EXAMORA/TESTS/Кафедра информатики/Основы программирования %1.TST")
            .arg(index % 7),
        QStringLiteral("Основы программирования, часть %1").arg(index % 7),
        open ? QStringLiteral("ОТКРЫТ") : QStringLiteral("ЗАКРЫТ"),
        QStringLiteral("Студентов Студент Студентович %1").arg(index),
        QStringLiteral("ИТ-%1").arg(11 + index % 5),
        QString::number(open ? 4 : kQuestionsPerFile),
        QString::number(kQuestionsPerFile),
        QStringLiteral("7,5"),
        QStringLiteral("10"),
        QStringLiteral("0:12:34"),
        QStringLiteral("0:30:00"),
        formatDateTime(kNow.addSecs(-(index % 3600))),
        QString::number(kQuestionsPerFile),
    };
    for (int q = 0; q < kQuestionsPerFile; ++q) {
        lines += {QStringLiteral("Вопрос %1, вариант %2").arg(q + 1).arg(index % 3 + 1),
                  QStringLiteral("Какое из следующих утверждений о переменных и типах данных "
                                 "языка программирования верно?"),
                  QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0:01:15")};
    }
    return lines;
}

// The folder is laid out once for every benchmark of the run.
const QString& resultsFolder()
{
    static QTemporaryDir dir;
    static const QString folder = [] {
        const QString path = dir.path() + QStringLiteral("/RESULT/");
        QDir().mkpath(path);
        for (int i = 0; i < kFileCount; ++i) {
            const NumberListEncoding encoding =
                encodeNumberListFile(resultLines(i), 1 + i % 500, /*bounded=*/true);
            QFile file(
                path +
                QStringLiteral("%1.%2").arg(10000000 + i / 4).arg(i % 4, 3, 10, QLatin1Char('0')));
            // Written a day ago: a school's results are older than the last pass.
            if (!file.open(QIODevice::WriteOnly) ||
                file.write(encoding.bytes) != encoding.bytes.size() ||
                !file.setFileTime(QDateTime::currentDateTime().addDays(-1),
                                  QFileDevice::FileModificationTime))
                qFatal("cannot write the benchmark's result files");
        }
        return path;
    }();
    return folder;
}

// The floor of a full pass: reading the bytes of every file of the folder once.
qint64 readEveryByteOnce(const QString& folder)
{
    qint64 bytes = 0;
    for (const QString& name : listMatchingFiles(folder + QStringLiteral("*.*"))) {
        const FileContent content = readWholeFile(folder + name, FileKind::ResultFile);
        bytes += content.bytes.size();
        benchmark::DoNotOptimize(content.bytes.constData());
    }
    return bytes;
}

// The floor of a refresh: one look at each entry, the least a listing with
// sizes and times can do. Returns the number of entries.
qint64 listWithSizesAndTimes(const QString& folder)
{
    qint64 files = 0;
    qint64 sum = 0;
#ifdef Q_OS_UNIX
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    while (const dirent* entry = readdir(dir)) {
        struct stat status;
        if (entry->d_name[0] == '.' || fstatat(dirfd(dir), entry->d_name, &status, 0) != 0)
            continue;
        sum += status.st_size + status.st_mtim.tv_sec;
        ++files;
    }
    closedir(dir);
#else
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        sum += info.size() + info.lastModified().toMSecsSinceEpoch();
        ++files;
    }
#endif
    benchmark::DoNotOptimize(sum);
    return files;
}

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
    if (files != kFileCount)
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
    if (rows != kFileCount)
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
