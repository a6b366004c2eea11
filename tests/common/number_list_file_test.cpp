/*
 * Checks the line helpers, the number-list file format and the file-writing helpers on byte
 * strings and temporary files. A number-list file starts with a key line, followed by one line of
 * blank-ended numbers per text line, each ended by CRLF. Encoding, writing, decoding and reading
 * are tested for round trips, code page failures and malformed input. The file I/O tests check
 * exclusive creation, whole-file atomic replacement and the permissions a rewritten file ends up
 * with.
 */
#include "common/core/file_io.h"
#include "common/core/number_list_file.h"
#include "common/core/text_lines.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace examora;

// Only CRLF and a lone LF end a line, and a final terminator adds no empty line. Empty input gives
// no lines, and a lone CR stays inside its line. Joining ends every line with CRLF, the last one
// included.
TEST(TextLines, SplitsCrLfAndLoneLf)
{
    EXPECT_EQ(splitLines("a\r\nb\nc"), (QList<QByteArray>{"a", "b", "c"}));
    EXPECT_EQ(splitLines("a\r\n\r\n"), (QList<QByteArray>{"a", ""}));
    EXPECT_EQ(splitLines(""), QList<QByteArray>{});
    EXPECT_EQ(splitLines("x\ry\r\n"), QList<QByteArray>{"x\ry"});
    EXPECT_EQ(joinLinesCrLf({"a", ""}), "a\r\n\r\n");
}

TEST(NumberListFile, WritesKeyLineAndEncodedLinesEachEndedByCrLf)
{
    // Key 1 is given explicitly so the bytes are fixed. Each character becomes a number followed
    // by a blank, and the empty line stays empty between its CRLFs.
    const NumberListEncoding encoding = encodeNumberListFile({"AB", "", "Я"}, 1);
    ASSERT_TRUE(encoding.ok());
    EXPECT_EQ(encoding.bytes, "1\r\n66 67 \r\n\r\n224 \r\n");
}

TEST(NumberListFile, ReportsLineWithCharacterOutsideCodePage)
{
    // badLine counts from zero, so 1 is the line holding the check mark, and no bytes are produced
    // at all. Writing such a line fails with a reason naming Windows-1251 and leaves no file
    // behind.
    const NumberListEncoding encoding = encodeNumberListFile({"ok", "bad ✓"}, 3);
    EXPECT_EQ(encoding.badLine, 1);
    EXPECT_TRUE(encoding.bytes.isEmpty());
    TempFolder folder;
    const Result<void> written = writeNumberListFile(folder.file("x.TST"), {"✓"});
    EXPECT_FALSE(written);
    EXPECT_TRUE(written.reason().contains(u"Windows-1251"));
    EXPECT_FALSE(QFile::exists(folder.file("x.TST")));
}

TEST(NumberListFile, ReadsWhatItWroteUnderAFreshKey)
{
    TempFolder folder;
    const QStringList lines = {"=>ТЕСТ", "Название", "", "последняя"};
    // writeNumberListFile picks its own key, so the test only bounds it to 1..500. It then checks
    // that all lines come back unchanged, the empty one included.
    ASSERT_TRUE(writeNumberListFile(folder.file("t.tst"), lines));
    const NumberListFile file = readNumberListFile(folder.file("t.tst"), FileKind::TestFile);
    ASSERT_TRUE(file.ok());
    EXPECT_GE(file.fileKey, 1);
    EXPECT_LE(file.fileKey, 500);
    EXPECT_EQ(file.lines, lines);
}

