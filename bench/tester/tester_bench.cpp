// The catalogue rebuild over 1,000 tests for a student with 300 result files,
// against the floor of reading every byte of those files once; and loading a
// test of 1,000 positions.

#include "tester/core/catalogue.h"
#include "tester/core/result_file.h"
#include "tester/core/test_run.h"

#include "common/core/file_io.h"
#include "common/core/folder_listing.h"
#include "common/core/number_list_file.h"
#include "common/core/test_format.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace examora;
using namespace examora::tester;

namespace {

constexpr int kTests = 1000;
constexpr int kSubfolders = 10;
constexpr int kResultFiles = 300;
const QString kGroup = QStringLiteral("ИТ-11");

void writeLines(const QString& path, const QStringList& lines)
{
    if (!writeNumberListFile(path, lines))
        qFatal("cannot write %s", qPrintable(path));
}

QStringList variantBlock(int id, int textLines)
{
    QStringList lines = {QStringLiteral("->Вопрос id: %1").arg(id),
                         QStringLiteral("/\\ШРИФТ/\\0<,>-19<,>Arial<,>14<,>----"),
                         QStringLiteral("Left"), QStringLiteral("100")};
    for (int i = 0; i < textLines; ++i)
        lines << QStringLiteral("?>Текст вопроса номер %1, строка %2 из нескольких").arg(id).arg(i);
    lines << QStringLiteral("/\\ШРИФТ/\\0<,>-19<,>Arial<,>14<,>----") << QStringLiteral("28");
    for (int a = 0; a < 4; ++a)
        lines << QStringLiteral("!>Вариант ответа %1").arg(a) << QStringLiteral("!>%1").arg(a == 0)
              << QStringLiteral("!>Ответ неверный!");
    lines << QStringLiteral("%>Оформление:") << QStringLiteral("600") << QStringLiteral("300")
          << QStringLiteral("16768991");
    return lines;
}

// A test of `questions` map rows (one variant each), limited to 3 attempts for the group.
QStringList testLines(const QString& title, int questions, int textLines)
{
    QStringList lines = {QStringLiteral("=>ТЕСТ"),
                         title,
                         QStringLiteral("+"),
                         QStringLiteral("/\\ШРИФТ/\\16777215<,>-24<,>Arial<,>18<,>+---"),
                         QStringLiteral("25"),
                         QStringLiteral("25"),
                         QStringLiteral("+"),
                         QStringLiteral("0"),
                         QStringLiteral("1"),
                         QString(),
                         QStringLiteral("15532031"),
                         QStringLiteral("8388608"),
                         QStringLiteral("=>КАРТА ВОПРОСОВ"),
                         QStringLiteral("1"),
                         QString::number(questions)};
    for (int q = 1; q <= questions; ++q)
        lines << QString::number(q) + QStringLiteral("<,>");
    lines << QStringLiteral("=>ДОСТУП") << QStringLiteral("-") << QStringLiteral("-")
          << QStringLiteral("+>ГРУППЫ:") << QStringLiteral("->ЭК-21")
          << QStringLiteral("->может сдавать сколько угодно") << QStringLiteral("->") + kGroup
          << QStringLiteral("->") + limitedTakeText(3) << QStringLiteral("+>ПЕРСОНЫ:")
          << QStringLiteral("=>ОБЩИЙ ВИД") << QStringLiteral("+>ИНДИКАТОР БАЛЛОВ")
          << QStringLiteral("=>СООБЩЕНИЯ") << QStringLiteral("+") << QStringLiteral("=>ВОПРОСЫ");
    for (int q = 1; q <= questions; ++q)
        lines << variantBlock(q, textLines);
    return lines;
}

struct Installation
{
    QTemporaryDir dir;
    QString tests;
    QString results;
    QStringList allFiles; // every test and result file, for the floor
    qint64 bytes = 0;

