/*
 * Exercises the login and key-disk functions against key files written into temporary folders. The
 * fixture fills a persons folder with four encoded key files. Each fixture test calls attemptLogin
 * with a typed password and a session prefilled by earlierLogin, then checks the returned outcome
 * and which session fields were replaced. The standalone tests cover folders without key files,
 * key files that cannot be decoded, the per-program role table, and how a key-disk password,
 * volume list and key file path are found.
 */
#include "common/core/accounts.h"
#include "common/core/login.h"
#include "tests/support/temp_folder.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace examora;

namespace {

// Each test gets a new persons folder, so files written by one test never reach another.
class LoginAttempt : public testing::Test
{
protected:
    LoginAttempt()
    {
        // The fields of each key file are, in order, password, role, owner path, user name and
        // group. The files differ in password, so each test picks one account by the password it
        // types.
        m_persons.writeEncoded("10000001.KEY",
                               {"1111", kRoleTeacher, "/owner/", "Петров П.П.", "Кафедра"});
        // This file has no group field, so a found account must still clear the session's group,
        // as FileWithoutGroupLineReplacesAnEarlierGroup checks.
        m_persons.writeEncoded("10000002.KEY", {"2222", kRoleStudent, "/o/", "Иванов И.И."});
        // This file carries the denied status in the role field.
        m_persons.writeEncoded("10000003.KEY", {"6666", kStatusDenied, "/o/", "Сидоров", "ИТ-11"});
        // This file has an empty password, so it is found only when nothing is typed.
        m_persons.writeEncoded("10000004.KEY", {"", kRoleStudent, "/o/", "Пустой", "ЭК-21"});
    }

    // A session as a previous login left it, with every field set to a value no key file holds. A
    // test can then tell which fields an attempt replaced and which it kept.
    LoginSession earlierLogin() const
    {
        LoginSession session;
        session.enteredPassword = "9";
        session.keyFileName = "10000009.KEY";
        session.role = kRoleTeacher;
        session.ownerPath = "/before/";
        session.userName = "Прежний";
        session.group = "Прежняя";
        return session;
    }

    TempFolder m_persons;
};

} // namespace

TEST_F(LoginAttempt, FoundAccountFillsTheSession)
{
    LoginSession session = earlierLogin();
    const LoginOutcome outcome = attemptLogin(m_persons.path(), "1111", session);
    EXPECT_EQ(outcome.result, LoginOutcome::Result::AccountFound);
    EXPECT_TRUE(outcome.finished());
    EXPECT_FALSE(outcome.message);
    EXPECT_EQ(session.enteredPassword, "1111");
    EXPECT_EQ(session.keyFileName, "10000001.KEY");
    EXPECT_EQ(session.role, kRoleTeacher);
    EXPECT_EQ(session.ownerPath, "/owner/");
    EXPECT_EQ(session.userName, "Петров П.П.");
    EXPECT_EQ(session.group, "Кафедра");
}

TEST_F(LoginAttempt, FileWithoutGroupLineReplacesAnEarlierGroup)
{
    LoginSession session = earlierLogin();
    attemptLogin(m_persons.path(), "2222", session);
    EXPECT_EQ(session.role, kRoleStudent);
    EXPECT_EQ(session.group, "");
}

// A wrong password records the typed text and clears keyFileName. Role, user name and group stay
// as the earlier login left them.
TEST_F(LoginAttempt, WrongPasswordKeepsTheEarlierLoginButItsKeyFile)
{
    LoginSession session = earlierLogin();
    const LoginOutcome outcome = attemptLogin(m_persons.path(), "1112", session);
    EXPECT_EQ(outcome.result, LoginOutcome::Result::WrongPassword);
    EXPECT_FALSE(outcome.finished());
    ASSERT_TRUE(outcome.message);
    EXPECT_EQ(outcome.message->text, "Ваш пароль не принят.\nВ доступе отказано.");
    EXPECT_EQ(outcome.message->title, " Неверный пароль!");
    EXPECT_EQ(session.enteredPassword, "1112");
    EXPECT_EQ(session.keyFileName, "");
    EXPECT_EQ(session.role, kRoleTeacher);
    EXPECT_EQ(session.userName, "Прежний");
    EXPECT_EQ(session.group, "Прежняя");
}

