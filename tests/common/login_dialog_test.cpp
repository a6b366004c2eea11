/*
 * Drives the login dialog end to end in a temporary installation. The fixture writes a persons
 * path file and four encoded key files, makes that folder current, and only then creates the
 * dialog, because creating the dialog resolves the data folders from the current directory. The
 * tests press the keypad or type keys, then check the dialog's visibility and the fake platform's
 * recorded messages. They also check the global login session, two counters for finished logins
 * and end-of-program requests, and the global installation folders, which TearDown clears.
 */
#include "common/core/accounts.h"
#include "common/core/installation_folders.h"
#include "common/core/login.h"
#include "common/ui/key_pad.h"
#include "common/ui/login_dialog.h"
#include "tests/support/fake_platform_services.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace examora;

namespace {

// An installation in the current directory with four accounts, and the
// dialog created in it.
class LoginDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The fake platform and the login session are globals, so they are reset before each test.
        // The floppy folder points nowhere so that the floppy key finds no file unless a test sets
        // it.
        fakePlatform().reset();
        fakePlatform().m_floppyFolder = QStringLiteral("/nonexistent-floppy/");
        loginSession() = LoginSession();
        m_previousFolder = QDir::currentPath();
        m_run.write("SYSTEM/PERSONS.PTH", "{PathOfRun}\\PASSWORD\\\r\n");
        // The encoded fields are, in order, the password, the role or status, an empty field, the
        // name and the group, matching what the tests later read from the session.
        m_run.writeEncoded("PASSWORD/10000001.KEY", {"1111", kRoleAdministrator, "", "Админ", ""});
        m_run.writeEncoded("PASSWORD/10000002.KEY",
                           {"2222", kRoleTeacher, "", "Петров П.П.", "Кафедра"});
        m_run.writeEncoded("PASSWORD/10000003.KEY", {"3AB4", kRoleStudent, "", "Иванов", "ИТ-11"});
        m_run.writeEncoded("PASSWORD/10000006.KEY",
                           {"6666", kStatusDenied, "", "Сидоров", "ИТ-11"});
        // ASSERT here ends only SetUp, and gtest then skips the test body. The directory must be
        // current before createDialog runs.
        ASSERT_TRUE(QDir::setCurrent(m_run.path()));
        createDialog();
    }

    void TearDown() override
    {
        m_dialog.reset();
        QDir::setCurrent(m_previousFolder);
        // Creating the dialog sets the global installation folders, so they are cleared here for
        // the next test.
        setInstallationFolders(DataFolders());
    }

    // Replaces any earlier dialog. The handler counts requests to end the program, and the
    // loginFinished signal counts finished logins.
    void createDialog()
    {
        m_dialog = std::make_unique<LoginDialog>();
        m_dialog->setEndProgramHandler([this] { ++m_endRequests; });
        QObject::connect(m_dialog.get(), &LoginDialog::loginFinished, m_dialog.get(),
                         [this] { ++m_finished; });
    }

    template <typename T = QWidget> T* find(const QString& name) const
    {
        T* widget = m_dialog->findChild<T*>(name);
        // A missing widget is recorded as a failure but the null pointer is still returned, so
        // callers that use the result ASSERT on it first.
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    QLineEdit* edit() const { return find<QLineEdit>("Edit1"); }

    // The click lands at the widget's centre, which is enough to test both the key shapes and the
    // labels on them.
    void click(const QString& name) const { QTest::mouseClick(find(name), Qt::LeftButton); }

    void clickDigits(const QString& digits) const
    {
        for (QChar digit : digits)
            click(QStringLiteral("Number") + digit);
    }

    void showDialog()
    {
        // The dialog must be exposed before key events reach the edit and before mouse moves
        // change the hover colour.
        m_dialog->showForLogin();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
    }

    // Names of the keys painted white.
    QStringList whiteKeys() const
    {
        QStringList names;
        // findChildren returns the keys in creation order, so the expected lists below hold one
        // key each and do not depend on that order.
        for (const KeyPadKey* key : m_dialog->findChildren<KeyPadKey*>()) {
            if (key->faceColor() == QColor(Qt::white))
                names.append(key->objectName());
        }
        return names;
    }

    TempFolder m_run;
    QString m_previousFolder;
    std::unique_ptr<LoginDialog> m_dialog;
    int m_endRequests = 0;
    int m_finished = 0;
};

} // namespace

