/*
 * Fixture for end-to-end tests of the broker run by an unprivileged student. SetUp skips unless it
 * runs as root on a file system that honours setgid. It then creates a group and a user named from
 * the pid, records their ids and calls layOut. TearDown deletes only what SetUp marked as made.
 * Tests start student processes three ways: asStudent through runuser, spawnBroker by forking and
 * dropping to the student's ids before executing the broker copy with an exact environment over
 * pipes, and asStudentChild by running a function in a forked child.
 */
#pragma once
// A protected lab as root lays it out, in a temporary folder: inst/ with
// SYSTEM, PASSWORD, TESTS and RESULT root:GROUP 2770 (files 0660), a copy of
// the broker root:GROUP 2755, and a student who is not in the group, with a
// home of his own. The group and the student are created for each test and
// removed after it. Needs root; otherwise each test says SKIPPED.

#include "tests/support/temp_folder.h"
#include "tests/tester/test_texts.h"

#include "tester/core/result_file.h"

#include "common/core/accounts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace examora::testing {

struct Finished
{
    // Stays -1 when the process did not exit normally, for example when it crashed.
    int exitCode = -1;
    QString out;
    QString err;
};

inline Finished run(const QString& program, const QStringList& args,
                    const QString& folder = QString())
{
    QProcess process;
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, args);
    // Gives the child end of file on its standard input, so nothing it runs waits for input.
    process.closeWriteChannel();
    // Waits at most 60 seconds; whether it finished is not checked.
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

inline void setOwner(const QString& path, gid_t group, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    // An ASSERT in a void helper returns only from this helper; the calling test goes on.
    ASSERT_EQ(::chown(name.constData(), 0, group), 0) << name.constData();
    ASSERT_EQ(::chmod(name.constData(), mode), 0) << name.constData();
}

// Answers that score 13,37, then -4,21, then 2,5 + 1,25; each single choice
// answer's reaction names its question.
inline TestSpec labTest()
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
        // The pid keeps names apart across concurrent test processes; for example pid 123456 gives
        // "exbrk23456" and "exstu23456".
        const QString suffix = QString::number(::getpid() % 100000);
        m_group = "exbrk" + suffix;
        m_user = "exstu" + suffix;
        ASSERT_EQ(run("groupadd", {m_group}).exitCode, 0);
        // Each flag is set right after its success, so TearDown removes exactly what exists even
        // when a later ASSERT stops SetUp.
        m_groupMade = true;
        // -M creates no home and -N no group of the user's own name, so the student is not in the
        // lab group.
        ASSERT_EQ(run("useradd", {"-M", "-N", "-s", "/usr/sbin/nologin", m_user}).exitCode, 0);
        m_userMade = true;
        // getgrnam and getpwnam return static storage, so the ids are copied out at once.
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
        // Root-owned 0755 lets the student traverse the temporary root but not write in it.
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
        // Data folders are setgid with the lab group and files are 0660, so only the group's
        // members or the setgid broker can reach them.
        for (const QString folder : {"SYSTEM", "PASSWORD", "TESTS", "RESULT"}) {
            setOwner(inst() + "/" + folder, m_gid, 02770);
            for (const QString& name : QDir(inst() + "/" + folder).entryList(QDir::Files))
                setOwner(inst() + "/" + folder + "/" + name, m_gid, 0660);
        }
        m_root.makeFolder("bin");
        setOwner(m_root.file("bin"), 0, 0755);
        // The copy is given root:group 2755 so that, run by the student, it gains the lab group.
        ASSERT_TRUE(QFile::copy(QStringLiteral(EXAMORA_BROKER_BIN), broker()));
        setOwner(broker(), m_gid, 02755);
        m_root.makeFolder("home/tmp");
        // home and home/tmp belong to the student with mode 0700, the only places the student can
        // write.
        for (const QString& folder : {m_root.file("home"), m_root.file("home/tmp")}) {
            const QByteArray name = QFile::encodeName(folder);
            ASSERT_EQ(::chown(name.constData(), m_studentUid, m_studentGid), 0);
            ASSERT_EQ(::chmod(name.constData(), 0700), 0);
        }
    }

    // The result of labTest() answered 2, 1, 1+2 by Иванов: in RESULT, of
    // the lab's group, closed to others, closed and right.
    void expectLabResult(const QString& resultPath)
    {
        struct stat status;
        ASSERT_EQ(::stat(QFile::encodeName(resultPath).constData(), &status), 0);
        EXPECT_EQ(status.st_gid, m_gid);
        // The result file must grant no permission bits to others.
        EXPECT_EQ(status.st_mode & 07, 0u);
        const std::optional<tester::StoredResult> stored = tester::readResultFile(resultPath);
        ASSERT_TRUE(stored.has_value());
        EXPECT_TRUE(stored->state.closed);
        EXPECT_EQ(stored->state.userName, "Иванов");
        EXPECT_EQ(stored->state.answered, 3);
        // Rows 2, 1 and 1+2 score 13,37 - 4,21 + 2,5 + 1,25 = 12,91.
        EXPECT_DOUBLE_EQ(stored->state.score, 12.91);
        EXPECT_EQ(stored->state.rows[0].points, "13,37");
    }

    QString inst() const { return m_root.file("inst"); }
    QString broker() const { return m_root.file("bin/examora-broker"); }
    QString home() const { return m_root.file("home"); }
    QString testPath() const { return inst() + "/TESTS/T.TST"; }

    // A command run as the student, with these variables set.
    Finished asStudent(const QStringList& command, const QStringList& variables = {})
    {
        // env sets the given variables, then runs the command as the student with home as the
        // working folder.
        return run("runuser", QStringList{"-u", m_user, "--", "env"} + variables + command, home());
    }

    // The broker started by the student with exactly `environment`, over pipes.
    pid_t spawnBroker(const QList<QByteArray>& environment, int* toBroker, int* fromBroker,
                      int* errors)
    {
        // O_CLOEXEC closes the unused pipe ends in the broker at exec; the copies that dup2 makes
        // on 0, 1 and 2 lack the flag and stay open.
        int in[2], out[2], err[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 ||
            ::pipe2(err, O_CLOEXEC) != 0)
            return -1;
        const QByteArray program = QFile::encodeName(broker());
        const QByteArray folder = QFile::encodeName(inst());
        // envp points into the caller's QByteArrays, which outlive the execve because the child
        // only executes or exits.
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
            // setgroups and setgid need privilege, so they must come before setuid. Exit 126 marks
            // a failed drop of ids, 127 a failed exec.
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
        // The caller owns the three descriptors and must reap pid.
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
        // A child killed by a signal gives -1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TempFolder m_root;
    QString m_group;
    QString m_user;
    bool m_groupMade = false;
    bool m_userMade = false;
    // The lab group, unlike m_studentGid, which is the student's primary group.
    gid_t m_gid = 0;
    uid_t m_studentUid = 0;
    gid_t m_studentGid = 0;
};

} // namespace examora::testing
