/*
 * Tests how an attempt's result file is laid out, written, read back and named, and how the keeper
 * holds one attempt's file on disk. A fixed clock (kNow) and sampleState feed resultFileLines and
 * WriteResultFile, and parseResultFileLines and readResultFile must return the same state.
 * ChooseResultFileName and ResultFileKeeper::create are run against taken names, planted symbolic
 * links, missing folders and a full disk. SystemUser and SmallDisk need root: they create a
 * throwaway Unix user or a 256 KiB tmpfs, undo it in their destructors, and the tests that use
 * them skip when these cannot be made.
 */
#include "tester/core/result_file.h"
#include "tester/core/result_file_keeper.h"

#include "attempt_setup.h"
#include "tests/support/temp_folder.h"

#include "common/core/number_list_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>
#include <functional>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace examora;
using namespace examora::tester;

namespace {

// The seconds are non-zero so the written moment line ("31.12.2024 23:59:01") shows that seconds
// are kept.
const QDateTime kNow(QDate(2024, 12, 31), QTime(23, 59, 1));

// The state is untimed and open. positions equals the number of rows, which the parser
// cross-checks. The score 2.5 must come out with a decimal comma, "2,5".
ResultFileState sampleState()
{
    ResultFileState state;
    state.testFilePath = "/tests/T.TST";
    state.title = "Тест";
    state.userName = "Петров";
    state.answered = 1;
    state.positions = 2;
    state.score = 2.5;
    state.maxScore = 3;
    state.rows = {{"1", "Вопрос", "2,5", "2,5", "0:00:00"}, {"2", "Второй", "", "0,5", ""}};
    return state;
}

// The expected list fixes the head by index: 0 path, 1 title, 2 open or closed, 3 user, 4 empty, 5
// answered, 6 positions, 7 score, 8 maximum, 9 time spent, 10 limit ("НЕТ" for both when untimed),
// 11 moment, 12 positions again. Five lines per row follow, so two rows give 13 + 10 = 23 lines.
TEST(ResultFileLines, LayoutOfTheFile)
{
    ResultFileState state = sampleState();
    EXPECT_EQ(resultFileLines(state, kNow), (QStringList{"/tests/T.TST",
                                                         "Тест",
                                                         "ОТКРЫТ",
                                                         "Петров",
                                                         "",
                                                         "1",
                                                         "2",
                                                         "2,5",
                                                         "3",
                                                         "НЕТ",
                                                         "НЕТ",
                                                         "31.12.2024 23:59:01",
                                                         "2",
                                                         "1",
                                                         "Вопрос",
                                                         "2,5",
                                                         "2,5",
                                                         "0:00:00",
                                                         "2",
                                                         "Второй",
                                                         "",
                                                         "0,5",
                                                         ""}));
    // With timing on, the seconds become h:mm:ss: 75 s is 0:01:15 and 3600 s is 1:00:00. A zero
    // score is written as a bare "0".
    state.closed = true;
    state.timed = true;
    state.spentSeconds = 75;
    state.limitSeconds = 3600;
    state.score = 0;
    const QStringList lines = resultFileLines(state, kNow);
    EXPECT_EQ(lines[2], "ЗАКРЫТ");
    EXPECT_EQ(lines[7], "0");
    EXPECT_EQ(lines[9], "0:01:15");
    EXPECT_EQ(lines[10], "1:00:00");
}

TEST(ParseResultFileLines, ReadsBackWhatWasWritten)
{
    ResultFileState state = sampleState();
    for (bool timed : {false, true}) {
        SCOPED_TRACE(timed);
        state.timed = timed;
        // The untimed pass sets zero seconds because it writes "НЕТ" in place of both times, and
        // the equality on the state needs the read-back values to match.
        state.spentSeconds = timed ? 75 : 0;
        state.limitSeconds = timed ? 3600 : 0;
        const std::optional<StoredResult> stored =
            parseResultFileLines(resultFileLines(state, kNow));
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->state, state);
        EXPECT_EQ(stored->writtenAt, kNow);
    }
    // The state left from the loop's last (timed) pass goes through a real file. A file that does
    // not exist reads as an empty optional rather than a default state.
    TempFolder folder;
    const QString path = folder.file("00000001.000");
    ASSERT_TRUE(WriteResultFile(path, state, kNow));
    const std::optional<StoredResult> read = readResultFile(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->state, state);
    EXPECT_FALSE(readResultFile(folder.file("missing.000")));
}

