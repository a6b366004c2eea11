/*
 * Checks AdminLogin and sessionAfterLogin. AdminLogin looks for the key file whose password equals
 * the entered one and turns that record's role into an outcome. sessionAfterLogin builds the
 * session from the record that was found. Also checks the role-dependent status bar text, window
 * caption and role assignment rule, and the wording of the shared exit question.
 */
#include "admin/core/admin_login.h"
#include "admin/core/admin_texts.h"
#include "tests/admin/admin_fixture.h"

#include <gtest/gtest.h>

namespace examora::admin {
namespace {

using testing::demoKeyFiles;
using testing::PersonsFixture;

TEST(AdminLoginTest, RoleDecidesHowFarTheUserGoes)
{
    PersonsFixture persons(demoKeyFiles());
    // A record whose role matches none of the known roles, to show that it is denied rather than
    // let in.
    persons.add({"10000007.KEY", "7777", "Гость", "10000001.KEY", "Неизвестный", ""});
    const struct
    {
        const char* password;
        AdminLoginOutcome outcome;
        const char* keyFile;
    } cases[] = {
        {"1111", AdminLoginOutcome::Administrator, "10000001.KEY"},
        {"2222", AdminLoginOutcome::Teacher, "10000002.KEY"},
        {"3333", AdminLoginOutcome::Student, "10000003.KEY"},
        {"6666", AdminLoginOutcome::Denied, "10000006.KEY"},
        {"7777", AdminLoginOutcome::Denied, "10000007.KEY"}, // a role no program knows
        {"9999", AdminLoginOutcome::WrongPassword, ""},
        {"", AdminLoginOutcome::WrongPassword, ""},
    };
    // Each password finds at most one demo record. The key file is checked only when a record is
    // expected.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password);
        const AdminLoginResult login = AdminLogin(persons.personsFolder(), c.password);
        EXPECT_EQ(login.outcome, c.outcome);
        // Denied logins still name the record they matched, so the path is checked for them too.
        if (*c.keyFile) {
            EXPECT_EQ(login.ownRecord.path, persons.keyPath(c.keyFile));
        }
    }
}

TEST(AdminLoginTest, EmptyFolderIsToldApartFromAWrongPassword)
{
    PersonsFixture persons;
    // With no key files at all, even the administrator's password gives NoKeyFiles, not
    // WrongPassword.
    EXPECT_EQ(AdminLogin(persons.personsFolder(), "1111").outcome, AdminLoginOutcome::NoKeyFiles);
    persons.add(demoKeyFiles()[0]);
    // Once one file exists, a password that matches nothing is a wrong password.
    EXPECT_EQ(AdminLogin(persons.personsFolder(), "0000").outcome,
              AdminLoginOutcome::WrongPassword);
}

TEST(AdminLoginTest, UnreadableKeyFileIsSkipped)
{
    PersonsFixture persons(demoKeyFiles());
    // A blank line and a line of spaces, which cannot be read as a record. Login passes over it to
    // the administrator's record.
    persons.folder().write("PASSWORD/00000000.KEY", "\r\n1 2 3 \r\n");
    const AdminLoginResult login = AdminLogin(persons.personsFolder(), "1111");
    EXPECT_EQ(login.outcome, AdminLoginOutcome::Administrator);
    EXPECT_EQ(login.ownRecord.path, persons.keyPath("10000001.KEY"));
}

TEST(AdminLoginTest, SessionTakesOwnRecordAndOwnerPath)
{
    PersonsFixture persons(demoKeyFiles());
    const AdminLoginResult login = AdminLogin(persons.personsFolder(), "2222");
    const AdminSession session =
        sessionAfterLogin(persons.runFolder(), persons.personsFolder(), "2222", login);
    EXPECT_EQ(session.role, "Преподаватель");
    EXPECT_EQ(session.userName, "Петрова Анна Сергеевна");
    EXPECT_EQ(session.group, "Кафедра информатики");
    // ownerStamp is the path of the record that saved the teacher's key file, not the teacher's
    // own path.
    EXPECT_EQ(session.ownerStamp, persons.keyPath("10000001.KEY"));
    EXPECT_EQ(session.currentKeyPath, persons.keyPath("10000002.KEY"));
    EXPECT_EQ(session.enteredPassword, "2222");
}

TEST(AdminLoginTest, StatusBarAndCaptionFollowTheRole)
{
    // A leading space, " :: " between parts, and no trailing separator when the group is empty.
    EXPECT_EQ(statusBarText("Иванов", "Студент", "ИТ-11"), " Иванов :: Студент :: ИТ-11");
    EXPECT_EQ(statusBarText("Демо", "Администратор", ""), " Демо :: Администратор");
    EXPECT_EQ(accountsWindowCaption("Администратор"), "Examora. Администрирование");
    // Only the administrator's caption carries the program name; the teacher's caption starts with
    // a space.
    EXPECT_EQ(accountsWindowCaption("Преподаватель"), " Пароли и пользователи");
    EXPECT_TRUE(mayAssignRoles("Администратор"));
    EXPECT_FALSE(mayAssignRoles("Преподаватель"));
}

// The administrator's exit question is the shared one in its own words.
TEST(AdminTextsTest, ExitQuestion)
{
    EXPECT_EQ(kExitQuestion.text, "Уверены ли Вы, что хотите завершить работу с нашей программой?");
    EXPECT_EQ(kExitQuestion.title, "Examora. Администрирование: Выход");
}

} // namespace
} // namespace examora::admin
