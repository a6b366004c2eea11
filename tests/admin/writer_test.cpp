/*
 * Checks SaveOnePassword, which writes one account's key file after checking its fields and that
 * no other account uses the password. Also checks DenyAccount and DeleteAccount. Every refused
 * save must leave the existing file byte for byte as it was, or create no new file. The fixture
 * saves students in group ИТ-12, stamped with the teacher's key path 10000002.KEY as owner.
 */
#include "admin/core/account_writer.h"
#include "common/core/accounts.h"
#include "tests/admin/admin_fixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace examora::admin {
namespace {

using testing::demoKeyFiles;
using testing::PersonsFixture;

// What a save gave, as a test compares it: the outcome, or the reason it failed.
std::string outcomeOf(const Result<SaveOutcome>& result)
{
    // Failures print their reason, so a failed expectation shows why the save failed.
    if (!result)
        return "failed: " + result.reason().toStdString();
    return *result == SaveOutcome::Saved ? "saved" : "password in use";
}

class WriterTest : public ::testing::Test
{
protected:
    WriterTest() : m_persons(demoKeyFiles()) {}
    Result<SaveOutcome> save(const QString& name, const QString& password,
                             const QString& userName = "Новый")
    {
        // Arguments run persons folder, target key path, role, name, password, group and owner
        // path.
        return SaveOnePassword(m_persons.personsFolder(), m_persons.keyPath(name), kRoleStudent,
                               userName, password, "ИТ-12", m_owner);
    }
    AccountRecord read(const QString& name) { return readAccount(m_persons.keyPath(name)).record; }

    PersonsFixture m_persons;
    // Declared after m_persons, so it is initialised only once the fixture folder exists and
    // keyPath can be called.
    QString m_owner = m_persons.keyPath("10000002.KEY");
};

TEST_F(WriterTest, NewRecordIsWrittenWithOwnerStamp)
{
    ASSERT_EQ(outcomeOf(save("12345678.KEY", "4711")), "saved");
    const AccountRecord record = read("12345678.KEY");
    EXPECT_EQ(record.password, "4711");
    EXPECT_EQ(record.role, "Студент");
    // The owner stamp is stored as given: the full path of the saving teacher's file.
    EXPECT_EQ(record.ownerPath, m_owner);
    EXPECT_EQ(record.userName, "Новый");
    EXPECT_EQ(record.group, "ИТ-12");
    // The file ends with CR LF after its sixth line.
    const QByteArray bytes = m_persons.folder().read("PASSWORD/12345678.KEY");
    EXPECT_EQ(bytes.count("\r\n"), 6);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
}

TEST_F(WriterTest, PasswordOfAnotherAccountIsRefused)
{
    const QByteArray before = m_persons.folder().read("PASSWORD/10000003.KEY");
    // 4444 is the password of 10000004.KEY. It is refused for a new file, which is then not
    // created, and for an existing one, which keeps its bytes.
    EXPECT_EQ(outcomeOf(save("12345678.KEY", "4444")), "password in use");
    EXPECT_FALSE(QFile::exists(m_persons.keyPath("12345678.KEY")));
    EXPECT_EQ(outcomeOf(save("10000003.KEY", "4444")), "password in use");
    EXPECT_EQ(m_persons.folder().read("PASSWORD/10000003.KEY"), before);
}

TEST_F(WriterTest, OwnUnchangedPasswordIsAccepted)
{
    // The record's own password does not count as in use, so other fields can change while the
    // password stays the same.
    EXPECT_EQ(outcomeOf(save("10000003.KEY", "3333", "Иванов Иван Петрович")), "saved");
    EXPECT_EQ(read("10000003.KEY").userName, "Иванов Иван Петрович");
    // The path of the record itself is compared without regard to letter case.
    EXPECT_EQ(outcomeOf(save("10000003.key", "3333")), "saved");
}

TEST_F(WriterTest, TextOutsideWindows1251IsRefusedAndOldFileKept)
{
    const QByteArray before = m_persons.folder().read("PASSWORD/10000003.KEY");
    // U+4E2D has no Windows-1251 code, so the write is refused and the reason names the field
    // "Имя".
    const Result<SaveOutcome> result = save("10000003.KEY", "3333", QStringLiteral("Имя \u4e2d"));
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.reason().contains("Имя"));
    EXPECT_EQ(m_persons.folder().read("PASSWORD/10000003.KEY"), before);
}

