// The lab layouts of `examora-cli init` and `examora-cli protect` met by real
// Unix users: a teacher in the staff group, two students in no group of the
// suite. Needs root (to lay out, and to create and remove the users).

#include "common/core/accounts.h"
#include "tests/support/temp_folder.h"
#include "tests/tester/test_texts.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <grp.h>
#include <iostream>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace examora;

namespace {

// Outcome of one child process. Both streams are decoded as UTF-8 so the expectations can search
// them for the tool's Russian messages.
struct CliRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

// `program` as `user` (his own group and his supplementary groups), in `folder`,
// which is also EXAMORA_HOME; an empty user runs it as root.
CliRun runAs(const QString& user, const QString& program, const QStringList& args,
             const QString& folder)
{
    // EXAMORA_HOME points at the lab, and the working directory is "/", so nothing depends on
    // where the test runner was started.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("EXAMORA_HOME"), folder);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QDir::rootPath());
    if (user.isEmpty()) {
        process.start(program, args);
    } else {
        // setpriv sets the real and effective user and group ids to the user's own, and
        // --init-groups loads the supplementary groups, so the teacher acts with the staff group.
        // This needs the per-user group that useradd -U creates.
        process.start(QStringLiteral("setpriv"), QStringList{"--reuid=" + user, "--regid=" + user,
                                                             "--init-groups", "--", program} +
                                                     args);
    }
    // Closes stdin, so a child that reads input gets end of file instead of waiting.
    process.closeWriteChannel();
    // Waits up to one minute; the exit code and both outputs are read only after that.
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

CliRun cliAs(const QString& user, const QStringList& args, const QString& folder)
{
    // EXAMORA_CLI is a string literal given at build time: the path of the tool under test.
    return runAs(user, QStringLiteral(EXAMORA_CLI), args, folder);
}

// A shell line as `user`; true when it succeeded.
bool shellAs(const QString& user, const QString& line, const QString& folder)
{
    // Only the exit status is kept; whatever the shell printed is dropped.
    return runAs(user, QStringLiteral("/bin/sh"), {"-c", line}, folder).exitCode == 0;
}

// examora-cli as root under a given umask.
CliRun cliAsRootWithUmask(const QString& umask, const QStringList& args, const QString& folder)
{
    // QProcess sets no umask, so the tool is started through sh. The shell sets the umask and then
    // execs the tool, so the exit code and output are the tool's own. Each argument is put in
    // single quotes so spaces and Cyrillic stay one word; an argument must therefore hold no
    // single quote of its own.
    QStringList quoted;
    for (const QString& arg : args)
        quoted << "'" + arg + "'";
    return runAs(QString(), QStringLiteral("/bin/sh"),
                 {"-c", "umask " + umask + " && exec '" + QStringLiteral(EXAMORA_CLI) + "' " +
                            quoted.join(u' ')},
                 folder);
}

// QProcess::execute returns the exit code, or a negative value when the program could not run or
// crashed, so only 0 counts as success.
bool command(const QString& program, const QStringList& args)
{
    return QProcess::execute(program, args) == 0;
}

// A staff group with a teacher in it, and two students in no group of the
// suite; all removed at the end.
class LabUsers
{
public:
    // The names end with the test process's pid, so runs in parallel on one machine use different
    // accounts. -M creates no home folder. -U gives each user a group of his own name, and only
    // the teacher is added to the staff group. && stops at the first failure and leaves ok()
    // false.
    LabUsers()
    {
        const QString suffix = QString::number(::getpid());
        group = "exg" + suffix;
        teacher = "ext" + suffix;
        student = "exs" + suffix;
        otherStudent = "exo" + suffix;
        m_ok = command("groupadd", {group}) &&
               command("useradd", {"-M", "-U", "-s", "/bin/sh", "-G", group, teacher}) &&
               command("useradd", {"-M", "-U", "-s", "/bin/sh", student}) &&
               command("useradd", {"-M", "-U", "-s", "/bin/sh", otherStudent});
    }
    // Removes every name whether creation succeeded or not and ignores failures, so a partly made
    // set is cleaned up too. The users are removed before the group.
    ~LabUsers()
    {
        for (const QString& user : {teacher, student, otherStudent})
            QProcess::execute("userdel", {user});
        QProcess::execute("groupdel", {group});
    }
    bool ok() const { return m_ok; }

    QString group, teacher, student, otherStudent;

private:
    bool m_ok = false;
};

// mode holds the permission, setuid, setgid and sticky bits. A default Entry (0 and empty names)
// stands for a path that could not be read.
struct Entry
{
    uint mode = 0;
    QString owner;
    QString group;
};

Entry entryOf(const QString& path)
{
    struct stat status
    {
    };
    // lstat describes a symbolic link itself rather than its target. A missing path yields mode 0,
    // so any mode expectation on it fails instead of crashing.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    const passwd* user = ::getpwuid(status.st_uid);
    const struct group* owningGroup = ::getgrgid(status.st_gid);
    // The mask drops the file-type bits: a setgid folder with st_mode 040000|02775 gives 02775. A
    // uid or gid with no name gives an empty string.
    return {status.st_mode & 07777, user ? QString::fromLocal8Bit(user->pw_name) : QString(),
            owningGroup ? QString::fromLocal8Bit(owningGroup->gr_name) : QString()};
}

// Every plain file below the four folders.
QStringList filesOf(const QString& lab)
{
    QStringList files;
    // lab must end with '/', because the folder names are appended directly. Only the top level of
    // each folder is listed. Hidden and System also bring in dot files and entries that are not
    // regular files.
    for (const char* folder : {"SYSTEM", "PASSWORD", "TESTS", "RESULT"}) {
        for (const QString& name :
             QDir(lab + folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
            files << lab + folder + u'/' + name;
    }
    return files;
}

class LabLayoutTest : public ::testing::Test
{
protected:
    // Runs before every test. Without root, the skip reason is also printed to stdout, and nothing
    // is created.
    void SetUp() override
    {
        if (::geteuid() != 0) {
            std::cout << "SKIPPED: the lab layout tests need root (users, groups, chown)\n";
            GTEST_SKIP() << "needs root";
        }
        ASSERT_TRUE(m_users.ok()) << "groupadd/useradd failed";
        // Other users must reach the folder below the temporary one.
        ASSERT_EQ(::chmod(QFile::encodeName(m_work.path()).constData(), 0755), 0);
        // The trailing '/' lets the tests and filesOf append names directly.
        m_lab = m_work.path() + "lab/";
        examora::testing::TestSpec spec;
        spec.map = examora::testing::fixedMap({"1"});
        spec.variants = {examora::testing::singleChoice("1", {"0", "1"})};
        // A test there before the layout: laid out with the rest.
        m_work.writeEncoded("lab/TESTS/A.TST", examora::testing::testText(spec));
        m_work.write("password.txt", "adm1\n");
        // Two students. The third field, 555, is what the attempts below pass as --password.
        m_work.write("class.csv", "Иванов Иван,ИТ-11,555\r\nПетров Пётр,ИТ-11,666\r\n");
    }

    // init as root under the umask of a careful shell, then the students' accounts.
    void initLab(const QStringList& options = {})
    {
        // Under umask 077 anything created with default modes would be closed to the group. The
        // first test's modes therefore show that init sets them itself. The import then runs as
        // the teacher, so a group member can write accounts; afterwards there are three key files.
        const CliRun init = cliAsRootWithUmask(
            "077",
            QStringList{"init", m_lab, "--name", "Администратор", "--password-file",
                        m_work.file("password.txt"), "--group", m_users.group} +
                options,
            m_lab);
        ASSERT_EQ(init.exitCode, 0) << init.err.toStdString();
        const CliRun import =
            cliAs(m_users.teacher, {"import-accounts", m_work.file("class.csv")}, m_lab);
        ASSERT_EQ(import.exitCode, 0) << import.err.toStdString();
    }

    // Counts the account files in PASSWORD/, so an import that was refused can be shown to have
    // added none.
    int keyFileCount() const { return int(enumerateAccountFiles(m_lab + "PASSWORD/").size()); }

    LabUsers m_users;
    TempFolder m_work;
    QString m_lab;
};

} // namespace

// Expected modes: the lab root is 0755 root:root. The folders are setgid 02775, so new files take
// the staff group. RESULT is 03777: anyone may create a file there, and the sticky bit stops
// people removing or renaming others' files. The first and last key files stand for all three.
TEST_F(LabLayoutTest, InitAsRootLaysOutTheDirectLayoutWhateverTheUmask)
{
    initLab();
    const QString& group = m_users.group;
    const QStringList keys = QDir(m_lab + "PASSWORD").entryList({"*.KEY"}, QDir::Files);
    ASSERT_EQ(keys.size(), 3);
    struct Case
    {
        QString path;
        uint mode;
        QString group;
    };
    const Case cases[] = {
        {m_lab, 0755, "root"},
        {m_lab + "SYSTEM", 02775, group},
        {m_lab + "PASSWORD", 02775, group},
        {m_lab + "TESTS", 02775, group},
        {m_lab + "RESULT", 03777, group},
        {m_lab + "SYSTEM/PERSONS.PTH", 0664, group},
        {m_lab + "SYSTEM/USERLIST.1ST", 0664, group},
        {m_lab + "TESTS/A.TST", 0664, group},
        {m_lab + "PASSWORD/" + keys[0], 0664, group},
        {m_lab + "PASSWORD/" + keys[2], 0664, group},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const Entry entry = entryOf(c.path);
        EXPECT_EQ(entry.mode, c.mode);
        EXPECT_EQ(entry.group, c.group);
    }
    EXPECT_EQ(entryOf(m_lab + "RESULT").owner, "root");
}

TEST_F(LabLayoutTest, DirectLayoutKeepsStudentsToTheirOwnResults)
{
    initLab();
    const QString& student = m_users.student;
    const QString& other = m_users.otherStudent;

    // A student writes no account: refused with the reason, nothing written.
    const int keys = keyFileCount();
    const CliRun forged = cliAs(
        student, {"import-accounts", "--role", "Преподаватель", m_work.file("class.csv")}, m_lab);
    // The role option does not get around the folder's write bit. Afterwards no file containing
    // "~examora" may be left in PASSWORD.
    EXPECT_EQ(forged.exitCode, 1);
    EXPECT_TRUE(forged.err.contains("Нет права записи в папку учётных записей"))
        << forged.err.toStdString();
    EXPECT_EQ(keyFileCount(), keys);
    EXPECT_TRUE(QDir(m_lab + "PASSWORD")
                    .entryList(QDir::Files | QDir::Hidden | QDir::System)
                    .filter("~examora")
                    .isEmpty());

    // He takes a test: his result file is his, the group's to read, nobody else's.
    const CliRun attempt =
        cliAs(student, {"attempt", "--password", "555", m_lab + "TESTS/A.TST"}, m_lab);
    ASSERT_EQ(attempt.exitCode, 0) << attempt.err.toStdString();
    const QStringList results = QDir(m_lab + "RESULT").entryList(QDir::Files);
    ASSERT_EQ(results.size(), 1);
    const QString result = m_lab + "RESULT/" + results.first();
    const Entry entry = entryOf(result);
    // 0640 plus the setgid folder: the student owns the file, the staff group reads it, and other
    // students cannot.
    EXPECT_EQ(entry.mode, 0640u);
    EXPECT_EQ(entry.owner, student);
    EXPECT_EQ(entry.group, m_users.group);

    // He reads accounts and tests (the direct layout leaves that open) and writes none.
    EXPECT_TRUE(shellAs(student, "cat '" + m_lab + "TESTS/A.TST' >/dev/null", m_lab));
    EXPECT_TRUE(shellAs(student, "cat '" + m_lab + "SYSTEM/RES.PTH' >/dev/null", m_lab));
    // The outcomes of these writes are ignored; only the files' state afterwards is checked. A
    // missing file also has a QFileInfo size of 0, so EXPECT_GT catches removal as well as
    // truncation.
    for (const QString& line :
         {": > '" + m_lab + "PASSWORD/00000000.KEY'", ": > '" + m_lab + "TESTS/A.TST'",
          "rm -f '" + m_lab + "TESTS/A.TST'", ": > '" + m_lab + "SYSTEM/RES.PTH'",
          "rm -f '" + m_lab + "SYSTEM/RES.PTH'"}) {
        SCOPED_TRACE(line.toStdString());
        shellAs(student, line, m_lab);
    }
    EXPECT_FALSE(QFile::exists(m_lab + "PASSWORD/00000000.KEY"));
    EXPECT_GT(QFileInfo(m_lab + "TESTS/A.TST").size(), 0);
    EXPECT_GT(QFileInfo(m_lab + "SYSTEM/RES.PTH").size(), 0);

    // Another student lists RESULT and adds his own file, but neither reads, removes
    // nor replaces the first one's.
    EXPECT_TRUE(shellAs(other, "ls '" + m_lab + "RESULT' >/dev/null", m_lab));
    EXPECT_TRUE(shellAs(other, "echo x > '" + m_lab + "RESULT/mine'", m_lab));
    EXPECT_FALSE(shellAs(other, "cat '" + result + "' >/dev/null", m_lab));
    shellAs(other, "rm -f '" + result + "'", m_lab);
    shellAs(other, "mv -f '" + m_lab + "RESULT/mine' '" + result + "'", m_lab);
    EXPECT_EQ(entryOf(result).owner, student);
    // The teacher reads every result.
    EXPECT_TRUE(shellAs(m_users.teacher, "cat '" + result + "' >/dev/null", m_lab));
}

TEST_F(LabLayoutTest, ProtectClosesEveryFileAndOffOpensAccountsAndTestsAgain)
{
    initLab();
    // An attempt first, so RESULT holds a student-owned file for protect to close.
    ASSERT_EQ(cliAs(m_users.student, {"attempt", "--password", "555", m_lab + "TESTS/A.TST"}, m_lab)
                  .exitCode,
              0);
    // A link planted by a group member, and a second name of a file elsewhere.
    m_work.write("outside", "secret");
    m_work.write("outside-hard", "secret");
    ASSERT_EQ(::chmod(QFile::encodeName(m_work.file("outside")).constData(), 0600), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(m_work.file("outside-hard")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(m_work.file("outside"), m_lab + "TESTS/LINK.TST"));
    ASSERT_EQ(::link(QFile::encodeName(m_work.file("outside-hard")).constData(),
                     QFile::encodeName(m_lab + "TESTS/HARD.TST").constData()),
              0);

    // umask 0 here, so every mode seen afterwards must come from protect itself. Both planted
    // names must appear in its messages.
    const CliRun on = cliAsRootWithUmask("0", {"protect", m_lab, "--group", m_users.group}, m_lab);
    ASSERT_EQ(on.exitCode, 0) << on.err.toStdString();
    EXPECT_TRUE(on.err.contains("LINK.TST")) << on.err.toStdString();
    EXPECT_TRUE(on.err.contains("HARD.TST")) << on.err.toStdString();
    for (const char* outside : {"outside", "outside-hard"}) {
        const Entry entry = entryOf(m_work.file(outside));
        EXPECT_EQ(entry.mode, 0600u) << outside;
        EXPECT_EQ(entry.group, "root") << outside;
    }
    // The planted names are removed before the files are listed, so filesOf covers only the lab's
    // own files.
    QFile::remove(m_lab + "TESTS/LINK.TST");
    QFile::remove(m_lab + "TESTS/HARD.TST");

    const QStringList files = filesOf(m_lab);
    ASSERT_GE(files.size(), 9);
    for (const char* folder : {"SYSTEM", "PASSWORD", "TESTS", "RESULT"}) {
        const Entry entry = entryOf(m_lab + folder);
        // 02770 closes each folder to anyone outside the staff group; the student cannot even list
        // them.
        EXPECT_EQ(entry.mode, 02770u) << folder;
        EXPECT_EQ(entry.group, m_users.group) << folder;
        EXPECT_FALSE(shellAs(m_users.student, "ls '" + m_lab + folder + "' >/dev/null", m_lab))
            << folder;
    }
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        // Every file becomes 0660. The student is refused, and the teacher reads through the
        // group.
        EXPECT_EQ(entryOf(file).mode, 0660u);
        EXPECT_EQ(entryOf(file).group, m_users.group);
        EXPECT_FALSE(shellAs(m_users.student, "cat '" + file + "' >/dev/null", m_lab));
        EXPECT_TRUE(shellAs(m_users.teacher, "cat '" + file + "' >/dev/null", m_lab));
    }

    // Turning protection off under umask 077 restores the direct layout.
    const CliRun off =
        cliAsRootWithUmask("077", {"protect", m_lab, "--off", "--group", m_users.group}, m_lab);
    ASSERT_EQ(off.exitCode, 0) << off.err.toStdString();
    EXPECT_EQ(entryOf(m_lab + "PASSWORD").mode, 02775u);
    EXPECT_EQ(entryOf(m_lab + "RESULT").mode, 03777u);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const bool result = file.contains("/RESULT/");
        // Each file listed before is checked again: results go back to 0640 and everything else to
        // 0664. The other student can read exactly the files that are not results.
        EXPECT_EQ(entryOf(file).mode, result ? 0640u : 0664u);
        EXPECT_EQ(shellAs(m_users.otherStudent, "cat '" + file + "' >/dev/null", m_lab), !result);
    }
}

TEST_F(LabLayoutTest, LayoutCommandsRefuseWithoutRootOrGroupAndFollowNoPathFile)
{
    initLab();
    struct Case
    {
        const char* name;
        QString user;
        QStringList args;
        const char* errPart;
    };
    // An empty user runs as root. The first two cases are refused for not being root, the next two
    // for an unknown group, and the last for a folder with no SYSTEM. Each must exit with 1 and
    // name the cause.
    const Case cases[] = {
        {"protect as a student",
         m_users.student,
         {"protect", m_lab, "--group", m_users.group},
         "root"},
        {"init --protected as a teacher",
         m_users.teacher,
         {"init", m_work.file("new"), "--protected", "--layout-only", "--group", m_users.group},
         "root"},
        {"protect without the group",
         "",
         {"protect", m_lab, "--group", "no-such-group"},
         "no-such-group"},
        {"init --protected without the group",
         "",
         {"init", m_work.file("new"), "--protected", "--layout-only", "--group", "no-such-group"},
         "no-such-group"},
        {"protect a folder without SYSTEM",
         "",
         {"protect", m_work.path(), "--group", m_users.group},
         "SYSTEM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = cliAs(c.user, c.args, m_lab);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.errPart))) << run.err.toStdString();
    }
    // PASSWORD still at 02775 shows the refused protect changed nothing, and the missing
    // new/SYSTEM shows the refused inits created nothing.
    EXPECT_EQ(entryOf(m_lab + "PASSWORD").mode, 02775u);
    EXPECT_FALSE(QFileInfo::exists(m_work.file("new/SYSTEM")));

    // A path file a group member pointed elsewhere: root lays out the folder it
    // was given, and writes no account into the other one.
    const QString elsewhere = m_work.makeFolder("elsewhere");
    ASSERT_EQ(::chmod(QFile::encodeName(elsewhere).constData(), 0700), 0);
    const QString fresh = m_work.file("fresh/");
    // PERSONS.PTH in the fresh lab names a 0700 folder elsewhere. The full init fails and names
    // that folder. The layout-only init lays out the fresh lab alone, and leaves the other folder
    // with its mode and no files.
    m_work.write("fresh/SYSTEM/PERSONS.PTH", (elsewhere + "/\r\n").toUtf8());
    const CliRun init = cliAs(QString(),
                              {"init", fresh, "--name", "A", "--password-file",
                               m_work.file("password.txt"), "--group", m_users.group},
                              m_lab);
    EXPECT_EQ(init.exitCode, 1);
    EXPECT_TRUE(init.err.contains(elsewhere)) << init.err.toStdString();
    const CliRun layout =
        cliAs(QString(), {"init", fresh, "--layout-only", "--group", m_users.group}, m_lab);
    ASSERT_EQ(layout.exitCode, 0) << layout.err.toStdString();
    EXPECT_EQ(entryOf(fresh + "PASSWORD").mode, 02775u);
    EXPECT_EQ(entryOf(elsewhere).mode, 0700u);
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
}
