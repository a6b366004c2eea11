// A protected lab as root lays it out, and a student who is not in its group:
// he can open none of its files, yet takes a test through the setgid broker;
// he can neither trace the broker nor steer it through his environment.
// Needs root (users, groups, setgid); otherwise every test says SKIPPED.

#include "tests/broker/protected_lab.h"

#include "tester/core/broker_protocol.h"
#include "tester/core/result_file.h"

#include "common/core/accounts.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace examora::testing {
namespace {

namespace protocol = tester::broker;

// One reply line from the broker, waiting at most ten seconds.
QByteArray readReply(int fd)
{
    QByteArray line;
    char c = 0;
    while (c != '\n') {
        struct pollfd waiting = {fd, POLLIN, 0};
        if (::poll(&waiting, 1, 10000) <= 0 || ::read(fd, &c, 1) != 1)
            return line;
        line.append(c);
    }
    return line;
}

QByteArray readAll(int fd)
{
    QByteArray bytes;
    char chunk[4096];
    ssize_t got = 0;
    while ((got = ::read(fd, chunk, sizeof chunk)) > 0)
        bytes.append(chunk, got);
    return bytes;
}

TEST_F(ProtectedLab, AStudentOutsideTheGroupTakesATestHeCannotReadAndLeavesAResultHeCannotRead)
{
    const QString trace = home() + "/trace";
    const Finished attempt = asStudent(
        {QStringLiteral(EXAMORA_CLI_BIN), "attempt", "--password", "11", testPath(), "--answers",
         "2,1,1+2"},
        {"EXAMORA_HOME=" + inst(), "EXAMORA_BROKER=" + broker(), "EXAMORA_BROKER_TRACE=" + trace});
    ASSERT_EQ(attempt.exitCode, 0) << attempt.out.toStdString() << attempt.err.toStdString();
    const QString resultPath = inst() + "/RESULT/00000001.000";
    EXPECT_TRUE(attempt.out.contains("Реакция на В1")) << attempt.out.toStdString();
    EXPECT_TRUE(attempt.out.contains("Файл результата: " + resultPath))
        << attempt.out.toStdString();

    // Not one file of the three folders opens for him, his result included.
    int files = 0;
    for (const QString folder : {"PASSWORD", "TESTS", "RESULT"}) {
        EXPECT_NE(asStudent({"/bin/ls", inst() + "/" + folder}).exitCode, 0)
            << folder.toStdString();
        for (const QString& name : QDir(inst() + "/" + folder).entryList(QDir::Files)) {
            ++files;
            EXPECT_NE(asStudent({"/bin/cat", inst() + "/" + folder + "/" + name}).exitCode, 0)
                << name.toStdString();
        }
    }
    EXPECT_EQ(files, 3);

    expectLabResult(resultPath);

    // The trace: no answer's points or reaction before the reply to that answer.
    QFile traceFile(trace);
    ASSERT_TRUE(traceFile.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = traceFile.readAll().split('\n');
    const QList<QPair<QByteArray, QByteArray>> secrets = {
        {"13,37", "Реакция на В1"}, {"-4,21", "Реакция на В2"}, {"3,75", "3,75"}};
    int answersSeen = 0;
    for (const QByteArray& line : lines) {
        if (line.startsWith("> ") && line.contains("\"request\":\"answer\""))
            ++answersSeen;
        if (!line.startsWith("< "))
            continue;
        for (int later = answersSeen; later < secrets.size(); ++later) {
            EXPECT_FALSE(line.contains(secrets[later].first)) << line.toStdString();
            EXPECT_FALSE(line.contains(secrets[later].second)) << line.toStdString();
        }
    }
    EXPECT_EQ(answersSeen, 3);
}

TEST_F(ProtectedLab, NoDebuggerOfTheStudentAttachesToTheBroker)
{
    int toBroker = -1, fromBroker = -1, errors = -1;
    const pid_t brokerPid = spawnBroker({"PATH=/usr/bin:/bin"}, &toBroker, &fromBroker, &errors);
    ASSERT_GT(brokerPid, 0);
    const QByteArray hello =
        protocol::requestLine(protocol::kHello, {{"version", protocol::kProtocolVersion}});
    ASSERT_EQ(::write(toBroker, hello.constData(), size_t(hello.size())), hello.size());
    ASSERT_TRUE(readReply(fromBroker).contains("\"ok\":true"));

    // A program of his own, for comparison: he may trace it.
    char sleepProgram[] = "/bin/sleep";
    char seconds[] = "60";
    char* sleepArgs[] = {sleepProgram, seconds, nullptr};
    const pid_t own = ::fork();
    if (own == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(m_studentGid) != 0 ||
            ::setuid(m_studentUid) != 0)
            ::_exit(126);
        ::execv(sleepProgram, sleepArgs);
        ::_exit(127);
    }
    ::usleep(300000);
    const auto attachAs = [this](pid_t target) {
        return asStudentChild([target] {
            if (::ptrace(PTRACE_ATTACH, target, nullptr, nullptr) == 0)
                return 0;
            return errno == EPERM ? 1 : 2;
        });
    };
    EXPECT_EQ(attachAs(own), 0);
    EXPECT_EQ(attachAs(brokerPid), 1); // EPERM
    // Not dumpable: its /proc files belong to root, not to the student.
    struct stat status;
    ASSERT_EQ(
        ::stat(QStringLiteral("/proc/%1/status").arg(brokerPid).toLatin1().constData(), &status),
        0);
    EXPECT_EQ(status.st_uid, 0u);
    ASSERT_EQ(::stat(QStringLiteral("/proc/%1/status").arg(own).toLatin1().constData(), &status),
              0);
    EXPECT_EQ(status.st_uid, m_studentUid);

    ::kill(own, SIGKILL);
    ::waitpid(own, nullptr, 0);
    ::close(toBroker);
    ::waitpid(brokerPid, nullptr, 0);
    ::close(fromBroker);
    ::close(errors);
}

TEST_F(ProtectedLab, TheStudentsEnvironmentChangesNothingTheBrokerDoes)
{
    const QString marker = QStringLiteral(EXAMORA_PLANTED_MARKER);
    const QString planted = QStringLiteral(EXAMORA_PLANTED_LIBRARY);
    QFile::remove(marker);
    // The planted library works: in a program of his own it leaves its marker.
    EXPECT_EQ(asStudent({"/bin/true"}, {"LD_PRELOAD=" + planted}).exitCode, 0);
    EXPECT_TRUE(QFile::exists(marker));
    QFile::remove(marker);

    // A plugin folder of his with the library in every folder Qt looks into.
    const QString plugins = home() + "/plugins";
    for (const QString kind : {"platforms", "imageformats", "generic", "iconengines", "tls",
                               "networkinformation", "platformthemes"}) {
        QDir().mkpath(plugins + "/" + kind);
        QFile::copy(planted, plugins + "/" + kind + "/libplanted.so");
    }
    QFile logging(home() + "/logging.ini");
    ASSERT_TRUE(logging.open(QIODevice::WriteOnly));
    logging.write("[Rules]\n*.debug=true\n");
    logging.close();
    run("chown", {"-R", m_user, home()});

    const QList<QByteArray> environment = {
        "PATH=/usr/bin:/bin",
        "LD_PRELOAD=" + QFile::encodeName(planted),
        "QT_PLUGIN_PATH=" + QFile::encodeName(plugins),
        "QT_QPA_PLATFORM_PLUGIN_PATH=" + QFile::encodeName(plugins + "/platforms"),
        "QT_LOGGING_CONF=" + QFile::encodeName(home() + "/logging.ini"),
        "QT_DEBUG_PLUGINS=1",
        "TMPDIR=" + QFile::encodeName(home() + "/tmp"),
        "HOME=" + QFile::encodeName(home()),
        // A zone fourteen hours ahead: the time of the last write would move,
        // and a resumed attempt would count no time for the break.
        "TZ=UTC-14",
    };
    int toBroker = -1, fromBroker = -1, errors = -1;
    const pid_t brokerPid = spawnBroker(environment, &toBroker, &fromBroker, &errors);
    ASSERT_GT(brokerPid, 0);
    const auto send = [&](const char* name, const QJsonObject& fields = {}) {
        const QByteArray line = protocol::requestLine(name, fields);
        EXPECT_EQ(::write(toBroker, line.constData(), size_t(line.size())), line.size());
        return QJsonDocument::fromJson(readReply(fromBroker)).object();
    };
    EXPECT_TRUE(
        send(protocol::kHello, {{"version", protocol::kProtocolVersion}}).value("ok").toBool());
    EXPECT_TRUE(send(protocol::kLogin, {{"password", "11"}}).value("ok").toBool());
    const QJsonObject started = send(protocol::kStart, {{"test", testPath()}});
    ASSERT_TRUE(started.value("ok").toBool()) << started.value("reason").toString().toStdString();
    EXPECT_TRUE(
        send(protocol::kAnswer, {{"position", 0}, {"rows", QJsonArray{1}}}).value("ok").toBool());
    EXPECT_TRUE(
        send(protocol::kAnswer, {{"position", 1}, {"rows", QJsonArray{0}}}).value("ok").toBool());
    EXPECT_TRUE(send(protocol::kAnswer, {{"position", 2}, {"rows", QJsonArray{0, 1}}})
                    .value("ok")
                    .toBool());
    EXPECT_TRUE(send(protocol::kResults).value("ok").toBool());
    send(protocol::kBye);
    ::close(toBroker);
    int status = 0;
    ::waitpid(brokerPid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const QByteArray errorOutput = readAll(errors);
    ::close(fromBroker);
    ::close(errors);

    EXPECT_FALSE(QFile::exists(marker));
    EXPECT_TRUE(errorOutput.isEmpty()) << errorOutput.toStdString();
    EXPECT_TRUE(QDir(home() + "/tmp").isEmpty());
    EXPECT_EQ(QDir(home()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(),
              3); // plugins, logging.ini, tmp: nothing new
    const std::optional<tester::StoredResult> stored =
        tester::readResultFile(inst() + "/RESULT/00000001.000");
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(stored->state.closed);
    EXPECT_DOUBLE_EQ(stored->state.score, 12.91);
    EXPECT_LT(qAbs(stored->writtenAt.secsTo(QDateTime::currentDateTime())), 3600)
        << stored->writtenAt.toString(Qt::ISODate).toStdString();
}

TEST_F(ProtectedLab, TheBrokerRefusesAnInstallationTheStudentCouldChange)
{
    // RESULT writable by others: the broker serves nothing.
    setOwner(inst() + "/RESULT", m_gid, 02777);
    int toBroker = -1, fromBroker = -1, errors = -1;
    const pid_t brokerPid = spawnBroker({"PATH=/usr/bin:/bin"}, &toBroker, &fromBroker, &errors);
    ASSERT_GT(brokerPid, 0);
    const QJsonObject reply = QJsonDocument::fromJson(readReply(fromBroker)).object();
    EXPECT_EQ(reply.value("error").toString(), QLatin1String(protocol::error::kInstallation));
    ::close(toBroker);
    ::waitpid(brokerPid, nullptr, 0);
    ::close(fromBroker);
    ::close(errors);
}

} // namespace

// Not root's to run: the program links no window library.
TEST(BrokerProgram, LinksNoQtGuiOrWidgets)
{
    const Finished ldd = run("ldd", {QStringLiteral(EXAMORA_BROKER_BIN)});
    ASSERT_EQ(ldd.exitCode, 0) << ldd.err.toStdString();
    EXPECT_TRUE(ldd.out.contains("libQt6Core")) << ldd.out.toStdString();
    EXPECT_FALSE(ldd.out.contains("libQt6Gui")) << ldd.out.toStdString();
    EXPECT_FALSE(ldd.out.contains("libQt6Widgets")) << ldd.out.toStdString();
}

} // namespace examora::testing