TEST_F(WriterTest, FieldsTheReadersWouldRefuseAreNeverWritten)
{
    const QByteArray before = m_persons.folder().read("PASSWORD/10000003.KEY");
    struct Case
    {
        const char* name;
        QString userName;
        QString password;
        QString group;
        const char* errorPart;
    };
    // The reason must contain the given part: the limit "длиннее 255", the field's label, or the
    // offending character as a \xNN escape. The cases cover NUL, ESC, TAB, DEL, CR and LF.
    const Case cases[] = {
        {"30,000-character name", QString(30000, u'я'), "3333", "ИТ-12", "длиннее 255"},
        {"256-character name", QString(256, u'a'), "3333", "ИТ-12", "Имя"},
        {"256-character group", "Иванов", "3333", QString(256, u'g'), "Подразделение/группа"},
        {"256-character password", "Иванов", QString(256, u'1'), "", "Пароль"},
        {"NUL in name", QStringLiteral("Ива") + QChar(0) + "нов", "3333", "", "\\x00"},
        {"ESC in name", "Иванов\x1b[2J", "3333", "", "\\x1b"},
        {"TAB in name", "Иванов\tИван", "3333", "", "\\x09"},
        {"DEL in name", "Иванов\x7f", "3333", "", "\\x7f"},
        {"line break in group", "Иванов", "3333", "ИТ\r\n12", "\\x0d"},
        {"ESC in group", "Иванов", "3333", "ИТ\x1b", "Подразделение/группа"},
        {"control in password", "Иванов", "33\x01", "", "Пароль"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<SaveOutcome> result =
            SaveOnePassword(m_persons.personsFolder(), m_persons.keyPath("10000003.KEY"),
                            kRoleStudent, c.userName, c.password, c.group, m_owner);
        EXPECT_FALSE(result.ok());
        EXPECT_TRUE(result.reason().contains(QString::fromUtf8(c.errorPart)))
            << result.reason().left(200).toStdString();
        // Each refusal must come before anything is written.
        EXPECT_EQ(m_persons.folder().read("PASSWORD/10000003.KEY"), before);
    }
    // The longest fields allowed make a key file every reader takes.
    ASSERT_EQ(outcomeOf(SaveOnePassword(
                  m_persons.personsFolder(), m_persons.keyPath("12345678.KEY"), QString(255, u'я'),
                  QString(255, u'я'), QString(255, u'я'), QString(255, u'я'), QString(4096, u'я'))),
              "saved");
    // The owner path here is 4096 characters and the role text is 255, and both are still
    // accepted.
    EXPECT_TRUE(readAccount(m_persons.keyPath("12345678.KEY")).ok);
    // This save checks the password against every key file, so it also shows that the maximum-size
    // file reads back without blocking that check.
    EXPECT_EQ(outcomeOf(save("12345679.KEY", "4712")), "saved");
}

TEST_F(WriterTest, WriteIntoMissingFolderFails)
{
    const Result<SaveOutcome> result =
        SaveOnePassword(m_persons.personsFolder(), m_persons.personsFolder() + "NO/1.KEY",
                        kRoleStudent, "x", "1212", "", m_owner);
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.reason().isEmpty());
}

TEST_F(WriterTest, UnreadableKeyFileBlocksTheUniquenessCheck)
{
    // The bad file's password cannot be checked, so the save is refused and the reason names that
    // file.
    m_persons.folder().write("PASSWORD/00000001.KEY", "bad\r\n");
    const Result<SaveOutcome> result = save("12345678.KEY", "4711");
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.reason().contains("00000001.KEY")) << result.reason().toStdString();
    EXPECT_FALSE(QFile::exists(m_persons.keyPath("12345678.KEY")));
}

TEST_F(WriterTest, DenyKeepsNamePasswordAndGroup)
{
    const AccountRow row{m_persons.keyPath("10000004.KEY"), "Сидорова Мария", "4444", "Студент",
                         "ИТ-11"};
    // Only the role changes, to "Нет доступа".
    ASSERT_EQ(outcomeOf(DenyAccount(m_persons.personsFolder(), row, m_owner)), "saved");
    const AccountRecord record = read("10000004.KEY");
    EXPECT_EQ(record.role, "Нет доступа");
    EXPECT_EQ(record.password, "4444");
    EXPECT_EQ(record.userName, "Сидорова Мария");
    EXPECT_EQ(record.group, "ИТ-11");
}

TEST_F(WriterTest, DeleteRemovesOnlyExistingFiles)
{
    EXPECT_EQ(DeleteAccount(m_persons.keyPath("10000005.KEY")).value(), Deletion::Deleted);
    EXPECT_FALSE(QFile::exists(m_persons.keyPath("10000005.KEY")));
    // A second delete of the same file and an empty path both report NothingThere rather than a
    // failure.
    EXPECT_EQ(DeleteAccount(m_persons.keyPath("10000005.KEY")).value(), Deletion::NothingThere);
    EXPECT_EQ(DeleteAccount(QString()).value(), Deletion::NothingThere);
}

} // namespace
} // namespace examora::admin