    Installation()
    {
        const QString root = dir.path() + u'/';
        tests = root + QStringLiteral("TESTS/");
        results = root + QStringLiteral("RESULT/");
        QDir().mkpath(results);
        QStringList testPaths;
        for (int t = 0; t < kTests; ++t) {
            const QString folder = tests + QStringLiteral("Раздел %1/").arg(t % kSubfolders);
            QDir().mkpath(folder);
            const QString path =
                folder + QStringLiteral("TEST%1.TST").arg(t, 4, 10, QLatin1Char('0'));
            // 7 questions of 3 text lines: about 210 lines.
            writeLines(path, testLines(QStringLiteral("Тест номер %1").arg(t), 7, 3));
            testPaths << path;
        }
        for (int r = 0; r < kResultFiles; ++r) {
            ResultFileState state;
            state.testFilePath = testPaths[(r * 7) % kTests];
            state.title = QStringLiteral("Тест");
            state.closed = true;
            state.userName = QStringLiteral("Студент Студентов");
            state.group = kGroup;
            state.positions = 10;
            state.answered = 10;
            for (int q = 1; q <= 10; ++q)
                state.rows.append(
                    {QString::number(q), QStringLiteral("Текст вопроса номер %1").arg(q),
                     QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0:00:05")});
            const QString path =
                results + QStringLiteral("00000003.%1").arg(r, 3, 10, QLatin1Char('0'));
            if (!WriteResultFile(path, state, QDateTime::currentDateTime()))
                qFatal("cannot write a result file");
        }
        for (const QString& folder : catalogueFolders(tests))
            for (const QString& name : listMatchingFiles(folder + QStringLiteral("*.TST")))
                allFiles << folder + name;
        for (const QString& name : listMatchingFiles(results + QStringLiteral("*")))
            allFiles << results + name;
        for (const QString& path : allFiles)
            bytes += QFileInfo(path).size();
    }
};

Installation& installation()
{
    static Installation instance;
    return instance;
}

LoginSession student()
{
    LoginSession session;
    session.role = QStringLiteral("Студент");
    session.group = kGroup;
    session.keyFileName = QStringLiteral("00000003.KEY");
    return session;
}

qint64 readFloor(const Installation& inst)
{
    qint64 total = 0;
    for (const QString& path : inst.allFiles)
        total += readWholeFile(path).bytes.size();
    return total;
}

void BM_ReadEveryByteOnce(benchmark::State& state)
{
    Installation& inst = installation();
    for (auto _ : state)
        benchmark::DoNotOptimize(readFloor(inst));
    state.counters["files"] = double(inst.allFiles.size());
    state.counters["MB"] = double(inst.bytes) / 1e6;
}

void BM_RebuildCatalogue(benchmark::State& state)
{
    Installation& inst = installation();
    const LoginSession session = student();
    qint64 rebuildNs = 0;
    qint64 floorNs = 0;
    int rows = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const CatalogueBuild build = RebuildCatalogue(inst.tests, inst.results, session);
        rebuildNs += timer.nsecsElapsed();
        rows = int(build.rows.size());
        state.PauseTiming();
        timer.restart();
        benchmark::DoNotOptimize(readFloor(inst));
        floorNs += timer.nsecsElapsed();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    state.counters["floor_ms"] = double(floorNs) / 1e6 / double(state.iterations());
    state.counters["ratio_to_floor"] = double(rebuildNs) / double(floorNs);
}

void BM_LoadTestRun1000Positions(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/BIG.TST");
    writeLines(path, testLines(QStringLiteral("Большой тест"), 1000, 2));
    QRandomGenerator random(1);
    int positions = 0;
    for (auto _ : state) {
        const LoadOutcome outcome = LoadTestRunFromFile(path, random);
        positions = outcome.ok() ? int(outcome.run->positions.size()) : 0;
    }
    state.counters["positions"] = positions;
    state.counters["KB"] = double(QFileInfo(path).size()) / 1e3;
}

} // namespace

BENCHMARK(BM_ReadEveryByteOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildCatalogue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTestRun1000Positions)->Unit(benchmark::kMillisecond);
