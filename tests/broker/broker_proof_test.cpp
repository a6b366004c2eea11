// A protected lab as root lays it out, and a student who is not in its group:
// he can open none of its files, yet takes a test through the setgid broker;
// he can neither trace the broker nor steer it through his environment.
// Needs root (users, groups, setgid); otherwise every test says SKIPPED.

#include "tests/support/temp_folder.h"
#include "tests/tester/test_texts.h"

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

struct Finished
{
    int exitCode = -1;
    QString out;
    QString err;
};

Finished run(const QString& program, const QStringList& args, const QString& folder = QString())
{
    QProcess process;
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, args);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

void setOwner(const QString& path, gid_t group, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(::chown(name.constData(), 0, group), 0) << name.constData();
    ASSERT_EQ(::chmod(name.constData(), mode), 0) << name.constData();
}

// Answers that score 13,37, then -4,21, then 2,5 + 1,25; each single choice
// answer's reaction names its question.
TestSpec labTest()
{
    TestSpec spec;
    spec.map = fixedMap({"В1", "В2", "В3"});
    spec.variants = {singleChoice("В1", {"0", "13,37", "0"}, "Реакция на В1"),
                     singleChoice("В2", {"-4,21", "0", "0"}, "Реакция на В2"),
                     multipleChoice("В3", {"2,5", "1,25", "0"})};
    return spec;
}

class ProtectedLab : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (::geteuid() != 0) {
            std::puts("SKIPPED: the protected lab needs root (users, groups, setgid)");
            GTEST_SKIP();
        }
        struct statvfs fs;
        if (::statvfs(QFile::encodeName(m_root.path()).constData(), &fs) == 0 &&
            (fs.f_flag & ST_NOSUID)) {
            std::puts("SKIPPED: the temporary folder's file system is mounted nosuid");
            GTEST_SKIP();
        }
        const QString suffix = QString::number(::getpid() % 100000);
        m_group = "exbrk" + suffix;
        m_user = "exstu" + suffix;
        ASSERT_EQ(run("groupadd", {m_group}).exitCode, 0);
        m_groupMade = true;
        ASSERT_EQ(run("useradd", {"-M", "-N", "-s", "/usr/sbin/nologin", m_user}).exitCode, 0);
        m_userMade = true;
        const struct group* group = ::getgrnam(m_group.toUtf8().constData());
        const struct passwd* user = ::getpwnam(m_user.toUtf8().constData());
        ASSERT_TRUE(group && user);
        m_gid = group->gr_gid;
        m_studentUid = user->pw_uid;
        m_studentGid = user->pw_gid;
        layOut();
    }

    void TearDown() override
    {
        if (m_userMade)
            run("userdel", {m_user});
        if (m_groupMade)
            run("groupdel", {m_group});
    }

    // inst/ root:group 0755 with SYSTEM, PASSWORD, TESTS, RESULT root:group 2770
    // and files 0660; bin/examora-broker root:group 2755; home/ the student's.
    void layOut()
    {
        setOwner(m_root.path(), 0, 0755);
        m_root.makeFolder("inst");
        TempFolder source;
        source.layOutInstallation();
        for (const QString file : {"SYSTEM/PERSONS.PTH", "SYSTEM/TESTS.PTH", "SYSTEM/RES.PTH"})
            m_root.write("inst/" + file, source.read(file));
        m_root.writeEncoded("inst/PASSWORD/00000001.KEY",
                            {"11", kRoleStudent, "", "Иванов", "ИТ-11"});
        m_root.writeEncoded("inst/TESTS/T.TST", testText(labTest()));
        m_root.makeFolder("inst/RESULT");
        setOwner(inst(), 0, 0755);
        for (const QString folder : {"SYSTEM", "PASSWORD", "TESTS", "RESULT"}) {
            setOwner(inst() + "/" + folder, m_gid, 02770);
            for (const QString& name : QDir(inst() + "/" + folder).entryList(QDir::Files))
                setOwner(inst() + "/" + folder + "/" + name, m_gid, 0660);
        }
        m_root.makeFolder("bin");
        setOwner(m_root.file("bin"), 0, 0755);
        ASSERT_TRUE(QFile::copy(QStringLiteral(EXAMORA_BROKER_BIN), broker()));
        setOwner(broker(), m_gid, 02755);
        m_root.makeFolder("home/tmp");
        for (const QString& folder : {m_root.file("home"), m_root.file("home/tmp")}) {
            const QByteArray name = QFile::encodeName(folder);
            ASSERT_EQ(::chown(name.constData(), m_studentUid, m_studentGid), 0);
            ASSERT_EQ(::chmod(name.constData(), 0700), 0);
        }
    }

    QString inst() const { return m_root.file("inst"); }
    QString broker() const { return m_root.file("bin/examora-broker"); }
    QString home() const { return m_root.file("home"); }
    QString testPath() const { return inst() + "/TESTS/T.TST"; }

    // A command run as the student, with these variables set.
    Finished asStudent(const QStringList& command, const QStringList& variables = {})
    {
        return run("runuser", QStringList{"-u", m_user, "--", "env"} + variables + command, home());
    }

    // The broker started by the student with exactly `environment`, over pipes.
    pid_t spawnBroker(const QList<QByteArray>& environment, int* toBroker, int* fromBroker,
                      int* errors)
    {
        int in[2], out[2], err[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 ||
            ::pipe2(err, O_CLOEXEC) != 0)
            return -1;
        const QByteArray program = QFile::encodeName(broker());
        const QByteArray folder = QFile::encodeName(inst());
        std::vector<char*> envp;
        for (const QByteArray& variable : environment)
            envp.push_back(const_cast<char*>(variable.constData()));
        envp.push_back(nullptr);
        char* argv[] = {const_cast<char*>(program.constData()), const_cast<char*>("--installation"),
                        const_cast<char*>(folder.constData()), nullptr};
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            ::dup2(err[1], 2);
            if (::setgroups(0, nullptr) != 0 || ::setgid(m_studentGid) != 0 ||
                ::setuid(m_studentUid) != 0)
                ::_exit(126);
            ::execve(argv[0], argv, envp.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        ::close(err[1]);
        *toBroker = in[1];
        *fromBroker = out[0];
        *errors = err[0];
        return pid;
    }

    // A process of the student's doing `work`; its exit code.
    int asStudentChild(const std::function<int()>& work)
    {
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(m_studentGid) != 0 ||
                ::setuid(m_studentUid) != 0)
                ::_exit(126);
            ::_exit(work());
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TempFolder m_root;
    QString m_group;
    QString m_user;
    bool m_groupMade = false;
    bool m_userMade = false;
    gid_t m_gid = 0;
    uid_t m_studentUid = 0;
    gid_t m_studentGid = 0;
};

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

    // The result file: in RESULT, of the group, closed to others, right.
    struct stat status;
    ASSERT_EQ(::stat(QFile::encodeName(resultPath).constData(), &status), 0);
    EXPECT_EQ(status.st_gid, m_gid);
    EXPECT_EQ(status.st_mode & 07, 0u);
    const std::optional<tester::StoredResult> stored = tester::readResultFile(resultPath);
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(stored->state.closed);
    EXPECT_EQ(stored->state.userName, "Иванов");
    EXPECT_EQ(stored->state.answered, 3);
    EXPECT_DOUBLE_EQ(stored->state.score, 12.91);
    EXPECT_EQ(stored->state.rows[0].points, "13,37");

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
    const QByteArray hello = protocol::requestLine(protocol::kHello, {{"version", 1}});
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
    EXPECT_TRUE(send(protocol::kHello, {{"version", 1}}).value("ok").toBool());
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
