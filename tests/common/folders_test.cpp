#include "common/core/folder_listing.h"
#include "common/core/installation_folders.h"
#include "tests/support/temp_folder.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace examora;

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
}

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
