/*
 * Tests writing a password to a key floppy as ABS.KEY and reading it back, both as a number list
 * and as the password used to find an account. It also checks the messages built when the drive
 * folder is missing and when no key disk root is found.
 */
#include "admin/core/admin_texts.h"
#include "admin/core/key_floppy.h"
#include "common/core/accounts.h"
#include "common/core/number_list_file.h"
#include "tests/admin/admin_fixture.h"

#include <gtest/gtest.h>

namespace examora::admin {
namespace {

TEST(KeyFloppyTest, WrittenPasswordLogsIn)
{
    testing::PersonsFixture persons(testing::demoKeyFiles());
    TempFolder floppy;
    ASSERT_TRUE(writeKeyFloppy(floppy.path(), "3333").ok());
    const NumberListFile file = readNumberListFile(floppy.file("ABS.KEY"), FileKind::KeyFloppy);
    ASSERT_TRUE(file.ok());
    EXPECT_EQ(file.lines, QStringList({"3333"}));
    // The file ends each of its two lines with CR LF, and the password is on the second one; the
    // number list reader returns only that line.
    EXPECT_EQ(floppy.read("ABS.KEY").count("\r\n"), 2);
    const std::optional<QString> password = readKeyFloppyFile(floppy.file("ABS.KEY"));
    ASSERT_TRUE(password.has_value());
    const AccountLookup lookup = FindAccountByPassword(persons.personsFolder(), *password);
    EXPECT_EQ(lookup.record.keyFileName, "10000003.KEY");
}

TEST(KeyFloppyTest, EmptyPasswordGivesAnEmptySecondLine)
{
    TempFolder floppy;
    ASSERT_TRUE(writeKeyFloppy(floppy.path(), "").ok());
    // A non-empty fallback tells an empty password apart from no value at all.
    EXPECT_EQ(readKeyFloppyFile(floppy.file("ABS.KEY")).value_or("none"), "");
}

TEST(KeyFloppyTest, MissingDriveFolderReportsFailure)
{
    TempFolder floppy;
    const Result<void> written = writeKeyFloppy(floppy.path() + "no-disk/", "3333");
    EXPECT_FALSE(written.ok());
    EXPECT_FALSE(written.reason().isEmpty());
    const QString message = keyDiskWriteFailure(floppy.path() + "no-disk/", written.reason());
    EXPECT_TRUE(message.startsWith(kFloppyFailed));
    EXPECT_TRUE(message.contains("no-disk"));
    // The default roots for a user name include that user's folder under /media.
    EXPECT_TRUE(noKeyDiskFailure(defaultKeyDiskRoots("ivan")).contains("/media/ivan/"));
}

} // namespace
} // namespace examora::admin