TEST(ParseResultFileLines, MalformedFilesAreNotRead)
{
    // A timed state is used so that indexes 9 and 10 hold real times that the time cases can
    // corrupt.
    ResultFileState timed = sampleState();
    timed.timed = true;
    timed.spentSeconds = 75;
    timed.limitSeconds = 3600;
    const QStringList good = resultFileLines(timed, kNow);
    // The unedited lines must parse, so each failure below comes from the single edit its case
    // makes.
    ASSERT_TRUE(parseResultFileLines(good));
    struct Case
    {
        const char* name;
        int line;
        // A non-null text replaces the line at that index. A null text keeps only the first `line`
        // lines, so 12 drops the repeated positions count and 22 drops the last field of the last
        // row.
        QString text; // null: the file ends before this line
    };
    const Case cases[] = {
        {"cut inside the head", 12, QString()},
        {"cut inside the last position", 22, QString()},
        {"answered no number", 5, "один"},
        {"positions no number", 6, "x"},
        {"positions differ from line 13", 12, "3"},
        {"score no number", 7, "2.5"},
        {"moment no date", 11, "вчера"},
        {"time spent no time", 9, "1:75:00"},
        {"time limit beyond a day", 10, "2000000:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList lines = good;
        if (c.text.isNull())
            lines = lines.mid(0, c.line);
        else
            lines[c.line] = c.text;
        EXPECT_FALSE(parseResultFileLines(lines));
    }
}

// A path of 70 characters is cut to its first 63 on disk. The line count is checked so that the
// cut does not shift the lines after it.
TEST(WriteResultFile, KeepsAtMost63CharactersAndAFreshKey)
{
    TempFolder folder;
    ResultFileState state = sampleState();
    state.testFilePath = "/" + QString(69, u'п'); // 70 characters
    const QString path = folder.file("00012345.000");
    ASSERT_TRUE(WriteResultFile(path, state, kNow));
    const QByteArray first = folder.read("00012345.000");
    const NumberListFile file = readNumberListFile(path, FileKind::ResultFile);
    ASSERT_TRUE(file.ok());
    ASSERT_EQ(file.lines.size(), 14 + 10 - 1);
    EXPECT_EQ(file.lines[0], state.testFilePath.left(63));
    EXPECT_EQ(file.lines[11], "31.12.2024 23:59:01");

    // The same state written again: as a rule another key, the same text.
    bool changed = false;
    // The bytes are expected to change between writes of the same state while the decoded lines
    // stay equal. Up to five rewrites are allowed so that a key that happens to repeat does not
    // fail the test.
    for (int i = 0; i < 5 && !changed; ++i) {
        ASSERT_TRUE(WriteResultFile(path, state, kNow));
        changed = folder.read("00012345.000") != first;
    }
    EXPECT_TRUE(changed);
    EXPECT_EQ(readNumberListFile(path, FileKind::ResultFile).lines, file.lines);
}

TEST(WriteResultFile, CharactersTheCodePageLacksBecomeQuestionMarks)
{
    TempFolder folder;
    ResultFileState state = sampleState();
    // The é is not in the file's code page and comes back as "?", while the Cyrillic characters
    // survive. Only the path line is compared.
    state.testFilePath = "/home/José/Тесты/T.TST";
    const QString path = folder.file("00012345.000");
    ASSERT_TRUE(WriteResultFile(path, state, kNow));
    EXPECT_EQ(readNumberListFile(path, FileKind::ResultFile).lines.value(0),
              "/home/Jos?/Тесты/T.TST");
}

TEST(WriteResultFile, FailsWithTheReasonWhenTheFolderIsMissing)
{
    TempFolder folder;
    // Writing into a folder that does not exist fails. The reason names the target path and is
    // followed by the system's own text, which is why only the prefix is checked.
    const QString path = folder.file("missing/00012345.000");
    const Result<void> written = WriteResultFile(path, sampleState(), kNow);
    EXPECT_FALSE(written);
    EXPECT_TRUE(written.reason().startsWith("Не удаётся записать файл " + path + ": "))
        << written.reason().toStdString();
}

TEST(ChooseResultFileName, FirstFreeNameCreatedExclusively)
{
    TempFolder folder;
    const QString results = folder.makeFolder("RESULT/");
    // Names are the key file's base name plus a three-digit counter from 000. Each call creates
    // the file it returns, so a second call moves on to 001. Counters are not reused below the
    // highest taken one: with 002 taken by someone else, the next name is 003.
    EXPECT_EQ(ChooseResultFileName(results, "00012345.KEY"), results + "00012345.000");
    EXPECT_TRUE(QFile::exists(results + "00012345.000")); // taken at once
    EXPECT_EQ(ChooseResultFileName(results, "00012345.KEY"), results + "00012345.001");
    folder.write("RESULT/00012345.002", "x");
    EXPECT_EQ(ChooseResultFileName(results, "00012345.KEY"), results + "00012345.003");
    EXPECT_EQ(ChooseResultFileName(results, "00099999.KEY"), results + "00099999.000");
    // Names that are no counter of the user take nothing; a name the listing
    // does not show (here a folder) is still not taken over.
    folder.write("RESULT/00077777.0001", "x");
    folder.write("RESULT/00077777.KEY", "x");
    folder.makeFolder("RESULT/00077777.000");
    EXPECT_EQ(ChooseResultFileName(results, "00077777.KEY"), results + "00077777.001");
}

// A name planted in the results folder, as a link, by somebody who can
// create files there: skipped, and nothing is ever written through a link.
TEST(ChooseResultFileName, ALinkUnderTheNextNameIsSkippedAndNeverWrittenThrough)
{
    // 000 is a dangling link into a folder that does not exist and 001 links to another user's
    // result. The keeper must land on 002, create nothing at either target, and leave the other
    // result unchanged.
    TempFolder folder;
    const QString results = folder.makeFolder("RESULT/");
    const QString victim = folder.write("OTHER/00099999.000", "another's result");
    const QString nowhere = folder.file("missing/fifo");
    ASSERT_TRUE(QFile::link(nowhere, results + "00012345.000")); // dangling
    ASSERT_TRUE(QFile::link(victim, results + "00012345.001"));

    auto keeper = ResultFileKeeper::create(results, "00012345.KEY", sampleState(), kNow);
    ASSERT_TRUE(keeper) << keeper.reason().toStdString();
    EXPECT_EQ(keeper->path(), results + "00012345.002");
    EXPECT_TRUE(QFileInfo(results + "00012345.000").isSymLink());
    EXPECT_TRUE(QFileInfo(results + "00012345.001").isSymLink());
    EXPECT_FALSE(QFileInfo::exists(nowhere));
    EXPECT_EQ(folder.read("OTHER/00099999.000"), "another's result");

    // The attempt's own file turned into a link meanwhile: the next write
    // replaces the link, the file it names stays as it was.
    ASSERT_TRUE(QFile::remove(keeper->path()));
    ASSERT_TRUE(QFile::link(victim, keeper->path()));
    ResultFileState state = sampleState();
    state.closed = true;
    keeper->keep(state, {}, kNow);
    EXPECT_FALSE(keeper->unsaved());
    EXPECT_FALSE(QFileInfo(keeper->path()).isSymLink());
    EXPECT_EQ(readNumberListFile(keeper->path(), FileKind::ResultFile).lines.value(2), "ЗАКРЫТ");
    EXPECT_EQ(folder.read("OTHER/00099999.000"), "another's result");
}

// A Unix user made for one test and removed after it.
class SystemUser
{
public:
    // Any user of the same name left by an interrupted run is removed first, and that result is
    // ignored. useradd makes a system account (-r) with no home (-M) and a shell that refuses
    // logins. made() becomes true only when useradd succeeds and the passwd lookup then finds the
    // entry whose uid and gid are kept.
    explicit SystemUser(const QString& name) : m_name(name)
    {
        QProcess::execute("userdel", {m_name}); // a leftover of an interrupted run
        if (QProcess::execute("useradd", {"-M", "-r", "-s", "/usr/sbin/nologin", m_name}) != 0)
            return;
        if (const passwd* entry = ::getpwnam(m_name.toLocal8Bit().constData())) {
            m_uid = entry->pw_uid;
            m_gid = entry->pw_gid;
            m_made = true;
        }
    }
    // Only a user this object created is deleted, so a failed constructor never removes someone
    // else's account.
    ~SystemUser()
    {
        if (m_made)
            QProcess::execute("userdel", {m_name});
    }
    bool made() const { return m_made; }

    // Runs `body` in a child process as this user; its exit code, -1 when it died.
    int run(const std::function<int()>& body) const
    {
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(m_gid) != 0 || ::setuid(m_uid) != 0)
                ::_exit(90);
            ::_exit(body());
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    QString m_name;
    uid_t m_uid = 0;
    gid_t m_gid = 0;
    bool m_made = false;
};

// The lab's sticky results folder: one student plants a dangling link under
// another's next result name; the other's attempt still starts, next door.
TEST(ResultFileKeeper, ALinkPlantedByAnotherStudentDoesNotStopHisAttempt)
{
    // useradd, mount and the uid switches need root, so the test prints a note and skips under any
    // other effective uid.
    if (::geteuid() != 0) {
        std::puts("SKIPPED: students are made with useradd, which needs root");
        GTEST_SKIP();
    }
    SystemUser planter("examora-t-planter");
    SystemUser student("examora-t-student");
    ASSERT_TRUE(planter.made() && student.made());
    TempFolder folder;
    // The temporary folder allows others to search and list it but not to write, so the two
    // created users can reach RESULT only.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                         QFile::ExeOwner | QFile::ReadOther |
                                                         QFile::ExeOther));
    const QString results = folder.makeFolder("RESULT/");
    // Mode 01777 makes RESULT world-writable with the sticky bit: anyone may create names there,
    // but only the owner may remove or rename them. The student therefore cannot clear the
    // planter's link and has to take the next name.
    ASSERT_EQ(::chmod(QFile::encodeName(results).constData(), 01777), 0);
    const QByteArray link = QFile::encodeName(results + "00012345.000");
    // The planter's child returns symlink's result, which is 0 when the link was made.
    ASSERT_EQ(planter.run([&] { return ::symlink("/nonexistent/fifo", link.constData()); }), 0);

    const int started = student.run([&] {
        const auto keeper = ResultFileKeeper::create(results, "00012345.KEY", sampleState(), kNow);
        if (!keeper)
            return 1;
        return keeper->path() == results + "00012345.001" ? 0 : 2;
    });
    EXPECT_EQ(started, 0) << "1: the attempt did not start, 2: another name";
    EXPECT_TRUE(QFileInfo(results + "00012345.000").isSymLink());
    EXPECT_EQ(readNumberListFile(results + "00012345.001", FileKind::ResultFile).lines.value(3),
              "Петров");
}

