/*
 * Tests the reading, writing and checking of the three SYSTEM path files that hold the persons,
 * tests and results folder lines. Reading takes the first line of each file, in that order, into a
 * PathSettings given as fallback, and stops at the first file that is missing or unreadable.
 * Writing goes in the same order and stops at the first failure. Checking names each folder that
 * cannot serve. The helpers supply fallback texts that no file holds and Windows-1251 bytes for
 * Cyrillic paths.
 */
#include "common/core/cp1251.h"
#include "common/core/path_settings.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace examora;

namespace {

// Fallback texts no file holds, so each test can see which lines reading replaced. The run folder
// text is always replaced by the folder read from.
PathSettings earlierTexts()
{
    return {"старое", "P-старое", "T-старое", "R-старое"};
}

// Path files store text in Windows-1251, so Cyrillic lines are written and compared as those
// bytes.
QByteArray cp1251(const QString& text)
{
    return encodeCp1251(text).bytes;
}

} // namespace

TEST(PathSettings, BuiltInTexts)
{
    const PathSettings texts = defaultPathSettings();
    EXPECT_EQ(texts.runFolder, "C:\\EXAMORA\\");
    EXPECT_EQ(texts.personsLine, "C:\\EXAMORA\\PASSWORD\\");
    EXPECT_EQ(texts.testsLine, "C:\\EXAMORA\\TESTS\\");
    EXPECT_EQ(texts.resultsLine, "C:\\EXAMORA\\RESULT\\");
}

TEST(PathSettings, ReadsTheFirstLinesAsStored)
{
    TempFolder run;
    // Only the first line counts and a trailing blank is kept; RES.PTH is empty, so its line is
    // empty too.
    run.write("SYSTEM/PERSONS.PTH", "{PathOfRun}\\PASSWORD\\\r\nignored\r\n");
    run.write("SYSTEM/TESTS.PTH", cp1251("Д:\\Тесты\\ \r\n"));
    run.write("SYSTEM/RES.PTH", "");
    const PathSettings read = readPathSettings(run.path(), earlierTexts()).settings;
    EXPECT_EQ(read.runFolder, run.path());
    EXPECT_EQ(read.personsLine, "{PathOfRun}\\PASSWORD\\");
    EXPECT_EQ(read.testsLine, "Д:\\Тесты\\ ");
    EXPECT_EQ(read.resultsLine, "");
}