// A denied account finishes with a message and loads its role and name but no key file name. The
// denied status is then admitted by none of the three programs.
TEST_F(LoginAttempt, DeniedAccountIsShownTheDoorAndAdmittedNowhere)
{
    LoginSession session = earlierLogin();
    const LoginOutcome outcome = attemptLogin(m_persons.path(), "6666", session);
    EXPECT_EQ(outcome.result, LoginOutcome::Result::AccountDenied);
    EXPECT_TRUE(outcome.finished());
    ASSERT_TRUE(outcome.message);
    EXPECT_EQ(outcome.message->text, "Ваш доступ аннулирован администратором.");
    EXPECT_EQ(outcome.message->title, "Неверный пароль!");
    EXPECT_EQ(session.keyFileName, "");
    EXPECT_EQ(session.role, kStatusDenied);
    EXPECT_EQ(session.userName, "Сидоров");
    for (LoginProgram program :
         {LoginProgram::Tester, LoginProgram::Editor, LoginProgram::Statistics})
        EXPECT_FALSE(isRoleAdmitted(program, session.role));
}

// With a fresh session, the empty password matches only 10000004.KEY among the fixture's files.
TEST_F(LoginAttempt, EmptyPasswordFindsAnAccountWithAnEmptyPassword)
{
    LoginSession session;
    EXPECT_EQ(attemptLogin(m_persons.path(), "", session).result,
              LoginOutcome::Result::AccountFound);
    EXPECT_EQ(session.keyFileName, "10000004.KEY");
}

// An existing empty folder and a missing folder both give NoKeyFiles. The message names the folder
// with native separators and without its trailing slash, which chopped(1) removes, and it is not
// the wrong-password text.
TEST(Login, FolderWithoutKeyFilesIsNamedInsteadOfAWrongPassword)
{
    TempFolder persons;
    for (const QString& folder : {persons.path(), persons.file("missing/")}) {
        SCOPED_TRACE(folder.toStdString());
        LoginSession session;
        const LoginOutcome outcome = attemptLogin(folder, "", session);
        EXPECT_EQ(outcome.result, LoginOutcome::Result::NoKeyFiles);
        EXPECT_FALSE(outcome.finished());
        ASSERT_TRUE(outcome.message);
        EXPECT_TRUE(outcome.message->text.contains(QDir::toNativeSeparators(folder.chopped(1))));
        EXPECT_NE(outcome.message->text, kWrongPasswordText);
    }
}

// The first file has a blank key line, which decodeNumberListContent reports as BadKey. That file
// is passed over, so the second file still matches. A password found in neither file gives
// WrongPassword rather than an error.
TEST(Login, BadKeyFileIsSkipped)
{
    TempFolder persons;
    persons.write("10000001.KEY", "\r\n50 \r\n");
    persons.writeEncoded("10000002.KEY", {"2222", kRoleStudent, "", "Б", ""});
    LoginSession session;
    EXPECT_EQ(attemptLogin(persons.path(), "2222", session).result,
              LoginOutcome::Result::AccountFound);
    EXPECT_EQ(session.keyFileName, "10000002.KEY");
    EXPECT_EQ(attemptLogin(persons.path(), "3333", session).result,
              LoginOutcome::Result::WrongPassword);
}

