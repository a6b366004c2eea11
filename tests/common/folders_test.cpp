/*
 * Checks how the data folders of an installation are found and how folders are listed.
 * ExpandRunPlaceholder swaps a leading run-folder marker for the run folder. ResolveDataFolders
 * builds on it by reading the first line of each path file under SYSTEM, and it stops at the first
 * file it cannot read. The listing helpers select plain, visible files by a case-blind mask and
 * return them sorted. Every test works in its own TempFolder, so no test depends on files another
 * test left behind.
 */
#include "common/core/folder_listing.h"
#include "common/core/installation_folders.h"
#include "tests/support/temp_folder.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace examora;

// The marker is replaced only when it opens the line and matches case exactly, and the character
// after it is dropped too. In the second case that character is the 'P', so "PASSWORD" becomes
// "ASSWORD". In the third case the marker sits mid-line and stays as written.
TEST(ExpandRunPlaceholder, ReplacesPlaceholderAndTheCharacterAfterIt)
{
    struct Case
    {
        const char* line;
        const char* expected;
    };
    const Case cases[] = {
        {"{PathOfRun}\\PASSWORD\\", "D:/SUITE/PASSWORD\\"},
        {"{PathOfRun}PASSWORD\\", "D:/SUITE/ASSWORD\\"},
        {"D:\\DATA\\{PathOfRun}\\X", "D:\\DATA\\{PathOfRun}\\X"},
        {"{pathofrun}\\X", "{pathofrun}\\X"},
        {"{PathOfRun}", "D:/SUITE/"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ExpandRunPlaceholder(QString::fromUtf8(c.line), "D:/SUITE/"),
                  QString::fromUtf8(c.expected));
    }
}

// Without a SYSTEM folder nothing is read, so the persons folder falls back to the run folder, the
// other two stay empty, and there is no error.
TEST(ResolveDataFolders, DefaultsWithoutSystemFolder)
{
    TempFolder run;
    const FolderResolution resolution = ResolveDataFolders(run.path());
    EXPECT_TRUE(resolution.error.isEmpty());
    EXPECT_EQ(resolution.folders.runFolder, run.path());
    EXPECT_EQ(resolution.folders.personsFolder, run.path());
    EXPECT_EQ(resolution.folders.testsFolder, "");
    EXPECT_EQ(resolution.folders.resultsFolder, "");
}

// Only the first line of each file counts. Backslashes become forward slashes, an empty first line
// gives an empty folder, and trailing blanks are not trimmed.
TEST(ResolveDataFolders, ReadsFirstLinesOfPathFiles)
{
    TempFolder run;
    run.write("SYSTEM/PERSONS.PTH", "{PathOfRun}\\PASSWORD\\\r\nignored\r\n");
    run.write("SYSTEM/TESTS.PTH", "\r\n");
    run.write("SYSTEM/RES.PTH", "\\\\server\\share\\RESULT ");
    const FolderResolution resolution = ResolveDataFolders(run.path());
    EXPECT_EQ(resolution.folders.personsFolder, run.path() + "PASSWORD/");
    EXPECT_EQ(resolution.folders.testsFolder, "");
    EXPECT_EQ(resolution.folders.resultsFolder, "//server/share/RESULT "); // blanks kept
}

// No separator is added, so a caller joining a file name onto this folder must supply one.
TEST(ResolveDataFolders, FolderWithoutFinalSeparatorIsUsedAsWritten)
{
    TempFolder run;
    run.write("SYSTEM/TESTS.PTH", "D:\\DATA\r\n");
    EXPECT_EQ(ResolveDataFolders(run.path()).folders.testsFolder, "D:/DATA");
}

TEST(ResolveDataFolders, UnreadablePathFileStopsWithError)
{
    TempFolder run;
    run.write("SYSTEM/PERSONS.PTH", "/p/\r\n");
    run.makeFolder("SYSTEM/TESTS.PTH"); // exists, but cannot be read as a file
    run.write("SYSTEM/RES.PTH", "/r/\r\n");
    const FolderResolution resolution = ResolveDataFolders(run.path());
    EXPECT_EQ(resolution.folders.personsFolder, "/p/");
    EXPECT_EQ(resolution.folders.testsFolder, "");
    EXPECT_EQ(resolution.folders.resultsFolder, "");
    EXPECT_FALSE(resolution.error.isEmpty());

    // A program that needs only the persons folder never reads the others.
    const FolderResolution persons = ResolveDataFolders(run.path(), FolderNeed::PersonsOnly);
    EXPECT_EQ(persons.folders.runFolder, run.path());
    EXPECT_EQ(persons.folders.personsFolder, "/p/");
    EXPECT_TRUE(persons.error.isEmpty());
}