TEST(PathSettings, ReadingStopsAtTheFirstFileThatCannotBeRead)
{
    struct Case
    {
        const char* name;
        QStringList present;  // path files written with their own name as the line
        QString unreadable;   // a path file that is a folder, if any
        QStringList expected; // persons, tests, results
    };
    // The order is persons, tests, results, so a missing persons file leaves every line at its
    // fallback even though the other two files exist.
    const Case cases[] = {
        {"no SYSTEM folder", {}, {}, {"P-старое", "T-старое", "R-старое"}},
        {"TESTS missing", {"PERSONS.PTH", "RES.PTH"}, {}, {"PERSONS.PTH", "T-старое", "R-старое"}},
        {"PERSONS missing", {"TESTS.PTH", "RES.PTH"}, {}, {"P-старое", "T-старое", "R-старое"}},
        {"RES missing", {"PERSONS.PTH", "TESTS.PTH"}, {}, {"PERSONS.PTH", "TESTS.PTH", "R-старое"}},
        {"PERSONS unreadable",
         {"TESTS.PTH", "RES.PTH"},
         "PERSONS.PTH",
         {"P-старое", "T-старое", "R-старое"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        TempFolder run;
        for (const QString& name : each.present)
            run.write("SYSTEM/" + name, name.toLatin1() + "\r\n");
        if (!each.unreadable.isEmpty())
            run.makeFolder("SYSTEM/" + each.unreadable);
        const PathSettingsRead read = readPathSettings(run.path(), earlierTexts());
        EXPECT_EQ(read.settings.runFolder, run.path());
        EXPECT_EQ(QStringList({read.settings.personsLine, read.settings.testsLine,
                               read.settings.resultsLine}),
                  each.expected);
        // An unreadable path file is named, with why; a missing one is no problem.
        if (each.unreadable.isEmpty()) {
            // A missing path file leaves no report at all; only an unreadable one is named, with
            // its full path.
            EXPECT_EQ(read.unreadable, QString());
        } else {
            EXPECT_TRUE(read.unreadable.contains(run.file("SYSTEM/" + each.unreadable)))
                << read.unreadable.toStdString();
        }
    }
}

TEST(PathSettings, WritesOneLinePerFileAndReadsItBackUnchanged)
{
    TempFolder run;
    run.makeFolder("SYSTEM");
    // RES.PTH holds two lines, so the test shows that writing replaces the whole file with one
    // line.
    run.write("SYSTEM/RES.PTH", "old\r\nsecond\r\n");
    const PathSettings settings{run.path(), "{PathOfRun}\\PASSWORD\\", "\\\\server\\Тесты\\",
                                "D:\\RES "};
    // Each line is written followed by CRLF, and the trailing blank in the results line is kept.
    const Result<void> written = writePathSettings(settings);
    EXPECT_TRUE(written) << written.reason().toStdString();
    EXPECT_EQ(run.read("SYSTEM/PERSONS.PTH"), "{PathOfRun}\\PASSWORD\\\r\n");
    EXPECT_EQ(run.read("SYSTEM/TESTS.PTH"), cp1251("\\\\server\\Тесты\\\r\n"));
    EXPECT_EQ(run.read("SYSTEM/RES.PTH"), "D:\\RES \r\n");

    const PathSettings back = readPathSettings(run.path(), defaultPathSettings()).settings;
    EXPECT_EQ(back.personsLine, settings.personsLine);
    EXPECT_EQ(back.testsLine, settings.testsLine);
    EXPECT_EQ(back.resultsLine, settings.resultsLine);
}

TEST(PathSettings, WithoutSystemFolderNothingIsWritten)
{
    TempFolder run;
    // Without a SYSTEM folder the write fails with a reason and does not create the folder.
    const Result<void> written = writePathSettings({run.path(), "a", "b", "c"});
    EXPECT_FALSE(written);
    EXPECT_FALSE(written.reason().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(run.file("SYSTEM")));
}

TEST(PathSettings, WritingStopsAtTheFirstFileThatCannotBeWritten)
{
    struct Case
    {
        const char* name;
        PathSettings settings; // run folder filled in below
        bool testsIsFolder;
        int filesWritten;
    };
    // A folder in place of TESTS.PTH, or a character Windows-1251 lacks, fails at the tests file
    // after the persons file was written. A line break fails before any file is written, so
    // PERSONS.PTH reads as empty. RES.PTH keeps its old line in every case.
    const Case cases[] = {
        {"TESTS cannot be replaced", {{}, "p", "t", "r"}, true, 1},
        {"a character the code page lacks", {{}, "p", "C:\\Tests\u2713\\", "r"}, false, 1},
        {"a line break in the path", {{}, "p\r\nq", "t", "r"}, false, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        TempFolder run;
        run.write("SYSTEM/RES.PTH", "old\r\n");
        if (each.testsIsFolder)
            run.makeFolder("SYSTEM/TESTS.PTH");
        PathSettings settings = each.settings;
        settings.runFolder = run.path();
        const Result<void> written = writePathSettings(settings);
        EXPECT_FALSE(written);
        EXPECT_FALSE(written.reason().isEmpty());
        // The files before the one that failed are written, the rest are not.
        EXPECT_EQ(run.read("SYSTEM/PERSONS.PTH"), each.filesWritten > 0 ? "p\r\n" : "");
        if (!each.testsIsFolder) {
            EXPECT_EQ(run.read("SYSTEM/TESTS.PTH"), "");
        }
        EXPECT_EQ(run.read("SYSTEM/RES.PTH"), "old\r\n");
    }
}

TEST(PathSettings, CheckNamesEveryFolderThatCannotServe)
{
    TempFolder run;
    run.write("PASSWORD/10000001.KEY", "1\r\n");
    run.makeFolder("EMPTY");
    run.makeFolder("TESTS");
    run.makeFolder("RESULT");
    run.write("FILE", "x");
    // checkPathSettings returns one problem per unusable folder, in persons, tests, results order,
    // each starting with the field caption and a blank. The persons folder must exist, hold a key
    // file and end with a separator, and forward slashes are accepted. A plain file or a folder on
    // a missing drive fails.
    const struct
    {
        const char* what;
        PathSettings settings;
        QStringList failing; // the captions named, in order
    } cases[] = {
        {"all usable",
         {{}, "{PathOfRun}\\PASSWORD\\", "{PathOfRun}\\TESTS\\", "{PathOfRun}/RESULT/"},
         {}},
        {"typo in the persons folder",
         {{}, "{PathOfRun}\\PASWORD\\", "{PathOfRun}\\TESTS\\", "{PathOfRun}\\RESULT\\"},
         {"Пароли:"}},
        {"persons folder without key files",
         {{}, "{PathOfRun}\\EMPTY\\", "{PathOfRun}\\TESTS\\", "{PathOfRun}\\RESULT\\"},
         {"Пароли:"}},
        {"no final separator",
         {{}, "{PathOfRun}\\PASSWORD", "{PathOfRun}\\TESTS\\", "{PathOfRun}\\RESULT\\"},
         {"Пароли:"}},
        {"a file, not a folder, and a missing one",
         {{}, "{PathOfRun}\\PASSWORD\\", "{PathOfRun}\\FILE\\", "D:\\RESULT\\"},
         {"Тесты:", "Статистика:"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PathSettings settings = c.settings;
        settings.runFolder = run.path();
        const QStringList problems = checkPathSettings(settings);
        ASSERT_EQ(problems.size(), c.failing.size());
        for (int i = 0; i < problems.size(); ++i)
            EXPECT_TRUE(problems[i].startsWith(c.failing[i] + " ")) << problems[i].toStdString();
    }
    // The question shown to the user contains each problem text exactly as given.
    EXPECT_TRUE(pathSettingsQuestion({"Пароли: X — папка не существует"})
                    .contains("Пароли: X — папка не существует"));
}