TEST(ChooseResultFileName, CounterGoesBeyond999)
{
    TempFolder folder;
    const QString results = folder.makeFolder("R/");
    // The names 1.000 to 1.999 are all taken (arg pads i to three digits), so the counter grows to
    // four digits instead of wrapping or failing.
    for (int i = 0; i < 1000; ++i)
        folder.write(QStringLiteral("R/1.%1").arg(i, 3, 10, QLatin1Char('0')), "");
    EXPECT_EQ(ChooseResultFileName(results, "1.KEY"), results + "1.1000");
}

TEST(ChooseResultFileName, MissingFolderStillNamesAFile)
{
    TempFolder folder;
    // Only the returned name is checked: a file that cannot be created in a missing folder still
    // gets the first counter.
    EXPECT_EQ(ChooseResultFileName(folder.file("none/"), "00012345.KEY"),
              folder.file("none/00012345.000"));
}

// A small tmpfs mounted for one test (the machine's root may mount), to fill
// a disk for real.
class SmallDisk
{
public:
    // m_folder is declared before m_mountPoint, so it already exists when the initializer asks it
    // for the mount folder. mount needs root, and mounted() stays false when it fails.
    SmallDisk() : m_mountPoint(m_folder.makeFolder("disk/"))
    {
        m_mounted = QProcess::execute(
                        "mount", {"-t", "tmpfs", "-o", "size=256k", "tmpfs", m_mountPoint}) == 0;
    }
    // The destructor body runs before m_folder is destroyed, so the tmpfs is unmounted before its
    // folder is removed.
    ~SmallDisk()
    {
        if (m_mounted)
            QProcess::execute("umount", {m_mountPoint});
    }
    bool mounted() const { return m_mounted; }
    QString path() const { return m_mountPoint; }

