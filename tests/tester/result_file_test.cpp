#include "tester/core/result_file.h"
#include "tester/core/result_file_keeper.h"

#include "tests/support/temp_folder.h"

#include "common/core/number_list_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

using namespace examora;
using namespace examora::tester;

namespace {

const QDateTime kNow(QDate(2024, 12, 31), QTime(23, 59, 1));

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
        state.spentSeconds = timed ? 75 : 0;
        state.limitSeconds = timed ? 3600 : 0;
        const std::optional<StoredResult> stored =
            parseResultFileLines(resultFileLines(state, kNow));
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->state, state);
        EXPECT_EQ(stored->writtenAt, kNow);
    }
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
    ResultFileState timed = sampleState();
    timed.timed = true;
    timed.spentSeconds = 75;
    timed.limitSeconds = 3600;
    const QStringList good = resultFileLines(timed, kNow);
    ASSERT_TRUE(parseResultFileLines(good));
    struct Case
    {
        const char* name;
        int line;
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
    state.testFilePath = "/home/José/Тесты/T.TST";
    const QString path = folder.file("00012345.000");
    ASSERT_TRUE(WriteResultFile(path, state, kNow));
    EXPECT_EQ(readNumberListFile(path, FileKind::ResultFile).lines.value(0),
              "/home/Jos?/Тесты/T.TST");
}

TEST(WriteResultFile, FailsSilentlyWhenTheFolderIsMissing)
{
    TempFolder folder;
    EXPECT_FALSE(WriteResultFile(folder.file("missing/00012345.000"), sampleState(), kNow));
}

TEST(ChooseResultFileName, FirstFreeNameCreatedExclusively)
{
    TempFolder folder;
    const QString results = folder.makeFolder("RESULT/");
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

TEST(ChooseResultFileName, CounterGoesBeyond999)
{
    TempFolder folder;
    const QString results = folder.makeFolder("R/");
    for (int i = 0; i < 1000; ++i)
        folder.write(QStringLiteral("R/1.%1").arg(i, 3, 10, QLatin1Char('0')), "");
    EXPECT_EQ(ChooseResultFileName(results, "1.KEY"), results + "1.1000");
}

TEST(ChooseResultFileName, MissingFolderStillNamesAFile)
{
    TempFolder folder;
    EXPECT_EQ(ChooseResultFileName(folder.file("none/"), "00012345.KEY"),
              folder.file("none/00012345.000"));
}

// A small tmpfs mounted for one test (the machine's root may mount), to fill
// a disk for real.
class SmallDisk
{
public:
    SmallDisk() : m_mountPoint(m_folder.makeFolder("disk/"))
    {
        m_mounted = QProcess::execute(
                        "mount", {"-t", "tmpfs", "-o", "size=256k", "tmpfs", m_mountPoint}) == 0;
    }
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
        QFile filler(m_mountPoint + "filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    void free() { QFile::remove(m_mountPoint + "filler"); }

private:
    TempFolder m_folder;
    QString m_mountPoint;
    bool m_mounted = false;
};

TEST(ResultFileKeeper, AFileThatCannotBeCreatedStopsTheStartAndLeavesNothing)
{
    TempFolder folder;
    Notice error;
    EXPECT_FALSE(ResultFileKeeper::create(folder.file("missing/"), "00012345.KEY", sampleState(),
                                          kNow, &error));
    EXPECT_EQ(error.icon, NoticeIcon::Error);
    EXPECT_EQ(error.title, "Examora: Результат не сохранён");
    EXPECT_TRUE(error.text.contains(folder.file("missing/")));
    EXPECT_FALSE(QFile::exists(folder.file("missing")));

    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    disk.fill();
    error = {};
    EXPECT_FALSE(
        ResultFileKeeper::create(disk.path(), "00012345.KEY", sampleState(), kNow, &error));
    EXPECT_TRUE(error.text.contains(disk.path()));
    // No empty file is left as the only trace.
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"filler"});
}

TEST(ResultFileKeeper, AFailedWriteIsRetriedAtEveryEventUntilOneSucceeds)
{
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    ResultFileState state = sampleState();
    auto keeper = ResultFileKeeper::create(disk.path(), "00012345.KEY", state, kNow, nullptr);
    ASSERT_TRUE(keeper);
    EXPECT_EQ(keeper->path(), disk.path() + "00012345.000");
    EXPECT_FALSE(keeper->unsaved());

    int currentAsked = 0;
    auto current = [&] {
        ++currentAsked;
        return state;
    };
    disk.fill();
    state.answered = 2;
    keeper->keep(state, current, kNow);
    EXPECT_TRUE(keeper->unsaved());
    EXPECT_EQ(readNumberListFile(keeper->path(), FileKind::ResultFile).lines.value(5),
              "1"); // the old file is whole
    keeper->keep(std::nullopt, current, kNow);
    EXPECT_TRUE(keeper->unsaved());
    EXPECT_EQ(currentAsked, 1);

    disk.free();
    state.closed = true;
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

TEST(KeyFileBaseName, CutsTheExtension)
{
    EXPECT_EQ(keyFileBaseName("00012345.KEY"), "00012345");
    EXPECT_EQ(keyFileBaseName("a.b.key"), "a.b");
    EXPECT_EQ(keyFileBaseName("NOEXT"), "NOEXT");
}

} // namespace