TEST_F(LoginDialogTest, CreationResolvesTheDataFolders)
{
    const QString run = QDir(m_run.path()).canonicalPath() + u'/';
    // The folders are the canonical run folder with a trailing slash, and the persons path file's
    // marker is expanded against it.
    EXPECT_EQ(installationFolders().runFolder, run);
    EXPECT_EQ(installationFolders().personsFolder, run + "PASSWORD/");
    EXPECT_EQ(installationFolders().testsFolder, "");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    EXPECT_FALSE(m_dialog->isVisible());
}

TEST_F(LoginDialogTest, UnreadablePathFileIsReportedAtCreation)
{
    // Turning TESTS.PTH into a folder makes it unreadable. The second dialog reports that once as
    // an error but keeps the persons folder, which was read before the failure.
    m_run.makeFolder("SYSTEM/TESTS.PTH");
    createDialog();
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_EQ(fakePlatform().messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(installationFolders().personsFolder.endsWith("PASSWORD/"));
}

TEST_F(LoginDialogTest, WindowAndKeys)
{
    EXPECT_EQ(m_dialog->objectName(), "TPassInP");
    EXPECT_EQ(m_dialog->windowTitle(), "Введите пароль");
    EXPECT_EQ(m_dialog->size(), QSize(404, 304));
    EXPECT_TRUE(m_dialog->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(edit()->echoMode(), QLineEdit::Password);

    struct Key
    {
        QString shape, label, caption, hint;
    };
    QList<Key> keys;
    for (int digit = 0; digit <= 9; ++digit)
        keys.append({QStringLiteral("Key%1").arg(digit), QStringLiteral("Number%1").arg(digit),
                     QString::number(digit), QString()});
    keys.append({"KeyBackSpace", "LabelBackSpace", "\u2190", "Удалить последний символ пароля"});
    keys.append({"KeyReset", "LabelReset", "C", "Очистить пароль"});
    keys.append({"KeyFloppy", "LabelFloppy", "", "Использовать ключевую дискету"});
    keys.append({"KeyOk", "LabelOk", "Ok", ""});
    keys.append({"KeyCancel", "LabelCancel", "Отмена", ""});
    for (const Key& key : keys) {
        SCOPED_TRACE(key.shape.toStdString());
        auto* shape = find<KeyPadKey>(key.shape);
        ASSERT_NE(shape, nullptr);
        auto* label = find<QLabel>(key.label);
        ASSERT_NE(label, nullptr);
        // Each caption label is a child of its key shape, so clicks and hovers on the label can be
        // routed to the shape.
        EXPECT_EQ(label->parent(), shape);
        EXPECT_EQ(label->text(), key.caption);
        EXPECT_EQ(shape->toolTip(), key.hint);
        // When no key is hovered, a key's face uses the palette's button colour.
        EXPECT_EQ(shape->faceColor(), shape->palette().color(QPalette::Button));
    }
    EXPECT_FALSE(find<QLabel>("LabelFloppy")->pixmap().isNull());
    EXPECT_EQ(find("Key4")->size(), QSize(29, 29));
    EXPECT_EQ(find("KeyOk")->size(), QSize(108, 25));
}

TEST_F(LoginDialogTest, KeyPadEditsThePassword)
{
    clickDigits("0123");
    click("Key4"); // the shape works like its label
    EXPECT_EQ(edit()->text(), "01234");
    click("LabelBackSpace");
    EXPECT_EQ(edit()->text(), "0123");
    // The cursor stays at the end after a backspace, so the digits typed next are appended.
    EXPECT_EQ(edit()->cursorPosition(), 4);
    clickDigits("56789");
    EXPECT_EQ(edit()->text(), "012356789");
    click("LabelReset");
    EXPECT_EQ(edit()->text(), "");
    click("LabelBackSpace"); // on an empty field
    click("KeyBackSpace");
    EXPECT_EQ(edit()->text(), "");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    EXPECT_EQ(m_finished, 0);
}

TEST_F(LoginDialogTest, TypedLettersBecomeCapitalsAndEnterLogsIn)
{
    showDialog();
    // Lower-case letters are turned into capitals as they are typed, which is why "3ab4" matches
    // the stored "3AB4".
    QTest::keyClicks(edit(), "3ab4");
    EXPECT_EQ(edit()->text(), "3AB4");
    QTest::keyClick(edit(), Qt::Key_Return);
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    EXPECT_EQ(m_finished, 1);
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_EQ(loginSession().enteredPassword, "3AB4");
    EXPECT_EQ(loginSession().keyFileName, "10000003.KEY");
    EXPECT_EQ(loginSession().role, kRoleStudent);
    EXPECT_EQ(loginSession().group, "ИТ-11");
    // A student is admitted to the Tester program but not to the Editor.
    EXPECT_TRUE(isRoleAdmitted(LoginProgram::Tester, loginSession().role));
    EXPECT_FALSE(isRoleAdmitted(LoginProgram::Editor, loginSession().role));
}

TEST_F(LoginDialogTest, KeyPadAndOkLogIn)
{
    showDialog();
    clickDigits("2222");
    click("LabelOk");
    EXPECT_EQ(m_finished, 1);
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_EQ(loginSession().userName, "Петров П.П.");
    // The hint shows the name followed by the role's Russian title in parentheses.
    EXPECT_EQ(loginSession().userHint(), "Петров П.П. (Преподаватель)");
}

TEST_F(LoginDialogTest, WrongPasswordIsRefusedAndTheDialogStays)
{
    showDialog();
    struct Case
    {
        const char* name;
        QString typed;
    };
    const Case cases[] = {{"unknown digits", "1112"}, {"Enter on an empty field", ""}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Messages are cleared for each case so that each case must produce exactly one message of
        // its own.
        fakePlatform().reset();
        edit()->setText(each.typed);
        QTest::keyClick(edit(), Qt::Key_Enter);
        ASSERT_EQ(fakePlatform().messages.size(), 1);
        const RecordedMessage& message = fakePlatform().messages[0];
        EXPECT_EQ(message.text, "Ваш пароль не принят.\nВ доступе отказано.");
        EXPECT_EQ(message.title, " Неверный пароль!");
        EXPECT_EQ(message.icon, MessageIcon::Error);
        EXPECT_TRUE(m_dialog->isVisible());
        EXPECT_EQ(edit()->text(), each.typed);
        // The typed text is stored in the session even when it is refused.
        EXPECT_EQ(loginSession().enteredPassword, each.typed);
        EXPECT_EQ(m_finished, 0);
    }
}

TEST_F(LoginDialogTest, DeniedAccountIsToldAndNotAdmitted)
{
    showDialog();
    clickDigits("6666");
    click("KeyOk");
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    // A denied account still finishes the dialog and hides it, but no key file is recorded and the
    // role is not admitted. Its title also lacks the leading space of the wrong-password title.
    EXPECT_EQ(fakePlatform().messages[0].text, "Ваш доступ аннулирован администратором.");
    EXPECT_EQ(fakePlatform().messages[0].title, "Неверный пароль!");
    EXPECT_EQ(fakePlatform().messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(m_finished, 1);
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_EQ(loginSession().keyFileName, "");
    EXPECT_FALSE(isRoleAdmitted(LoginProgram::Tester, loginSession().role));
}

TEST_F(LoginDialogTest, BrokenKeyFileIsSkippedSoTheAccountsAfterItLogIn)
{
    // This file sorts before all the real accounts. It cannot be read as an account, so the search
    // must skip it quietly rather than stop there.
    m_run.write("PASSWORD/10000000.KEY", "\r\n50 \r\n");
    showDialog();
    clickDigits("2222");
    click("LabelOk");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    EXPECT_EQ(m_finished, 1);
    EXPECT_EQ(loginSession().keyFileName, "10000002.KEY");
}

TEST_F(LoginDialogTest, EmptyPersonsFolderIsNamed)
{
    // With no key files left, the error names the persons folder instead of reporting a wrong
    // password, and the dialog stays open.
    for (const QString name : {"10000001.KEY", "10000002.KEY", "10000003.KEY", "10000006.KEY"})
        QFile::remove(m_run.file("PASSWORD/" + name));
    showDialog();
    clickDigits("2222");
    click("LabelOk");
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_EQ(fakePlatform().messages[0].title, kNoKeyFilesTitle);
    EXPECT_TRUE(fakePlatform().messages[0].text.contains("PASSWORD"));
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_EQ(m_finished, 0);
}

TEST_F(LoginDialogTest, FloppyKey)
{
    TempFolder floppy;
    fakePlatform().m_floppyFolder = floppy.path();
    showDialog();
    clickDigits("12");

    // No floppy (no file), and a file that is no key file: nothing happens.
    click("LabelFloppy");
    floppy.write("ABS.KEY", "not a key\r\n");
    click("KeyFloppy");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    EXPECT_EQ(edit()->text(), "12");
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_EQ(m_finished, 0);

    // A floppy key file holding only a password is enough. The password is put into the field and
    // logged in as if typed, which gives the administrator account.
    floppy.writeEncoded("ABS.KEY", {"1111"});
    click("LabelFloppy");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    EXPECT_EQ(edit()->text(), "1111");
    EXPECT_EQ(m_finished, 1);
    EXPECT_EQ(loginSession().role, kRoleAdministrator);
}

TEST_F(LoginDialogTest, HoverPaintsExactlyOneKeyWhite)
{
    showDialog();
    EXPECT_EQ(whiteKeys(), QStringList());
    struct Step
    {
        QString over;
        QStringList white;
    };
    const Step steps[] = {
        {"Key3", {"Key3"}},
        {"Number7", {"Key7"}},
        {"LabelReset", {"KeyReset"}},
        {"KeyOk", {"KeyOk"}},
        {"LabelCancel", {"KeyCancel"}},
        {"Edit1", {"KeyCancel"}}, // the field is not the background
        {"KeyFloppy", {"KeyFloppy"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.over.toStdString());
        QTest::mouseMove(find(step.over));
        EXPECT_EQ(whiteKeys(), step.white);
    }
    // Only the background of the key pad clears the highlight, so the point is chosen away from
    // every key.
    QTest::mouseMove(m_dialog->keyPad(), QPoint(4, 4)); // the background picture
    EXPECT_EQ(whiteKeys(), QStringList());
}

TEST_F(LoginDialogTest, EscapeAndCancelEndTheProgram)
{
    showDialog();
    int signalled = 0;
    QObject::connect(m_dialog.get(), &LoginDialog::programEndRequested, m_dialog.get(),
                     [&signalled] { ++signalled; });
    // Escape, the Cancel label and the Cancel shape each call the end handler and emit the signal
    // once, so three presses give three of each, and none of them finishes a login.
    QTest::keyClick(edit(), Qt::Key_Escape);
    EXPECT_EQ(m_endRequests, 1);
    click("LabelCancel");
    click("KeyCancel");
    EXPECT_EQ(m_endRequests, 3);
    EXPECT_EQ(signalled, 3);
    EXPECT_EQ(m_finished, 0);
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

TEST_F(LoginDialogTest, ChangeOfUser)
{
    showDialog();
    clickDigits("3");
    QTest::keyClicks(edit(), "AB4");
    click("LabelOk");
    ASSERT_EQ(loginSession().role, kRoleStudent);

    // The edit is emptied so that the new user starts with a blank field.
    m_dialog->showForChangeOfUser();
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_EQ(edit()->text(), "");

    // A wrong password keeps the earlier user in force; a right one replaces him.
    clickDigits("9");
    click("LabelOk");
    EXPECT_EQ(loginSession().role, kRoleStudent);
    // The failed attempt still clears the key file name, even though the role stays.
    EXPECT_EQ(loginSession().keyFileName, "");
    // The reset clears the "9" left in the field, so only "2222" is submitted.
    click("LabelReset");
    clickDigits("2222");
    click("LabelOk");
    // Two logins finished: the first user's and the new one's.
    EXPECT_EQ(m_finished, 2);
    EXPECT_EQ(loginSession().role, kRoleTeacher);
    EXPECT_EQ(loginSession().keyFileName, "10000002.KEY");
    EXPECT_EQ(loginSession().group, "Кафедра");
}

TEST_F(LoginDialogTest, ClosingByTheProgramOnlyHides)
{
    showDialog();
    // close() from code hides the dialog without asking the program to end. Only Escape and Cancel
    // do that.
    m_dialog->close();
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_EQ(m_endRequests, 0);
}

TEST_F(LoginDialogTest, FloppyLoginPassesABrokenKeyFile)
{
    TempFolder floppy;
    fakePlatform().m_floppyFolder = floppy.path();
    floppy.writeEncoded("ABS.KEY", {"2222"});
    // A key file holding only an empty line lies before the matching account, and it must not stop
    // a floppy login any more than a typed one.
    m_run.write("PASSWORD/10000000.KEY", "\r\n");
    showDialog();
    click("LabelFloppy");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    EXPECT_EQ(m_finished, 1);
    EXPECT_EQ(loginSession().role, kRoleTeacher);
}