    // Takes every free byte.
    void fill()
    {
        // QFile buffers its writes, so flush() is called after each block to meet the out-of-space
        // error. The loop stops at the first short write or failed flush. A failed open ends only
        // this function, through ASSERT_TRUE.
        QFile filler(m_mountPoint + "filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    // Removing the filler gives the space back, which lets a pending write succeed.
    void free() { QFile::remove(m_mountPoint + "filler"); }

private:
    TempFolder m_folder;
    QString m_mountPoint;
    bool m_mounted = false;
};

TEST(ResultFileKeeper, AFileThatCannotBeCreatedStopsTheStartAndLeavesNothing)
{
    TempFolder folder;
    // A missing results folder stops the start. The notice wraps the reason under its own text,
    // and the folder must not have been created as a side effect.
    const Result<ResultFileKeeper> missing =
        ResultFileKeeper::create(folder.file("missing/"), "00012345.KEY", sampleState(), kNow);
    EXPECT_FALSE(missing);
    const Notice error = resultNotSavedNotice(missing.reason());
    EXPECT_EQ(error.icon, NoticeIcon::Error);
    EXPECT_EQ(error.title, "Examora: Результат не сохранён");
    EXPECT_TRUE(error.text.contains(folder.file("missing/")));
    // The box keeps its text and says under it why the file was not written.
    EXPECT_TRUE(error.text.startsWith("Результат теста не может быть сохранён в папке\n" +
                                      folder.file("missing/") +
                                      "\nТест не начат. Обратитесь к преподавателю.\n\n"
                                      "Не удаётся записать файл " +
                                      folder.file("missing/00012345.000") + ": "))
        << error.text.toStdString();
    EXPECT_FALSE(QFile::exists(folder.file("missing")));

    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    disk.fill();
    // On a full disk create fails with the disk path in its reason. The listing includes hidden
    // files, so a leftover dot-named temporary file would also fail the check.
    const Result<ResultFileKeeper> full =
        ResultFileKeeper::create(disk.path(), "00012345.KEY", sampleState(), kNow);
    EXPECT_FALSE(full);
    EXPECT_TRUE(full.reason().contains(disk.path()));
    // No empty file is left as the only trace.
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"filler"});
}