TEST(Login, AdmittedRolesPerProgram)
{
    struct Case
    {
        LoginProgram program;
        QString role;
        bool admitted;
    };
    // Roles are compared exactly with the constants, so an empty role and a lower-case spelling
    // unequal to kRoleStudent are refused. Students reach only the Tester. The Editor and
    // Administration admit administrators and teachers, and Statistics admits teachers but not
    // students.
    const Case cases[] = {
        {LoginProgram::Tester, kRoleAdministrator, true},
        {LoginProgram::Tester, kRoleTeacher, true},
        {LoginProgram::Tester, kRoleStudent, true},
        {LoginProgram::Tester, "", false},
        {LoginProgram::Tester, "студент", false},
        {LoginProgram::Editor, kRoleAdministrator, true},
        {LoginProgram::Editor, kRoleTeacher, true},
        {LoginProgram::Editor, kRoleStudent, false},
        {LoginProgram::Statistics, kRoleTeacher, true},
        {LoginProgram::Statistics, kRoleStudent, false},
        {LoginProgram::Statistics, "", false},
        {LoginProgram::Administration, kRoleAdministrator, true},
        {LoginProgram::Administration, kRoleTeacher, true},
        {LoginProgram::Administration, kRoleStudent, false},
    };
    for (const Case& each : cases) {
        // Names the role and the program's enum value, so a failing row can be found.
        SCOPED_TRACE(each.role.toStdString() + " in program " +
                     std::to_string(static_cast<int>(each.program)));
        EXPECT_EQ(isRoleAdmitted(each.program, each.role), each.admitted);
    }
}

// readFloppyPassword takes volumes in the given order and stops at the first one holding the key
// file, whatever its letter case. So good wins over other, and a broken file in bad gives no
// password even though good follows.
TEST(KeyDisk, PasswordComesFromTheFirstVolumeHoldingAKeyFile)
{
    TempFolder empty;
    TempFolder bad;
    TempFolder good;
    TempFolder other;
    EXPECT_FALSE(readFloppyPassword({}));             // no volume
    EXPECT_FALSE(readFloppyPassword({empty.path()})); // no key file
    good.writeEncoded("abs.key", {"4444"});           // letter case as a FAT volume may show it
    other.writeEncoded("ABS.KEY", {"5555"});
    EXPECT_EQ(readFloppyPassword({empty.path(), good.path(), other.path()}), QString("4444"));
    // The first volume that holds one decides, even when its file is broken.
    bad.write("ABS.KEY", "ключ\r\n");
    EXPECT_FALSE(readFloppyPassword({bad.path(), good.path()}));
}

// The result lists every folder directly under each parent, sorted by name, then each fixed folder
// that exists. Files and missing folders are skipped, and each entry ends with a slash.
TEST(KeyDisk, VolumesAreTheMountedFoldersUnderEachParentThenTheFixedOnes)
{
    TempFolder media;
    media.makeFolder("media/ivan/USB STICK");
    media.makeFolder("media/ivan/ALPHA");
    media.makeFolder("run/ivan/CARD");
    media.makeFolder("floppy");
    media.write("media/ivan/not-a-volume.txt", "x");
    const KeyDiskRoots roots{
        {media.file("media/ivan/"), media.file("run/ivan/"), media.file("missing/")},
        {media.file("floppy/"), media.file("no-floppy/")}};
    EXPECT_EQ(listKeyDiskVolumes(roots),
              QStringList({media.file("media/ivan/ALPHA/"), media.file("media/ivan/USB STICK/"),
                           media.file("run/ivan/CARD/"), media.file("floppy/")}));
    EXPECT_TRUE(listKeyDiskVolumes({}).isEmpty());

    // The default parents are the user's folders under /media and /run/media, and the fixed volume
    // is /media/floppy/.
    const KeyDiskRoots standard = defaultKeyDiskRoots("ivan");
    EXPECT_EQ(standard.parents, QStringList({"/media/ivan/", "/run/media/ivan/"}));
    EXPECT_EQ(standard.fixed, QStringList({"/media/floppy/"}));
    EXPECT_TRUE(describeKeyDiskRoots(standard).contains("/run/media/ivan/"));
}

// Before any key file exists, the path ends in ABS.KEY. Once a file differing only in letter case
// is there, its own spelling is returned.
TEST(KeyDisk, KeyFilePathKeepsTheLetterCaseOnTheVolume)
{
    TempFolder volume;
    EXPECT_EQ(keyDiskFilePath(volume.path()), volume.file("ABS.KEY"));
    volume.write("Abs.Key", "1\r\n");
    EXPECT_EQ(keyDiskFilePath(volume.path()), volume.file("Abs.Key"));
}
