// Every reader stops at the largest file its kind can be: a sparse file that
// reports gigabytes is a bad file, never an allocation of that size.

#include "common/core/accounts.h"
#include "common/core/file_io.h"
#include "common/core/installation_folders.h"
#include "common/core/number_list_file.h"
#include "common/core/test_format.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace examora;

namespace {

constexpr qint64 kHuge = qint64(64) << 30; // 64 GB, none of it on disk

} // namespace

TEST(BoundedRead, HugeKeyFloppyAndPathFilesAreRefusedUnread)
{
    TempFolder folder;
    folder.writeEncoded("PASSWORD/00000001.KEY", {"111", kRoleStudent, "/o", "Иванов", ""});
    folder.writeSparse("PASSWORD/00000002.KEY", kHuge);
    const AccountLookup lookup = FindAccountByPassword(folder.file("PASSWORD/"), "222");
    // A key file too large to be one is skipped and named, like any bad key file.
    EXPECT_EQ(lookup.status, AccountLookup::Status::NotFound);
    ASSERT_EQ(lookup.skipped.size(), 1);
    EXPECT_EQ(lookup.skipped[0].fileName, "00000002.KEY");

    folder.writeSparse("A/ABS.KEY", kHuge);
    EXPECT_FALSE(readKeyFloppyFile(folder.file("A/ABS.KEY")).has_value());

    folder.writeSparse("SYSTEM/TESTS.PTH", kHuge);
    const PathFileLine path = readPathFileLine(folder.file("SYSTEM/TESTS.PTH"));
    EXPECT_EQ(path.status, PathFileLine::Status::Unreadable);
    EXPECT_FALSE(path.error.isEmpty());
}

TEST(BoundedRead, EveryKindRefusesOneByteMoreThanItsLargestFile)
{
    const FileKind kinds[] = {FileKind::TestFile,        FileKind::ResultFile, FileKind::KeyFile,
                              FileKind::KeyFloppy,       FileKind::PathFile,   FileKind::Picture,
                              FileKind::DocumentTemplate};
    TempFolder folder;
    for (const FileKind kind : kinds) {
        SCOPED_TRACE(int(kind));
        const qint64 largest = largestFileSize(kind);
        ASSERT_GT(largest, 0);
        const QString path = folder.writeSparse("f", largest + 1);
        const FileContent over = readWholeFile(path, kind);
        EXPECT_FALSE(over.ok);
        EXPECT_TRUE(over.bytes.isEmpty());
        EXPECT_TRUE(over.error.contains(path)) << over.error.toStdString();
        folder.writeSparse("f", kHuge);
        EXPECT_FALSE(readWholeFile(path, kind).ok);
    }
    // At the bound itself a file is read (the small kinds; the large ones would take memory).
    for (const FileKind kind : {FileKind::KeyFile, FileKind::KeyFloppy, FileKind::PathFile}) {
        const QString path = folder.writeSparse("f", largestFileSize(kind));
        EXPECT_EQ(readWholeFile(path, kind).bytes.size(), largestFileSize(kind));
    }
}

TEST(BoundedRead, TheLargestResultFileAndKeyFileTheWritersCanMakeAreRead)
{
    TempFolder folder;
    // 1000 positions, every line 63 characters of the longest code under the largest key.
    const QStringList resultLines(14 + 5 * kMaxQuestionRows, QString(63, QChar(0x044F)));
    const NumberListEncoding result = encodeNumberListFile(resultLines, 500, true);
    ASSERT_TRUE(result.ok());
    folder.write("R.000", result.bytes);
    const NumberListFile read = readNumberListFile(folder.file("R.000"), FileKind::ResultFile);
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(read.lines.size(), resultLines.size());

    folder.write("R.001", result.bytes + encodeNumberListFile({resultLines[0]}, 500).bytes.mid(5));
    EXPECT_FALSE(readNumberListFile(folder.file("R.001"), FileKind::ResultFile).ok());

    const QString longPath = QStringLiteral("/") + QString(4000, QChar(0x044F));
    const NumberListEncoding key =
        encodeNumberListFile({"пароль", kRoleTeacher, longPath, longPath, longPath}, 500);
    folder.write("00000001.KEY", key.bytes);
    EXPECT_TRUE(readAccount(folder.file("00000001.KEY")).ok);
}