TEST(ResultFileKeeper, AFailedWriteIsRetriedAtEveryEventUntilOneSucceeds)
{
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    ResultFileState state = sampleState();
    // The first write lands on the empty disk as 000, so the keeper starts out saved.
    auto keeper = ResultFileKeeper::create(disk.path(), "00012345.KEY", state, kNow);
    ASSERT_TRUE(keeper);
    EXPECT_EQ(keeper->path(), disk.path() + "00012345.000");
    EXPECT_FALSE(keeper->unsaved());

    // `current` counts how often the keeper asks for the live state. It captures `state` by
    // reference, so later edits such as answered = 2 or closed are what it returns.
    int currentAsked = 0;
    auto current = [&] {
        ++currentAsked;
        return state;
    };
    disk.fill();
    state.answered = 2;
    // This write fails on the full disk. The old file must still be readable with answered "1", so
    // a failed write does not truncate the file in place.
    keeper->keep(state, current, kNow);
    EXPECT_TRUE(keeper->unsaved());
    EXPECT_EQ(readNumberListFile(keeper->path(), FileKind::ResultFile).lines.value(5),
              "1"); // the old file is whole
    // No new state is passed, but the keeper is unsaved, so it asks `current` once (count 1) and
    // fails again.
    keeper->keep(std::nullopt, current, kNow);
    EXPECT_TRUE(keeper->unsaved());
    EXPECT_EQ(currentAsked, 1);

    disk.free();
    state.closed = true;
    // After the space is freed, the retry asks for the state once more (count 2). It writes the
    // later state, closed with two answers, not the one that first failed.
    keeper->keep(std::nullopt, current, kNow);
    EXPECT_FALSE(keeper->unsaved());
    EXPECT_EQ(currentAsked, 2);
    const QStringList lines = readNumberListFile(keeper->path(), FileKind::ResultFile).lines;
    EXPECT_EQ(lines.value(2), "ЗАКРЫТ");
    EXPECT_EQ(lines.value(5), "2");
    // Saved: an event that asks for no write writes nothing.
    keeper->keep(std::nullopt, current, kNow);
    EXPECT_EQ(currentAsked, 2);
}

