// An attempt of 100 positions through examora-broker (its start, the login,
// every answer over the pipe, the results) against the same attempt taken
// directly through the cores in the same iterations; and the time of one
// request and its reply. The installation is protected as the broker demands
// it of its own group: run as root, the group is root's.

#include "bench/ratio_to_floor.h"
#include "bench/tester/bench_installation.h"

#include "tester/core/attempt.h"
#include "tester/core/broker_client.h"
#include "tester/core/catalogue.h"
#include "tester/core/result_file_keeper.h"
#include "tester/core/test_run.h"

#include "common/core/accounts.h"
#include "common/core/installation_folders.h"
#include "common/core/login.h"
#include "common/core/number_list_file.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <vector>

using namespace examora;
using namespace examora::tester;

namespace {

constexpr int kPositions = 100;
// The benchmark's student: a group that may take the test any number of times.
const QString kPassword = QStringLiteral("4711");

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_broker";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

struct ProtectedInstallation
{
    QTemporaryDir dir;
    QString root = dir.path();
    QString test = root + QStringLiteral("/TESTS/T.TST");

    ProtectedInstallation()
    {
        for (const char* folder : {"SYSTEM", "PASSWORD", "TESTS", "RESULT"})
            QDir().mkpath(root + u'/' + QLatin1String(folder));
        QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadGroup | QFile::ExeGroup);
        const auto pathFile = [this](const char* name, const char* line) {
            QFile file(root + QStringLiteral("/SYSTEM/") + QLatin1String(name));
            if (!file.open(QIODevice::WriteOnly) || file.write(line) < 0)
                qFatal("cannot write a path file");
        };
        pathFile("PERSONS.PTH", "{PathOfRun}\\PASSWORD\\\r\n");
        pathFile("TESTS.PTH", "{PathOfRun}\\TESTS\\\r\n");
        pathFile("RES.PTH", "{PathOfRun}\\RESULT\\\r\n");
        tester::bench::writeLines(root + QStringLiteral("/PASSWORD/00000001.KEY"),
                                  {kPassword, kRoleStudent, QString(), QStringLiteral("Иванов"),
                                   QStringLiteral("ЭК-21")});
        tester::bench::writeLines(
            test, tester::bench::testLines(QStringLiteral("Сто вопросов"), kPositions, 2));
    }

    DataFolders folders() const
    {
        return {root + u'/', root + QStringLiteral("/PASSWORD/"), root + QStringLiteral("/TESTS/"),
                root + QStringLiteral("/RESULT/")};
    }
};

ProtectedInstallation& installation()
{
    static ProtectedInstallation inst;
    return inst;
}

LoginSession student()
{
    LoginSession session;
    session.keyFileName = QStringLiteral("00000001.KEY");
    session.role = kRoleStudent;
    session.userName = QStringLiteral("Иванов");
    session.group = QStringLiteral("ЭК-21");
    return session;
}

// The direct attempt as the tester takes it: the login, the catalogue's
// check of the attempts left, then load, create the result file, answer every
// position with its first row, writing after each answer, and the results.
bool directAttempt(const ProtectedInstallation& inst)
{
    const DataFolders folders = inst.folders();
    LoginSession session;
    if (!attemptLogin(folders.personsFolder, kPassword, session).finished())
        return false;
    const CatalogueBuild catalogue =
        RebuildCatalogue(folders.testsFolder, folders.resultsFolder, session);
    if (catalogue.rows.isEmpty() || startRefusal(catalogue.rows.first()))
        return false;
    LoadOutcome loaded = LoadTestRunFromFile(inst.test, *QRandomGenerator::global());
    if (!loaded.ok())
        return false;
    Attempt attempt(std::move(*loaded.run), student());
    KeptStart start = startKeptAttempt(attempt, inst.folders().resultsFolder, student().keyFileName,
                                       QDateTime::currentDateTime());
    if (!start.keeper)
        return false;
    while (attempt.running()) {
        const AttemptOutcome outcome = attempt.answer(0);
        start.keeper->keep(
            outcome.resultFile, [&] { return attempt.resultFileState(); },
            QDateTime::currentDateTime());
    }
    return !attempt.report().rows.isEmpty() && attempt.answeredCount() == kPositions;
}

bool brokerAttempt(const ProtectedInstallation& inst)
{
    BrokerClient client(QStringLiteral(EXAMORA_BROKER_BIN), inst.root);
    if (!client.open() || !client.login(kPassword, false, nullptr).ok)
        return false;
    BrokerAttempt attempt;
    if (!client.start(inst.test, &attempt).ok)
        return false;
    AttemptOutcome last = attempt.first;
    int answered = 0;
    while (!last.finished && last.question) {
        AttemptOutcome outcome;
        if (!client.answer(last.question->position, {0}, &outcome).ok)
            return false;
        ++answered;
        last = outcome;
    }
    BrokerResults results;
    return client.results(&results).ok && answered == kPositions;
}

void BM_AttemptOf100ThroughTheBroker(benchmark::State& state)
{
    application();
    ProtectedInstallation& inst = installation();
    if (!brokerAttempt(inst)) {
        state.SkipWithError("the broker refused the installation (run as root)");
        return;
    }
    qint64 brokerNs = 0;
    qint64 directNs = 0;
    for (auto _ : state) {
        bool ok = true;
        brokerNs += examora::bench::elapsedNs([&] { ok = brokerAttempt(inst); });
        directNs += examora::bench::elapsedNs([&] { ok = directAttempt(inst) && ok; });
        if (!ok) {
            state.SkipWithError("an attempt failed");
            return;
        }
    }
    examora::bench::reportRatioToFloor(state, brokerNs, directNs, "ms");
}

// One request and its reply: the question of the position on screen shown
// again (its view built from the test text, as a tab pick asks for it).
void BM_RequestReply(benchmark::State& state)
{
    application();
    ProtectedInstallation& inst = installation();
    BrokerClient client(QStringLiteral(EXAMORA_BROKER_BIN), inst.root);
    BrokerAttempt attempt;
    if (!client.open() || !client.login(kPassword, false, nullptr).ok ||
        !client.start(inst.test, &attempt).ok) {
        state.SkipWithError("the broker refused the installation (run as root)");
        return;
    }
    std::vector<qint64> times;
    for (auto _ : state) {
        AttemptOutcome outcome;
        times.push_back(examora::bench::elapsedNs([&] { client.show(0, &outcome); }));
    }
    std::sort(times.begin(), times.end());
    state.counters["median_us"] = times.empty() ? 0 : double(times[times.size() / 2]) / 1e3;
    AttemptOutcome end;
    client.breakOff(&end);
}

} // namespace

BENCHMARK(BM_AttemptOf100ThroughTheBroker)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_RequestReply)->Unit(benchmark::kMicrosecond);