TEST(NumberListFile, MalformedFiles)
{
    struct Case
    {
        const char* name;
        QByteArray content;
        NumberListStatus status;
        QStringList lines;
    };
    // A missing, empty or blank-led key line is BadKey with an error text, and a file with only
    // the key line has no lines. A last number without a following blank is dropped, and a lone LF
    // also ends lines. Bytes that are not digits still decode to a line instead of an error.
    const Case cases[] = {
        {"blank first line", "\r\n66 \r\n", NumberListStatus::BadKey, {}},
        {"empty file", "", NumberListStatus::BadKey, {}},
        {"key with blank", " 1\r\n66 \r\n", NumberListStatus::BadKey, {}},
        {"only the key line", "7\r\n", NumberListStatus::Ok, {}},
        {"line without final blank", "1\r\n66 67\r\n", NumberListStatus::Ok, {"A"}},
        {"lone LF line ends", "1\n66 \n67 ", NumberListStatus::Ok, {"A", "B"}},
        {"binary junk decodes", "1\r\n\x01\x02 \r\n", NumberListStatus::Ok, {" "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NumberListFile file = decodeNumberListContent(c.content, "f");
        EXPECT_EQ(file.status, c.status);
        EXPECT_EQ(file.lines, c.lines);
        if (c.status == NumberListStatus::BadKey) {
            EXPECT_FALSE(file.error.isEmpty());
        }
    }
}

TEST(NumberListFile, DecodesOnlyTheLinesAsked)
{
    // The third argument stops decoding after two lines, so the 68 line is never turned into text.
    const NumberListFile file = decodeNumberListContent("1\r\n66 \r\n67 \r\n68 \r\n", "f", 2);
    EXPECT_EQ(file.lines, (QStringList{"A", "B"}));
}

TEST(NumberListFile, MissingFileIsUnreadable)
{
    TempFolder folder;
    const NumberListFile file = readNumberListFile(folder.file("none.KEY"), FileKind::KeyFile);
    EXPECT_EQ(file.status, NumberListStatus::Unreadable);
    EXPECT_FALSE(file.error.isEmpty());
}

TEST(FileIo, AtomicWriteReplacesWholeFileAndExclusiveCreateRefusesExisting)
{
    TempFolder folder;
    const QString path = folder.file("r.000");
    // The second exclusive create fails because the file now exists.
    EXPECT_TRUE(createFileExclusively(path));
    EXPECT_FALSE(createFileExclusively(path));
    ASSERT_TRUE(writeFileAtomically(path, "long old content"));
    // Replacing a longer content with a shorter one must leave only the new bytes, with no tail of
    // the old ones.
    ASSERT_TRUE(writeFileAtomically(path, "new"));
    EXPECT_EQ(folder.read("r.000"), "new");
    // A missing parent folder makes the write fail with a non-empty reason.
    const Result<void> nowhere = writeFileAtomically(folder.file("no/such/folder/x"), "x");
    EXPECT_FALSE(nowhere);
    EXPECT_FALSE(nowhere.reason().isEmpty());
    folder.makeFolder("dir.000");
    // A folder standing at the target path also makes the write fail.
    EXPECT_FALSE(writeFileAtomically(folder.file("dir.000"), "x"));

    // A new file gets the mode its folder gives, not the umask's (file_modes_test).
    ASSERT_TRUE(writeFileAtomically(folder.file("new.000"), "x"));
    EXPECT_EQ(QFile::permissions(folder.file("new.000")), QFile::ReadOwner | QFile::WriteOwner |
                                                              QFile::ReadUser | QFile::WriteUser |
                                                              QFile::ReadGroup);
}

TEST(FileIo, AtomicWriteLeavesNoTemporaryFileAndSetsTheFoldersMode)
{
    TempFolder folder;
    const QString path = folder.file("00000001.000");
    ASSERT_TRUE(writeFileAtomically(path, "first"));
    const QFile::Permissions fromFolder = QFile::permissions(path);
    // A mode given by hand does not survive a rewrite: the folder's mode holds.
    ASSERT_TRUE(QFile::setPermissions(path, fromFolder | QFile::ReadOther | QFile::WriteOther));
    ASSERT_TRUE(writeFileAtomically(path, "second"));
    EXPECT_EQ(QFile::permissions(path), fromFolder);
    EXPECT_EQ(folder.read("00000001.000"), "second");
    // Hidden and system entries are listed too, so a leftover temporary file of any name would
    // show up.
    const QStringList everything =
        QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    EXPECT_EQ(everything, QStringList{"00000001.000"});
}
