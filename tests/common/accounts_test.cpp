/*
 * Tests the account lookup. Each test writes encoded key files into its own TempFolder, so no test
 * shares state with another. FindAccountByPassword searches those files and returns Found with the
 * record, NotFound, or NoKeyFiles, along with the key files it had to skip. readAccount and
 * readKeyFloppyFile are also checked on single files, including short and malformed ones.
 */
#include "common/core/accounts.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace examora;

namespace {

// Returns the written file's path. The readers are never given the key 123, so these tests also
// show that they recover it from the file alone.
QString writeAccount(const TempFolder& folder, const QString& name, const QStringList& lines)
{
    return folder.writeEncoded(name, lines, 123);
}

} // namespace

TEST(Accounts, FindsFirstMatchingPasswordExactly)
{
    TempFolder persons;
    // The third file has only four lines, which leaves the group line missing.
    writeAccount(persons, "00000001.KEY", {"111", kRoleStudent, "/o", "Иванов", "ИТ-1"});
    writeAccount(persons, "00000002.KEY", {"abc", kRoleTeacher, "/o", "Петров", "Кафедра"});
    writeAccount(persons, "00000003.KEY",
                 {"222", kRoleAdministrator, "/o", "Admin"}); // no group line

    // The password "111" matches only the first file, and the record also carries that key file's
    // name.
    const AccountLookup found = FindAccountByPassword(persons.path(), "111");
    ASSERT_EQ(found.status, AccountLookup::Status::Found);
    EXPECT_EQ(found.record.keyFileName, "00000001.KEY");
    EXPECT_EQ(found.record.userName, "Иванов");
    EXPECT_EQ(found.record.group, "ИТ-1");

    const AccountLookup noGroup = FindAccountByPassword(persons.path(), "222");
    ASSERT_EQ(noGroup.status, AccountLookup::Status::Found);
    EXPECT_EQ(noGroup.record.role, kRoleAdministrator);
    // A file with fewer lines gives an empty group instead of a failed lookup.
    EXPECT_EQ(noGroup.record.group, "");

    // Matching is exact: a case change ("ABC" against "abc"), a trailing blank and an empty
    // password all miss, so nothing is trimmed or case-folded.
    EXPECT_EQ(FindAccountByPassword(persons.path(), "ABC").status, AccountLookup::Status::NotFound);
    EXPECT_EQ(FindAccountByPassword(persons.path(), "111 ").status,
              AccountLookup::Status::NotFound);
    EXPECT_EQ(FindAccountByPassword(persons.path(), "").status, AccountLookup::Status::NotFound);
}

TEST(Accounts, FolderWithoutKeyFilesIsToldApart)
{
    TempFolder persons;
    persons.write("README.TXT", "no key files here\r\n");
    // A folder that has files but no key file reports NoKeyFiles rather than NotFound, even for
    // the empty password. A folder that does not exist reports the same.
    EXPECT_EQ(FindAccountByPassword(persons.path(), "").status, AccountLookup::Status::NoKeyFiles);
    EXPECT_EQ(FindAccountByPassword(persons.file("missing/"), "1").status,
              AccountLookup::Status::NoKeyFiles);
}

TEST(Accounts, BadKeyFileIsSkippedAndTheAccountsAfterItStillLogIn)
{
    // Each case is a key file that cannot be read: a blank first line, no content at all, or a
    // first line that is not a number list. None of them is written through the encoder.
    const struct
    {
        const char* what;
        QByteArray content;
    } cases[] = {
        {"blank first line", "\r\n50 \r\n"},
        {"empty file", ""},
        {"garbled first line", "x7\r\n1 2 3 \r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder persons;
        writeAccount(persons, "00000001.KEY", {"111", kRoleStudent, "", "A", ""});
        persons.write("00000002.KEY", c.content);
        writeAccount(persons, "00000003.KEY", {"333", kRoleStudent, "", "C", ""});
        // The match in the first file means the bad second file is never reached, so skipped stays
        // empty.
        const AccountLookup first = FindAccountByPassword(persons.path(), "111");
        EXPECT_EQ(first.status, AccountLookup::Status::Found);
        EXPECT_TRUE(first.skipped.isEmpty());

        // Reaching "333" means passing the bad file, which is named in skipped with a non-empty
        // reason while the search goes on.
        const AccountLookup after = FindAccountByPassword(persons.path(), "333");
        ASSERT_EQ(after.status, AccountLookup::Status::Found);
        EXPECT_EQ(after.record.userName, "C");
        ASSERT_EQ(after.skipped.size(), 1);
        EXPECT_EQ(after.skipped[0].fileName, "00000002.KEY");
        EXPECT_FALSE(after.skipped[0].reason.isEmpty());

        // A miss still reports the one file it skipped.
        const AccountLookup none = FindAccountByPassword(persons.path(), "999");
        EXPECT_EQ(none.status, AccountLookup::Status::NotFound);
        EXPECT_EQ(none.skipped.size(), 1);
    }
}

TEST(Accounts, DeniedAccountIsFoundLikeAnyOther)
{
    TempFolder persons;
    // The role line holds the denied status, and the lookup does not filter on it.
    writeAccount(persons, "00000009.KEY", {"9", kStatusDenied, "", "X", "G"});
    const AccountLookup found = FindAccountByPassword(persons.path(), "9");
    ASSERT_EQ(found.status, AccountLookup::Status::Found);
    EXPECT_EQ(found.record.role, kStatusDenied);
}

TEST(Accounts, ShortFileReadsMissingLinesAsEmpty)
{
    TempFolder persons;
    const QString path = writeAccount(persons, "1.KEY", {"p"});
    const AccountRead read = readAccount(path);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.record.password, "p");
    EXPECT_EQ(read.record.role, "");
    // accountLines pads a record read from a one-line file back out to five lines.
    EXPECT_EQ(accountLines(read.record).size(), 5);
}

TEST(KeyFloppy, ReadsPasswordOrNothing)
{
    TempFolder floppy;
    // No file gives no value. A file whose first line is not a number gives none either. A file
    // encoded under key 5 gives its first line as the password.
    EXPECT_FALSE(readKeyFloppyFile(floppy.file("ABS.KEY")).has_value());
    floppy.write("BAD.KEY", "x\r\n50 \r\n");
    EXPECT_FALSE(readKeyFloppyFile(floppy.file("BAD.KEY")).has_value());
    floppy.writeEncoded("ABS.KEY", {"4711"}, 5);
    EXPECT_EQ(readKeyFloppyFile(floppy.file("ABS.KEY")).value_or("none"), "4711");
}