// The box shown when the end of an attempt could not be saved tells why the
// last write failed; once a write succeeds the reason is gone with it.
TEST(ResultFileKeeper, TheNotSavedBoxTellsWhyTheLastWriteFailed)
{
    TempFolder folder;
    const QString results = folder.makeFolder("RESULT/");
    auto keeper = ResultFileKeeper::create(results, "00012345.KEY", sampleState(), kNow);
    ASSERT_TRUE(keeper) << keeper.reason().toStdString();
    // The box text quotes the folder with its trailing slash, built here from the folder path plus
    // "/".
    const QString box = "Результат теста не удалось сохранить в папке\n" + folder.file("RESULT") +
                        "/\nОбратитесь к преподавателю.";
    EXPECT_EQ(keeper->lostNotice().text, box); // nothing failed: no reason

    // Removing the folder makes the next write fail. The reason then follows the box text after a
    // blank line and names the keeper's own path.
    ASSERT_TRUE(QDir(results).removeRecursively());
    keeper->keep(sampleState(), {}, kNow);
    ASSERT_TRUE(keeper->unsaved());
    const Notice lost = keeper->lostNotice();
    EXPECT_EQ(lost.title, "Examora: Результат не сохранён");
    EXPECT_EQ(lost.icon, NoticeIcon::Error);
    EXPECT_TRUE(lost.text.startsWith(box + "\n\nНе удаётся записать файл " + keeper->path() + ": "))
        << lost.text.toStdString();

    // Once the folder exists again, the next write succeeds and the box goes back to the plain
    // text with no stale reason.
    ASSERT_TRUE(QDir().mkpath(results));
    keeper->keep(sampleState(), {}, kNow);
    EXPECT_FALSE(keeper->unsaved());
    EXPECT_EQ(keeper->lostNotice().text, box);
}

// The reaction box of an answer is shown only once the answer is on disk:
// the outcome that carries it comes back from the keeper written.
TEST(ResultFileKeeper, AnAnswerIsWrittenBeforeItsReactionIsHandedOut)
{
    using namespace examora::testing;
    TestSpec spec;
    spec.map = fixedMap({"1", "2"});
    spec.variants = {singleChoice("1", {"0", "1"}, "Ответ неверный!"), singleChoice("2", {"1"})};
    AttemptSetup setup(spec, kNow);
    ASSERT_TRUE(setup.load(1));
    Attempt& attempt = setup.attempt();
    KeptStart start = startKeptAttempt(attempt, setup.results(), kStudentKeyFile, kNow);
    ASSERT_TRUE(start.keeper);

    const AttemptOutcome shown = start.keeper->record(attempt.answer(0), attempt, kNow.addSecs(7));
    ASSERT_TRUE(shown.reaction);
    EXPECT_EQ(shown.reaction->text, "Ответ неверный!");
    EXPECT_FALSE(shown.resultFile); // nothing left for the window to write
    const QStringList lines = readNumberListFile(start.keeper->path(), FileKind::ResultFile).lines;
    ASSERT_GE(lines.size(), 23);
    EXPECT_EQ(lines[2], "ОТКРЫТ");
    EXPECT_EQ(lines[5], "1");  // answered
    EXPECT_EQ(lines[7], "0");  // score
    EXPECT_EQ(lines[15], "0"); // the first position's points
    EXPECT_EQ(lines[17], "0:00:00");
    EXPECT_EQ(lines[11], "31.12.2024 23:59:08");
}

TEST(KeyFileBaseName, CutsTheExtension)
{
    // Only the last extension is cut, whatever its letter case. A name without a dot comes back
    // whole.
    EXPECT_EQ(keyFileBaseName("00012345.KEY"), "00012345");
    EXPECT_EQ(keyFileBaseName("a.b.key"), "a.b");
    EXPECT_EQ(keyFileBaseName("NOEXT"), "NOEXT");
}

} // namespace