// The "*.*" mask finds four names: the three key files and note.txt. The hidden file and the
// folder are excluded even though they match the mask.
TEST(FolderListing, MatchesIgnoringCaseSortedPlainVisibleFilesOnly)
{
    TempFolder folder;
    folder.write("b.key", "");
    folder.write("A.KEY", "");
    folder.write("c.Key", "");
    folder.write(".hidden.KEY", "");
    folder.write("note.txt", "");
    folder.makeFolder("dir.KEY");
    EXPECT_EQ(listMatchingFiles(folder.file("*.KEY")), (QStringList{"A.KEY", "b.key", "c.Key"}));
    EXPECT_EQ(listMatchingFiles(folder.file("*.*")).size(), 4);
    EXPECT_TRUE(listMatchingFiles(folder.file("missing/*.KEY")).isEmpty());
}

// Each file's size is the byte count of its UTF-8 name, so the Cyrillic names get sizes that
// differ from their letter counts and a mix-up between entries would show. The hidden file, both
// folders and the dangling link are left out.
TEST(FolderListing, ListsWithSizesAndTimesInTheSameOrder)
{
    TempFolder folder;
    for (const char* name : {"b.001", "Б.000", "a.000", "B.000", "ж.1", "Ё.2", "10.000", "9.000"})
        folder.write(QString::fromUtf8(name), QByteArray(static_cast<int>(qstrlen(name)), 'x'));
    folder.write(".hidden", "");
    folder.makeFolder("dir.000");
    folder.makeFolder("missing/");
    QFile::link(folder.file("a.000"), folder.file("link.000"));
    QFile::link(folder.file("gone"), folder.file("broken.000"));

    const QList<ListedFile> files = listMatchingFilesWithTimes(folder.file("*.*"));
    QStringList names;
    for (const ListedFile& file : files) {
        names.append(file.name);
        // QFileInfo follows the link, so the link entry must report the size and time of a.000.
        const QFileInfo info(folder.file(file.name));
        EXPECT_EQ(file.size, info.size()) << file.name.toStdString();
        EXPECT_EQ(file.modifiedMs, info.lastModified().toMSecsSinceEpoch());
    }
    EXPECT_EQ(names, listMatchingFiles(folder.file("*.*")));
    EXPECT_EQ(names.size(), 9); // the eight files and the link to one of them
    EXPECT_TRUE(listMatchingFilesWithTimes(folder.file("missing/*.*")).isEmpty());
}

// The result is the full path with the name as it is stored on disk. An empty name or a name with
// a folder part finds nothing.
TEST(FolderListing, FindsFileIgnoringCase)
{
    TempFolder folder;
    folder.write("Picture.BMP", "x");
    EXPECT_EQ(findFileIgnoringCase(folder.path(), "Picture.BMP"), folder.file("Picture.BMP"));
    EXPECT_EQ(findFileIgnoringCase(folder.path(), "PICTURE.bmp"), folder.file("Picture.BMP"));
    EXPECT_EQ(findFileIgnoringCase(folder.path(), "other.bmp"), "");
    EXPECT_EQ(findFileIgnoringCase(folder.path(), ""), "");
    EXPECT_EQ(findFileIgnoringCase(folder.path(), "../x"), "");
}

// Subfolders come back as full paths ending in a slash, sorted ignoring case. folderOf keeps the
// final slash and gives an empty string when the path has no folder.
TEST(FolderListing, SubfoldersAndPathParts)
{
    TempFolder folder;
    folder.makeFolder("b");
    folder.makeFolder("A");
    folder.write("file", "");
    EXPECT_EQ(listSubfolders(folder.path()), (QStringList{folder.file("A/"), folder.file("b/")}));
    EXPECT_EQ(folderOf("/x/y/z.tst"), "/x/y/");
    EXPECT_EQ(fileNameOf("/x/y/z.tst"), "z.tst");
    EXPECT_EQ(folderOf("z.tst"), "");
}
