#include "common/core/accounts.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace examora;

namespace {

QString writeAccount(const TempFolder& folder, const QString& name, const QStringList& lines)
{
    return folder.writeEncoded(name, lines, 123);
}

} // namespace

TEST(Accounts, FindsFirstMatchingPasswordExactly)
{
    TempFolder persons;
    writeAccount(persons, "00000001.KEY", {"111", kRoleStudent, "/o", "Иванов", "ИТ-1"});
    writeAccount(persons, "00000002.KEY", {"abc", kRoleTeacher, "/o", "Петров", "Кафедра"});
    writeAccount(persons, "00000003.KEY", {"222", kRoleAdministrator, "/o", "Admin"}); // no group line

    const AccountLookup found = FindAccountByPassword(persons.path(), "111");
    ASSERT_EQ(found.status, AccountLookup::Status::Found);
    EXPECT_EQ(found.record.keyFileName, "00000001.KEY");
    EXPECT_EQ(found.record.userName, "Иванов");
    EXPECT_EQ(found.record.group, "ИТ-1");

    const AccountLookup noGroup = FindAccountByPassword(persons.path(), "222");
    ASSERT_EQ(noGroup.status, AccountLookup::Status::Found);
    EXPECT_EQ(noGroup.record.role, kRoleAdministrator);
    EXPECT_EQ(noGroup.record.group, "");

    EXPECT_EQ(FindAccountByPassword(persons.path(), "ABC").status, AccountLookup::Status::NotFound);
    EXPECT_EQ(FindAccountByPassword(persons.path(), "111 ").status, AccountLookup::Status::NotFound);
    EXPECT_EQ(FindAccountByPassword(persons.path(), "").status, AccountLookup::Status::NotFound);
}

TEST(Accounts, EmptyFolderRefusesEveryPassword)
{
    TempFolder persons;
    EXPECT_EQ(FindAccountByPassword(persons.path(), "").status, AccountLookup::Status::NotFound);
    EXPECT_EQ(FindAccountByPassword(persons.file("missing/"), "1").status,
              AccountLookup::Status::NotFound);
}

TEST(Accounts, FileWithBlankFirstLineStopsTheLookup)
{
    TempFolder persons;
    writeAccount(persons, "00000001.KEY", {"111", kRoleStudent, "", "A", ""});
    persons.write("00000002.KEY", "\r\n50 \r\n");
    writeAccount(persons, "00000003.KEY", {"333", kRoleStudent, "", "C", ""});
    EXPECT_EQ(FindAccountByPassword(persons.path(), "111").status, AccountLookup::Status::Found);
    const AccountLookup stopped = FindAccountByPassword(persons.path(), "333");
    EXPECT_EQ(stopped.status, AccountLookup::Status::Error);
    EXPECT_FALSE(stopped.error.isEmpty());
}

TEST(Accounts, DeniedAccountIsFoundLikeAnyOther)
{
    TempFolder persons;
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
    EXPECT_EQ(accountLines(read.record).size(), 5);
}

TEST(KeyFloppy, ReadsPasswordOrNothing)
{
    TempFolder floppy;
    EXPECT_FALSE(readKeyFloppyFile(floppy.file("ABS.KEY")).has_value());
    floppy.write("BAD.KEY", "x\r\n50 \r\n");
    EXPECT_FALSE(readKeyFloppyFile(floppy.file("BAD.KEY")).has_value());
    floppy.writeEncoded("ABS.KEY", {"4711"}, 5);
    EXPECT_EQ(readKeyFloppyFile(floppy.file("ABS.KEY")).value_or("none"), "4711");
}
