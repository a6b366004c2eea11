// Window tests of the administrator program: the real windows on the
// offscreen platform, messages answered by the fake platform services.

#include "admin/core/admin_texts.h"
#include "admin/ui/about_box.h"
#include "admin/ui/account_grid.h"
#include "admin/ui/accounts_window.h"
#include "admin/ui/admin_program.h"
#include "admin/ui/extra_time_dialog.h"
#include "admin/ui/login_window.h"
#include "admin/ui/record_dialog.h"
#include "common/core/accounts.h"
#include "common/core/cp1251.h"
#include "common/ui/key_pad.h"
#include "tests/admin/admin_fixture.h"
#include "tests/support/fake_platform_services.h"
#include "tests/support/window_input.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace examora::admin {
namespace {

using testing::demoKeyFiles;
using testing::PersonsFixture;

// Source-tree folder holding the USERLIST export templates that each test copies into its run
// folder.
const QString kTemplateSource = QStringLiteral(EXAMORA_SOURCE_DIR "/demo/installation/SYSTEM/");

// User names in grid order, which is what the list comparisons below check.
QStringList namesOf(const QList<AccountRow>& rows)
{
    QStringList names;
    for (const AccountRow& row : rows)
        names.append(row.userName);
    return names;
}

class AdminWindowsTest : public ::testing::Test
{
protected:
    // m_persons is built with the demo key files before the body runs. m_savedCurrent is taken
    // before the body changes the current directory, because members are initialised in
    // declaration order.
    AdminWindowsTest() : m_persons(demoKeyFiles()), m_savedCurrent(QDir::currentPath())
    {
        // The persons path file points at PASSWORD under the run folder through the {PathOfRun}
        // placeholder.
        m_persons.folder().write("SYSTEM/PERSONS.PTH", "{PathOfRun}\\PASSWORD\\\r\n");
        // All three USERLIST templates are needed for the export; ExportWithoutTemplatesWarns
        // removes one to provoke the warning.
        for (const QString name : {"USERLIST.1ST", "USERLIST.2ST", "USERLIST.3ST"})
            QFile::copy(kTemplateSource + name, m_persons.runFolder() + "SYSTEM/" + name);
        // Reset comes first, so the floppy folder set next is not wiped.
        fakePlatform().reset();
        fakePlatform().m_floppyFolder = m_floppy.path();
        // The program starts with the run folder as its current directory.
        QDir::setCurrent(m_persons.runFolder());
        startProgram();
    }
    // Restores the working directory so the next test starts from the original one.
    ~AdminWindowsTest() override { QDir::setCurrent(m_savedCurrent); }

    // Replaces any earlier program, so a call in mid-test acts as a restart that reads the files
    // on disk again. The end handler is empty; tests look at endRequested() instead. The shared
    // seeded generator keeps its sequence across restarts.
    void startProgram()
    {
        m_program = std::make_unique<AdminProgram>();
        m_program->setEndProgramHandler([] {});
        m_program->accountsWindow()->setRandomGenerator(&m_random);
        m_program->start();
    }

    AdminLoginWindow* login() const { return m_program->loginWindow(); }
    AccountsWindow* accounts() const { return m_program->accountsWindow(); }
    RecordDialog* dialog() const { return m_program->recordDialog(); }
    AccountGrid* grid() const { return accounts()->grid(); }
    // A missing widget fails the test without stopping it and names it; the caller still receives
    // nullptr.
    template <typename T> T* find(QWidget* window, const char* name) const
    {
        T* widget = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Clears first, so a password typed by an earlier login does not linger, then Return submits.
    void logIn(const QString& password)
    {
        QLineEdit* field = login()->keyPad()->passwordField();
        field->clear();
        QTest::keyClicks(field, password);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // Any name not listed, QString() included, maps to the last row, the empty one for a new
    // record. Example: six accounts give seven rows, so the result is row 6.
    int rowOf(const QString& userName) const
    {
        const QList<AccountRow> rows = grid()->accounts();
        for (int row = 0; row < rows.size(); ++row) {
            if (rows[row].userName == userName)
                return row;
        }
        return grid()->rowCount() - 1; // the empty last row
    }
    // Centre of the name cell, the point the mouse helpers click.
    QPoint cellCentre(int row) const
    {
        return grid()->visualRect(grid()->model()->index(row, AccountGrid::NameColumn)).center();
    }
    void clickRow(const QString& userName)
    {
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cellCentre(rowOf(userName)));
    }
    // The single click first makes the row current, then the double click opens it.
    void doubleClickRow(const QString& userName)
    {
        clickRow(userName);
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, cellCentre(rowOf(userName)));
    }
    void click(QWidget* window, const char* name) { find<QPushButton>(window, name)->click(); }
    // Reads the key file again from disk, so it shows what was actually saved.
    AccountRecord stored(const QString& name) const
    {
        return readAccount(m_persons.keyPath(name)).record;
    }
    QStringList tabTexts() const
    {
        QTabBar* tabs = find<QTabBar>(accounts(), "TabSet1");
        QStringList texts;
        for (int i = 0; i < tabs->count(); ++i)
            texts.append(tabs->tabText(i));
        return texts;
    }
    const RecordedMessage* lastMessage() const
    {
        // nullptr when no message was recorded.
        return fakePlatform().messages.isEmpty() ? nullptr : &fakePlatform().messages.last();
    }
    void expectLastMessage(const QString& text, const QString& title, MessageIcon icon) const
    {
        // A fatal assertion inside this void helper returns only from the helper, so the test
        // itself goes on.
        ASSERT_NE(lastMessage(), nullptr);
        EXPECT_EQ(lastMessage()->text, text);
        EXPECT_EQ(lastMessage()->title, title);
        EXPECT_EQ(lastMessage()->icon, icon);
    }

    // Declared before m_program, so it is destroyed after the program that uses it.
    PersonsFixture m_persons;
    TempFolder m_floppy;
    QString m_savedCurrent;
    // Fixed seed: passwords and new file names follow the same sequence on every run.
    QRandomGenerator m_random{2024};
    // Last member, so it is destroyed first, while m_random and the folders it points into still
    // exist.
    std::unique_ptr<AdminProgram> m_program;
};

TEST_F(AdminWindowsTest, AdministratorManagesEveryoneButOtherAdministrators)
{
    // A second administrator is added before the login; it must not appear in the list below.
    m_persons.add({"10000008.KEY", "8888", "Администратор", "10000001.KEY", "Второй Админ", "X"});
    logIn("1111");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    EXPECT_FALSE(login()->isVisible());
    EXPECT_TRUE(accounts()->isVisible());
    EXPECT_EQ(accounts()->windowTitle(), "Examora. Администрирование");
    EXPECT_EQ(accounts()->statusText(), " Администратор Демо :: Администратор");
    // The list is sorted by name, and "Второй Админ" is absent from it.
    EXPECT_EQ(namesOf(grid()->accounts()),
              QStringList({"Администратор Демо", "Иванов Иван", "Кузнецов Пётр", "Орлов Олег",
                           "Петрова Анна Сергеевна", "Сидорова Мария"}));
    // The grid ends with one empty row, used for a new record.
    EXPECT_TRUE(grid()->rowAt(grid()->rowCount() - 1).userName.isEmpty());
    EXPECT_EQ(tabTexts(), QStringList({"ВCE", "Кафедра информатики", "ИТ-11", "ЭК-21"}));
    EXPECT_TRUE(dialog()->isRoleListEnabled());
    // Right after the login, the record buffer holds the administrator's own account.
    EXPECT_EQ(accounts()->recordBuffer().path, m_persons.keyPath("10000001.KEY"));
}

TEST_F(AdminWindowsTest, TeacherSeesHisOwnAndTheRecordsHeSaved)
{
    logIn("2222");
    EXPECT_TRUE(accounts()->isVisible());
    // The teacher sees neither the administrator's account nor Орлов, whom the administrator owns,
    // and no tab for their groups.
    EXPECT_EQ(accounts()->windowTitle(), " Пароли и пользователи");
    EXPECT_EQ(accounts()->statusText(),
              " Петрова Анна Сергеевна :: Преподаватель :: Кафедра информатики");
    EXPECT_EQ(
        namesOf(grid()->accounts()),
        QStringList({"Иванов Иван", "Кузнецов Пётр", "Петрова Анна Сергеевна", "Сидорова Мария"}));
    EXPECT_EQ(tabTexts(), QStringList({"ВCE", "ИТ-11", "ЭК-21"}));
    // The teacher cannot change roles.
    EXPECT_FALSE(dialog()->isRoleListEnabled());
}

TEST_F(AdminWindowsTest, RecordSavedByAnAdministratorLeavesTheTeachersList)
{
    logIn("1111");
    doubleClickRow("Иванов Иван");
    ASSERT_TRUE(dialog()->isVisible());
    // Saving as the administrator makes the administrator the record's owner.
    click(dialog(), "Button1");
    EXPECT_EQ(stored("10000003.KEY").ownerPath, m_persons.keyPath("10000001.KEY"));

    // After the restart, the teacher's list comes from the files again, and Иванов now belongs to
    // the administrator.
    startProgram();
    logIn("2222");
    EXPECT_FALSE(namesOf(grid()->accounts()).contains("Иванов Иван"));
}

TEST_F(AdminWindowsTest, StudentEditsOnlyHisOwnRecordAndClosingEndsTheProgram)
{
    logIn("3333");
    // A student never sees the accounts window; the login opens his own record in the dialog, with
    // the role fixed and the group hidden.
    EXPECT_FALSE(accounts()->isVisible());
    ASSERT_TRUE(dialog()->isVisible());
    EXPECT_EQ(find<QLineEdit>(dialog(), "Edit1")->text(), "Иванов Иван");
    EXPECT_EQ(find<QLineEdit>(dialog(), "Edit2")->text(), "3333");
    EXPECT_FALSE(find<QComboBox>(dialog(), "ComboBox1")->isEnabled());
    EXPECT_FALSE(find<QComboBox>(dialog(), "ComboBox2")->isVisible());
    EXPECT_FALSE(find<QLabel>(dialog(), "Label4")->isVisible());

    find<QLineEdit>(dialog(), "Edit1")->setText("Иванов Иван Иванович");
    click(dialog(), "Button1");
    // Saving the student's own record ends the program.
    EXPECT_TRUE(m_program->endRequested());
    const AccountRecord record = stored("10000003.KEY");
    EXPECT_EQ(record.userName, "Иванов Иван Иванович");
    EXPECT_EQ(record.role, "Студент");
    EXPECT_EQ(record.group, "ИТ-11");
    // His record keeps its owner: he clicked no row.
    EXPECT_EQ(record.ownerPath, m_persons.keyPath("10000002.KEY"));
}

TEST_F(AdminWindowsTest, StudentsRefusedPasswordKeepsHisDialogUntilHeCancels)
{
    logIn("3333");
    const QByteArray before = m_persons.folder().read("PASSWORD/10000003.KEY");
    QLineEdit* password = find<QLineEdit>(dialog(), "Edit2");
    password->clear();
    // 4444 is Сидорова's password, so it must be refused.
    QTest::keyClicks(password, "4444");
    click(dialog(), "Button1");
    expectLastMessage(kPasswordInUseText, kAdminTitle, MessageIcon::Error);
    // The refused save leaves the key file byte for byte as it was.
    EXPECT_EQ(m_persons.folder().read("PASSWORD/10000003.KEY"), before);
    EXPECT_TRUE(dialog()->isVisible());
    // The dialog keeps what he typed, and only Cancel ends the program.
    EXPECT_EQ(password->text(), "4444");
    EXPECT_FALSE(m_program->endRequested());
    click(dialog(), "Button2");
    EXPECT_TRUE(m_program->endRequested());
    EXPECT_EQ(m_persons.folder().read("PASSWORD/10000003.KEY"), before);
}

TEST_F(AdminWindowsTest, DeniedWrongAndCancelledLoginsEndTheProgram)
{
    // A denied account, an unknown password and an empty one all show the same title and end the
    // program.
    const struct
    {
        const char* password;
        QString message;
    } cases[] = {
        {"6666", kDeniedText},
        {"0000", kWrongPasswordText},
        {"", kWrongPasswordText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password);
        // A fresh program for each case, since each failed login ends the one before.
        startProgram();
        fakePlatform().messages.clear();
        logIn(c.password);
        expectLastMessage(c.message, " Неверный пароль!", MessageIcon::Error);
        EXPECT_TRUE(m_program->endRequested());
        EXPECT_FALSE(accounts()->isVisible());
    }
    startProgram();
    fakePlatform().messages.clear();
    // Escape on the password field ends the program without any message.
    QTest::keyClick(login()->keyPad()->passwordField(), Qt::Key_Escape);
    EXPECT_TRUE(m_program->endRequested());
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

TEST_F(AdminWindowsTest, UnreadableKeyFileIsSkippedAndNamedOnceAfterTheLogin)
{
    // A key file the program cannot read; the teacher still logs in.
    m_persons.folder().write("PASSWORD/00000000.KEY", "x\r\n");
    logIn("2222");
    EXPECT_TRUE(accounts()->isVisible());
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_EQ(fakePlatform().messages[0].icon, MessageIcon::Warning);
    // The warning names the unreadable file.
    EXPECT_TRUE(fakePlatform().messages[0].text.contains("00000000.KEY"));
    // Listing again does not repeat it.
    clickRow("Иванов Иван");
    // Clicking a row and switching tabs list the accounts again, yet the warning count stays at
    // one.
    find<QTabBar>(accounts(), "TabSet1")->setCurrentIndex(1);
    EXPECT_EQ(fakePlatform().messages.size(), 1);
}

TEST_F(AdminWindowsTest, EmptyPersonsFolderIsNamedAndEndsTheProgram)
{
    // Only the key files go; the PASSWORD folder stays, and the message names it.
    for (const testing::KeyFile& file : demoKeyFiles())
        QFile::remove(m_persons.keyPath(file.name));
    logIn("1111");
    ASSERT_NE(lastMessage(), nullptr);
    EXPECT_EQ(lastMessage()->title, kNoKeyFilesTitle);
    EXPECT_TRUE(lastMessage()->text.contains("PASSWORD"));
    EXPECT_TRUE(m_program->endRequested());
}

TEST_F(AdminWindowsTest, OnlyThePersonsPathFileIsReadAtStart)
{
    // The tests and results path files are not this program's: unreadable, they go unnoticed.
    m_persons.folder().makeFolder("SYSTEM/TESTS.PTH");
    m_persons.folder().makeFolder("SYSTEM/RES.PTH");
    fakePlatform().messages.clear();
    startProgram();
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    EXPECT_TRUE(login()->personsFolder().endsWith("/PASSWORD/"));

    // An unreadable persons path file is reported and the run folder stands in.
    QFile::remove(m_persons.runFolder() + "SYSTEM/PERSONS.PTH");
    // Now the persons path file itself is unreadable: one error, and the persons folder no longer
    // lies under PASSWORD.
    m_persons.folder().makeFolder("SYSTEM/PERSONS.PTH");
    fakePlatform().messages.clear();
    startProgram();
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_EQ(fakePlatform().messages[0].icon, MessageIcon::Error);
    EXPECT_FALSE(login()->personsFolder().contains("PASSWORD"));
}

TEST_F(AdminWindowsTest, NewRecordGetsRandomFileAndAutoPassword)
{
    logIn("1111");
    clickRow("Иванов Иван");
    // Edit1 in the accounts window holds the length of generated passwords, here four characters.
    find<QLineEdit>(accounts(), "Edit1")->setText("4");
    click(accounts(), "Button1");
    ASSERT_TRUE(dialog()->isVisible());
    EXPECT_EQ(dialog()->windowTitle(), " Новая запись");
    const AccountRow fresh = dialog()->record();
    // A new record starts as student "Lazy" in the selected row's group, with a fresh eight-digit
    // key file name under PASSWORD.
    EXPECT_EQ(fresh.userName, "Lazy");
    EXPECT_EQ(fresh.role, "Студент");
    EXPECT_EQ(fresh.group, "ИТ-11"); // the selected row's group
    EXPECT_EQ(fresh.password.size(), 4);
    EXPECT_TRUE(QRegularExpression("/PASSWORD/\\d{8}\\.KEY$").match(fresh.path).hasMatch());

    find<QLineEdit>(dialog(), "Edit1")->setText("Новиков Никита");
    find<QComboBox>(dialog(), "ComboBox2")->setEditText("ИТ-12");
    click(dialog(), "Button1");
    EXPECT_FALSE(dialog()->isVisible());
    const AccountRecord record = readAccount(fresh.path).record;
    EXPECT_EQ(record.userName, "Новиков Никита");
    EXPECT_EQ(record.password, fresh.password);
    EXPECT_EQ(record.group, "ИТ-12");
    // The new record is owned by the administrator who saved it.
    EXPECT_EQ(record.ownerPath, m_persons.keyPath("10000001.KEY"));
    EXPECT_TRUE(namesOf(grid()->accounts()).contains("Новиков Никита"));
    // The new group's tab appears last, and the first tab stays selected.
    EXPECT_EQ(tabTexts().last(), "ИТ-12");
    EXPECT_EQ(find<QTabBar>(accounts(), "TabSet1")->currentIndex(), 0);
}

TEST_F(AdminWindowsTest, AdministratorMayGiveRolesTeacherMayNot)
{
    logIn("1111");
    doubleClickRow("Кузнецов Пётр");
    QComboBox* role = find<QComboBox>(dialog(), "ComboBox1");
    // Only the administrator can pick another role.
    role->setCurrentText("Преподаватель");
    click(dialog(), "Button1");
    EXPECT_EQ(stored("10000005.KEY").role, "Преподаватель");

    startProgram();
    logIn("2222");
    // The teacher's new record: the role list is disabled and the role stays student, both in the
    // dialog and on disk.
    click(accounts(), "Button1");
    EXPECT_FALSE(find<QComboBox>(dialog(), "ComboBox1")->isEnabled());
    EXPECT_EQ(dialog()->record().role, "Студент");
    const QString path = dialog()->record().path;
    click(dialog(), "Button1");
    EXPECT_EQ(readAccount(path).record.role, "Студент");
    // The teacher sees the record he saved.
    EXPECT_TRUE(namesOf(grid()->accounts()).contains("Lazy"));
}

TEST_F(AdminWindowsTest, AutoPasswordFieldTakesThreeToThirty)
{
    logIn("1111");
    QLineEdit* digits = find<QLineEdit>(accounts(), "Edit1");
    // Below three, above thirty, empty and non-numeric are each refused with the same warning, and
    // no dialog opens.
    for (const char* text : {"2", "31", "", "abc"}) {
        SCOPED_TRACE(text);
        fakePlatform().messages.clear();
        digits->setText(text);
        click(accounts(), "Button1");
        EXPECT_FALSE(dialog()->isVisible());
        expectLastMessage(kAutoPasswordInvalid, kAdminTitle, MessageIcon::Warning);
    }
    digits->setText("4");
    // Three steps down from 4 stop at 3, the lower bound, and up from 30 stays at 30.
    for (int i = 0; i < 3; ++i)
        find<QToolButton>(accounts(), "UpDown1Down")->click();
    EXPECT_EQ(digits->text(), "3");
    digits->setText("30");
    find<QToolButton>(accounts(), "UpDown1Up")->click();
    EXPECT_EQ(digits->text(), "30");
    // A click on the empty last row prepares ten digits whatever the field says.
    digits->setText("3");
    // The empty row always prepares a ten-character password, whatever the field says.
    clickRow(QString());
    EXPECT_EQ(accounts()->recordBuffer().password.size(), 10);
    EXPECT_EQ(accounts()->recordBuffer().userName, "Lazy");
}

TEST_F(AdminWindowsTest, PasswordInUseIsRefusedOwnPasswordAccepted)
{
    logIn("1111");
    const QByteArray before = m_persons.folder().read("PASSWORD/10000003.KEY");
    doubleClickRow("Иванов Иван");
    find<QLineEdit>(dialog(), "Edit1")->setText("Иванов И.");
    // 4444 belongs to Сидорова, so it is refused, and the file stays unchanged.
    find<QLineEdit>(dialog(), "Edit2")->setText("4444");
    click(dialog(), "Button1");
    expectLastMessage(kPasswordInUseText, kAdminTitle, MessageIcon::Error);
    EXPECT_EQ(m_persons.folder().read("PASSWORD/10000003.KEY"), before);
    // The dialog stays open with what was typed, so the password can be mended.
    ASSERT_TRUE(dialog()->isVisible());
    EXPECT_EQ(dialog()->record().userName, "Иванов И.");
    EXPECT_EQ(dialog()->record().password, "4444");

    fakePlatform().messages.clear();
    // The account's own password, 3333, is not counted as in use by another account.
    find<QLineEdit>(dialog(), "Edit2")->setText("3333");
    click(dialog(), "Button1");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_EQ(stored("10000003.KEY").userName, "Иванов И.");
}

TEST_F(AdminWindowsTest, DenyAsksThenWithdrawsTheAccount)
{
    logIn("1111");
    clickRow("Сидорова Мария");
    // The answer queued here answers the confirmation question; No leaves the role as it was.
    fakePlatform().answers.enqueue(MessageAnswer::No);
    clickAsUser(find<QPushButton>(accounts(), "Button3"));
    EXPECT_EQ(stored("10000004.KEY").role, "Студент");

    fakePlatform().answers.enqueue(MessageAnswer::Yes);
    clickAsUser(find<QPushButton>(accounts(), "Button3"));
    const AccountRecord record = stored("10000004.KEY");
    // Denying changes only the role; password and group stay.
    EXPECT_EQ(record.role, "Нет доступа");
    EXPECT_EQ(record.password, "4444");
    EXPECT_EQ(record.group, "ИТ-11");
    expectLastMessage(kDeniedDone, kAdminTitle, MessageIcon::Warning);
    // The first message is the question, naming the account and its group; the last one is the
    // confirmation.
    EXPECT_EQ(fakePlatform().messages[0].text, kDenyQuestion + "\n\nСидорова Мария (ИТ-11)");
    EXPECT_EQ(grid()->rowAt(rowOf("Сидорова Мария")).role, "Нет доступа");
    // Deny is disabled on a row that is already denied.
    EXPECT_FALSE(find<QPushButton>(accounts(), "Button3")->isEnabled());
}

TEST_F(AdminWindowsTest, DenyOnTheEmptyLastRowWritesADeniedNewAccount)
{
    logIn("1111");
    // The empty last row holds the prepared "Lazy" record, which Deny writes straight to disk as a
    // denied account.
    clickRow(QString());
    const AccountRow fresh = accounts()->recordBuffer();
    fakePlatform().answers.enqueue(MessageAnswer::Yes);
    clickAsUser(find<QPushButton>(accounts(), "Button3"));
    const AccountRecord record = readAccount(fresh.path).record;
    EXPECT_EQ(record.userName, "Lazy");
    EXPECT_EQ(record.role, "Нет доступа");
    EXPECT_EQ(record.password.size(), 10);
}

TEST_F(AdminWindowsTest, FailedSaveTellsTheUserAndKeepsTheOldFile)
{
    logIn("1111");
    const QByteArray before = m_persons.folder().read("PASSWORD/10000003.KEY");
    doubleClickRow("Иванов Иван");
    // A name the save refuses: the error names the field, and the old file stays byte for byte.
    find<QLineEdit>(dialog(), "Edit1")->setText(QStringLiteral("Иванов \u4e2d"));
    click(dialog(), "Button1");
    ASSERT_NE(lastMessage(), nullptr);
    EXPECT_EQ(lastMessage()->title, kAdminTitle);
    EXPECT_EQ(lastMessage()->icon, MessageIcon::Error);
    EXPECT_TRUE(lastMessage()->text.contains("Имя"));
    EXPECT_EQ(m_persons.folder().read("PASSWORD/10000003.KEY"), before);
}

TEST_F(AdminWindowsTest, DeniedRecordKeepsItsStatusWhenEdited)
{
    logIn("1111");
    doubleClickRow("Орлов Олег");
    // The denied role is selected when the dialog opens and survives editing another field.
    EXPECT_EQ(find<QComboBox>(dialog(), "ComboBox1")->currentText(), "Нет доступа");
    find<QLineEdit>(dialog(), "Edit1")->setText("Орлов О.");
    EXPECT_EQ(find<QComboBox>(dialog(), "ComboBox1")->currentText(), "Нет доступа");
    click(dialog(), "Button1");
    EXPECT_EQ(stored("10000006.KEY").userName, "Орлов О.");
    EXPECT_EQ(stored("10000006.KEY").role, "Нет доступа");
}

TEST_F(AdminWindowsTest, CommandsActOnTheHighlightedRowAfterEveryRelist)
{
    logIn("1111");
    // Right after the login his own row is highlighted.
    EXPECT_EQ(grid()->currentRow(), rowOf("Администратор Демо"));
    clickRow("Кузнецов Пётр");
    // Another group's tab: Кузнецов is not listed, so no row is highlighted and
    // delete and deny do nothing at all.
    find<QTabBar>(accounts(), "TabSet1")->setCurrentIndex(tabTexts().indexOf("ИТ-11"));
    EXPECT_EQ(grid()->currentRow(), -1);
    fakePlatform().messages.clear();
    // Button4, Button3 and Button2 are delete, deny and key floppy; with no current row none of
    // them asks or writes.
    click(accounts(), "Button4");
    click(accounts(), "Button3");
    click(accounts(), "Button2");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    EXPECT_TRUE(QFile::exists(m_persons.keyPath("10000005.KEY")));
    EXPECT_EQ(stored("10000005.KEY").role, "Студент");

    // The highlighted row is the one acted on, and the question names it.
    clickRow("Сидорова Мария");
    fakePlatform().answers.enqueue(MessageAnswer::No);
    // The delete question names the highlighted account; answering No keeps its file.
    click(accounts(), "Button4");
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_TRUE(fakePlatform().messages[0].text.endsWith("Сидорова Мария (ИТ-11)"));
    EXPECT_TRUE(QFile::exists(m_persons.keyPath("10000004.KEY")));
}

TEST_F(AdminWindowsTest, SavingKeepsTheHighlightOnTheSavedAccount)
{
    logIn("2222");
    EXPECT_EQ(grid()->currentRow(), rowOf("Петрова Анна Сергеевна"));
    doubleClickRow("Сидорова Мария");
    find<QLineEdit>(dialog(), "Edit1")->setText("Сидорова М.");
    click(dialog(), "Button1");
    // After a rename, the highlight follows the saved account to its new sorted row.
    ASSERT_EQ(grid()->currentRow(), rowOf("Сидорова М."));
    click(accounts(), "Button2");
    // The key floppy written next holds that account's password, 4444, so the highlight was right.
    EXPECT_EQ(readKeyFloppyFile(m_floppy.file("ABS.KEY")).value_or(""), "4444");
}

TEST_F(AdminWindowsTest, DeletedAccountIsNotBroughtBackByDeny)
{
    logIn("1111");
    clickRow("Кузнецов Пётр");
    fakePlatform().answers.enqueue(MessageAnswer::Yes);
    clickAsUser(find<QPushButton>(accounts(), "Button4"));
    ASSERT_FALSE(QFile::exists(m_persons.keyPath("10000005.KEY")));
    // After the delete, no row is current, so denyAccess() neither asks nor writes the file back.
    EXPECT_EQ(grid()->currentRow(), -1);
    fakePlatform().messages.clear();
    accounts()->denyAccess();
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    EXPECT_FALSE(QFile::exists(m_persons.keyPath("10000005.KEY")));
}

TEST_F(AdminWindowsTest, UnknownRoleTextIsShownAndKeptOnSave)
{
    // A lowercase role that the role list does not hold.
    m_persons.add({"10000007.KEY", "7777", "студент", "10000002.KEY", "Павлов Павел", "ИТ-11"});
    for (const char* password : {"1111", "2222"}) {
        SCOPED_TRACE(password);
        startProgram();
        logIn(password);
        doubleClickRow("Павлов Павел");
        EXPECT_EQ(find<QComboBox>(dialog(), "ComboBox1")->currentText(), "студент");
        find<QLineEdit>(dialog(), "Edit1")->setText("Павлов П.");
        // Both for the administrator and for the teacher, the unknown role stays shown after
        // editing and is saved unchanged.
        EXPECT_EQ(find<QComboBox>(dialog(), "ComboBox1")->currentText(), "студент");
        click(dialog(), "Button1");
        EXPECT_EQ(stored("10000007.KEY").role, "студент");
        // Rewrites the original file so that the next iteration finds "Павлов Павел" again after
        // the rename.
        m_persons.add({"10000007.KEY", "7777", "студент", "10000002.KEY", "Павлов Павел", "ИТ-11"});
    }
    // An administrator who picks a role gives that one.
    startProgram();
    logIn("1111");
    doubleClickRow("Павлов Павел");
    // Picking a listed role replaces the unknown one.
    find<QComboBox>(dialog(), "ComboBox1")->setCurrentText("Студент");
    click(dialog(), "Button1");
    EXPECT_EQ(stored("10000007.KEY").role, "Студент");
}

TEST_F(AdminWindowsTest, DeleteAsksThenRemovesTheKeyFile)
{
    logIn("1111");
    clickRow("Кузнецов Пётр");
    fakePlatform().answers.enqueue(MessageAnswer::Yes);
    clickAsUser(find<QPushButton>(accounts(), "Button4"));
    EXPECT_FALSE(QFile::exists(m_persons.keyPath("10000005.KEY")));
    expectLastMessage(kDeletedDone, kAdminTitle, MessageIcon::Warning);
    EXPECT_FALSE(namesOf(grid()->accounts()).contains("Кузнецов Пётр"));
    // Delete is disabled afterwards, since no row is current.
    EXPECT_FALSE(find<QPushButton>(accounts(), "Button4")->isEnabled());

    // The empty last row: the question, then nothing, since no such file exists.
    fakePlatform().messages.clear();
    // The empty last row: only the question is shown, naming "Lazy" with no group, and no other
    // message follows.
    clickRow(QString());
    fakePlatform().answers.enqueue(MessageAnswer::Yes);
    clickAsUser(find<QPushButton>(accounts(), "Button4"));
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_EQ(fakePlatform().messages[0].text, kDeleteQuestion + "\n\nLazy (без группы)");
}

TEST_F(AdminWindowsTest, AKeyFileThatCannotBeDeletedIsReportedWithTheReason)
{
    const QString path = m_persons.keyPath("10000005.KEY");
    // An immutable file: not even root removes it.
    if (QProcess::execute("chattr", {"+i", path}) != 0) {
        std::puts("SKIPPED: chattr +i is not available here");
        GTEST_SKIP() << "chattr +i is not available here";
    }
    logIn("1111");
    clickRow("Кузнецов Пётр");
    fakePlatform().answers.enqueue(MessageAnswer::Yes);
    clickAsUser(find<QPushButton>(accounts(), "Button4"));
    // The flag is cleared before any assertion, so a failing ASSERT cannot leave an undeletable
    // file in the temporary folder.
    QProcess::execute("chattr", {"-i", path});
    EXPECT_TRUE(QFile::exists(path));
    ASSERT_NE(lastMessage(), nullptr);
    EXPECT_TRUE(lastMessage()->text.startsWith(kDeleteFailed)) << lastMessage()->text.toStdString();
    EXPECT_TRUE(lastMessage()->text.contains("10000005.KEY"));
    EXPECT_EQ(lastMessage()->icon, MessageIcon::Error);
    // The account stays listed, and the error starts with the fixed sentence, then names the file.
    EXPECT_TRUE(namesOf(grid()->accounts()).contains("Кузнецов Пётр"));
}

TEST_F(AdminWindowsTest, KeyFloppyWrittenThenUsedByTheLogin)
{
    logIn("1111");
    clickRow("Иванов Иван");
    // With Иванов highlighted, his key goes on the floppy.
    click(accounts(), "Button2");
    expectLastMessage(kFloppyDone, kAdminTitle, MessageIcon::Warning);
    ASSERT_TRUE(QFile::exists(m_floppy.file("ABS.KEY")));

    startProgram();
    // Clicking the floppy key on the login window logs Иванов in; as a student he gets his own
    // record dialog.
    QTest::mouseClick(find<QWidget>(login(), "KeyFloppy"), Qt::LeftButton);
    ASSERT_TRUE(dialog()->isVisible()); // Иванов is a student
    EXPECT_EQ(dialog()->record().userName, "Иванов Иван");
}

TEST_F(AdminWindowsTest, KeyFloppyRightAfterLoginIsTheUsersOwn)
{
    logIn("2222");
    // No row was clicked, so the key written is the logged-in teacher's own, and the floppy login
    // brings her back.
    click(accounts(), "Button2");
    startProgram();
    login()->logInWithKeyDisk();
    EXPECT_EQ(accounts()->statusText(),
              " Петрова Анна Сергеевна :: Преподаватель :: Кафедра информатики");
}

TEST_F(AdminWindowsTest, KeyFloppyFailureIsReportedWithTheFolderTried)
{
    logIn("1111");
    // A floppy folder that does not exist: the failure names the folder tried.
    fakePlatform().m_floppyFolder = m_floppy.path() + "no-disk/";
    click(accounts(), "Button2");
    ASSERT_NE(lastMessage(), nullptr);
    EXPECT_TRUE(lastMessage()->text.startsWith(kFloppyFailed));
    EXPECT_TRUE(lastMessage()->text.contains("no-disk"));
    EXPECT_EQ(lastMessage()->icon, MessageIcon::Error);

    // A volume where the file cannot be written is named.
    fakePlatform().m_floppyFolder = m_floppy.path();
    // A folder named ABS.KEY stops the file from being written; the message names the volume with
    // native separators.
    m_floppy.makeFolder("ABS.KEY/x");
    click(accounts(), "Button2");
    EXPECT_TRUE(lastMessage()->text.startsWith(kFloppyFailed));
    EXPECT_TRUE(lastMessage()->text.contains(QDir::toNativeSeparators(m_floppy.path())));
}

TEST_F(AdminWindowsTest, SeveralVolumesAskWhichOneAndTheLoginFindsTheKey)
{
    TempFolder media;
    const QString first = media.makeFolder("ivan/CARD") + "/";
    const QString second = media.makeFolder("ivan/USB") + "/";
    // Two key-disk volumes under one parent and no floppy, so the program asks which one to use.
    fakePlatform().m_keyDiskParents = {media.file("ivan/")};
    fakePlatform().m_floppyFolder = media.file("no-floppy/");
    logIn("1111");
    clickRow("Иванов Иван");

    // An empty choice stands for a cancelled question: the choice is offered once and nothing is
    // written.
    fakePlatform().nextKeyDiskFolder.reset(); // cancelled: nothing written
    click(accounts(), "Button2");
    ASSERT_EQ(fakePlatform().keyDiskChoices.size(), 1);
    EXPECT_EQ(fakePlatform().keyDiskChoices[0], QStringList({first, second}));
    EXPECT_FALSE(QFile::exists(first + "ABS.KEY") || QFile::exists(second + "ABS.KEY"));

    // The second volume is chosen, and only that one receives ABS.KEY.
    fakePlatform().nextKeyDiskFolder = second;
    click(accounts(), "Button2");
    expectLastMessage(kFloppyDone, kAdminTitle, MessageIcon::Warning);
    EXPECT_FALSE(QFile::exists(first + "ABS.KEY"));
    ASSERT_TRUE(QFile::exists(second + "ABS.KEY"));

    startProgram();
    // The login then finds the key on that volume.
    QTest::mouseClick(find<QWidget>(login(), "KeyFloppy"), Qt::LeftButton);
    ASSERT_TRUE(dialog()->isVisible()); // Иванов is a student
    EXPECT_EQ(dialog()->record().userName, "Иванов Иван");
}

TEST_F(AdminWindowsTest, FloppyKeyWithoutDiskDoesNothing)
{
    // The fresh floppy folder holds no ABS.KEY, so the click neither shows a message nor leaves
    // the login.
    QTest::mouseClick(find<QWidget>(login(), "KeyFloppy"), Qt::LeftButton);
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    EXPECT_TRUE(login()->isVisible());
    EXPECT_FALSE(m_program->endRequested());
}

TEST_F(AdminWindowsTest, ExportHoldsHeadOneRowPerListedAccountAndTail)
{
    logIn("1111");
    QTabBar* tabs = find<QTabBar>(accounts(), "TabSet1");
    // The export holds only the accounts of the current tab.
    tabs->setCurrentIndex(tabTexts().indexOf("ИТ-11"));
    EXPECT_EQ(namesOf(grid()->accounts()), QStringList({"Иванов Иван", "Сидорова Мария"}));
    click(accounts(), "Button6");
    const QString document = m_persons.runFolder() + "Список пользователей.doc";
    ASSERT_EQ(fakePlatform().openedDocuments, QStringList({document}));
    QFile file(document);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray rtf = file.readAll();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.trimmed().endsWith("}"));
    // One table row for the header and one for each of the two listed accounts.
    EXPECT_EQ(rtf.count("\\row"), 3); // the header and two accounts
    const QString text = decodeCp1251(rtf);
    EXPECT_TRUE(text.contains("\\'c8\\'d2-11")); // "ИТ-11" as the filter and the groups
    // The accounts are numbered 1. and 2., with no third entry.
    EXPECT_TRUE(text.contains("{\\f646 1.}"));
    EXPECT_TRUE(text.contains("{\\f646 2.}"));
    EXPECT_FALSE(text.contains("{\\f646 3.}"));
    EXPECT_TRUE(text.contains("3333") && text.contains("4444"));
    // The filter placeholder of the template has been replaced.
    EXPECT_FALSE(text.contains("-фильтр-"));
}

TEST_F(AdminWindowsTest, ExportWithoutTemplatesWarns)
{
    // One template missing: the warning starts with the fixed sentence, names the missing file,
    // and no document opens.
    QFile::remove(m_persons.runFolder() + "SYSTEM/USERLIST.3ST");
    logIn("1111");
    clickAsUser(find<QPushButton>(accounts(), "Button6"));
    ASSERT_NE(lastMessage(), nullptr);
    EXPECT_EQ(lastMessage()->title, kAdminTitle);
    EXPECT_EQ(lastMessage()->icon, MessageIcon::Warning);
    // The fixed sentence, then why: the piece that is missing.
    EXPECT_TRUE(lastMessage()->text.startsWith(kExportFailed));
    EXPECT_TRUE(lastMessage()->text.contains("USERLIST.3ST")) << lastMessage()->text.toStdString();
    EXPECT_TRUE(fakePlatform().openedDocuments.isEmpty());
}

TEST_F(AdminWindowsTest, AListNoProgramOpensIsLoggedNotShown)
{
    // Static, because the handler must be a captureless lambda to convert to QtMessageHandler.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext& context, const QString& text) {
            if (QByteArray(context.category) == "examora")
                logged.append(text);
        });
    // Opening the exported document fails this time.
    fakePlatform().documentsOpen = false;
    logIn("1111");
    const qsizetype shown = fakePlatform().messages.size();
    clickAsUser(find<QPushButton>(accounts(), "Button6"));
    // Restored before the assertions, so a failing ASSERT does not leave the handler installed.
    qInstallMessageHandler(previous);
    EXPECT_EQ(fakePlatform().openedDocuments.size(), 1);
    // The failure adds no message box; it shows up as one log line in the "examora" category,
    // naming the file.
    EXPECT_EQ(fakePlatform().messages.size(), shown);
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].contains("Список пользователей.doc")) << logged[0].toStdString();
}

TEST_F(AdminWindowsTest, ClassListImportCreatesStudentsOfTheSelectedGroup)
{
    logIn("2222");
    // Imported accounts get the group of the selected tab when their line gives none.
    find<QTabBar>(accounts(), "TabSet1")->setCurrentIndex(tabTexts().indexOf("ЭК-21"));
    const QString csv = m_persons.folder().write(
        "class.csv",
        QString("Новиков Никита\r\nОрлова Ольга,ЭК-22,7777\r\nДубль,,4444\r\n").toUtf8());
    fakePlatform().openFiles.enqueue(csv);
    QAction* import = accounts()->findChild<QAction*>("ImportAccounts");
    ASSERT_NE(import, nullptr);
    import->trigger();

    ASSERT_NE(lastMessage(), nullptr);
    EXPECT_EQ(lastMessage()->icon, MessageIcon::Warning);
    EXPECT_TRUE(lastMessage()->text.startsWith("Создано записей: 2."));
    EXPECT_TRUE(lastMessage()->text.contains("строка 3: пароль 4444"));
    // The teacher owns them, so he sees them; the new group has its tab.
    const QList<AccountRow> rows = grid()->accounts();
    const AccountRow novikov = grid()->rowAt(rowOf("Новиков Никита"));
    EXPECT_EQ(novikov.group, "ЭК-21");
    EXPECT_EQ(novikov.role, "Студент");
    // Without a password in the line, a ten-character one is made.
    EXPECT_EQ(novikov.password.size(), 10);
    EXPECT_EQ(grid()->rowAt(rowOf("Орлова Ольга")).password, "7777");
    EXPECT_TRUE(tabTexts().contains("ЭК-22"));
    // The refused line creates no account, and the new group ЭК-22 gets its tab.
    EXPECT_FALSE(namesOf(rows).contains("Дубль"));
}

TEST_F(AdminWindowsTest, RecordDialogLabelsAreNotClipped)
{
    logIn("1111");
    doubleClickRow("Иванов Иван");
    ASSERT_TRUE(dialog()->isVisible());
    // The dialog has a fixed size of 305×165.
    EXPECT_EQ(dialog()->size(), QSize(305, 165));
    for (const char* name : {"Label1", "Label2", "Label3", "Label4"}) {
        SCOPED_TRACE(name);
        const QLabel* label = find<QLabel>(dialog(), name);
        // Each label is as wide as its text needs, and it ends before Edit1 and inside the dialog.
        EXPECT_LE(label->sizeHint().width(), label->width());
        EXPECT_LE(label->geometry().right(), find<QWidget>(dialog(), "Edit1")->x());
        EXPECT_LE(label->geometry().right(), dialog()->width());
    }
}

TEST_F(AdminWindowsTest, ExitAsksAndNoKeepsTheWindow)
{
    logIn("1111");
    fakePlatform().answers.enqueue(MessageAnswer::No);
    // Closing the window asks first; answering No keeps the window shown and enabled, and the
    // program running.
    accounts()->close();
    expectLastMessage(kExitQuestion.text, kExitQuestion.title, MessageIcon::Question);
    EXPECT_TRUE(accounts()->isVisible());
    EXPECT_TRUE(accounts()->isEnabled());
    EXPECT_FALSE(m_program->endRequested());
    // "Выход" in the menu, as the user leaves.
    QAction* exit = nullptr;
    // Finds the exit item among the top-level menu actions by its text.
    for (QAction* action : accounts()->menuBar()->actions()) {
        if (action->text() == kExitMenuItem)
            exit = action;
    }
    fakePlatform().answers.enqueue(MessageAnswer::Yes);
    triggerAsUser(exit);
    EXPECT_TRUE(m_program->endRequested());
    EXPECT_FALSE(accounts()->isVisible());
}

TEST_F(AdminWindowsTest, HelpAboutAndSettings)
{
    logIn("1111");
    accounts()->showHelp();
    ASSERT_NE(lastMessage(), nullptr);
    EXPECT_EQ(lastMessage()->title, "Examora");
    EXPECT_EQ(lastMessage()->icon, MessageIcon::Information);
    // No made-up address: the README's contact section is the one place for it.
    EXPECT_FALSE(lastMessage()->text.contains("@"));
    EXPECT_TRUE(lastMessage()->text.contains("README"));
    accounts()->showAbout();
    // The about box closes through its KeyOk button.
    EXPECT_TRUE(m_program->aboutBox()->isVisible());
    EXPECT_EQ(m_program->aboutBox()->objectName(), "TAboutBox");
    QTest::mouseClick(find<QWidget>(m_program->aboutBox(), "KeyOk"), Qt::LeftButton);
    EXPECT_FALSE(m_program->aboutBox()->isVisible());
    accounts()->showOptions();
    QWidget* options = accounts()->findChild<QWidget*>("TOptionWindow");
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->isVisible());
}

// Names and groups come from key files: shown as they stand, never as rich
// text (an <img> naming a FIFO would block the program for ever).
TEST_F(AdminWindowsTest, NamesAndGroupsFromKeyFilesAreShownAsPlainText)
{
    // Markup that would load an image if the name were read as rich text.
    const QString name = R"(<img src="/nonexistent/fifo">)";
    const QString group = "<b>ИТ-11</b>";
    // An administrator with a markup name and group, and a student he owns, so both reach the
    // status bar, the tabs, the grid and the dialog.
    m_persons.add({"10000009.KEY", "9999", "Администратор", "10000001.KEY", name, group});
    m_persons.add({"10000007.KEY", "7777", "Студент", "10000009.KEY", "<i>Павлов</i>", group});
    logIn("9999");
    ASSERT_TRUE(accounts()->isVisible());
    const QList<QLabel*> labels = accounts()->statusBar()->findChildren<QLabel*>();
    // Finds the status bar label showing the status text.
    const auto status = std::find_if(labels.begin(), labels.end(), [&](const QLabel* label) {
        return label->text() == accounts()->statusText();
    });
    ASSERT_NE(status, labels.end());
    EXPECT_EQ((*status)->textFormat(), Qt::PlainText);
    EXPECT_TRUE(accounts()->statusText().contains(name));
    EXPECT_TRUE(tabTexts().contains(group));
    // grab() paints the window, so its labels are actually rendered with the markup text.
    accounts()->grab();

    doubleClickRow("<i>Павлов</i>");
    ASSERT_TRUE(dialog()->isVisible());
    EXPECT_EQ(find<QLineEdit>(dialog(), "Edit1")->text(), "<i>Павлов</i>");
    // Every dialog label must be plain text, then the dialog is painted the same way.
    for (QLabel* label : dialog()->findChildren<QLabel*>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    dialog()->grab();
}

} // namespace
} // namespace examora::admin

namespace examora::admin {

TEST_F(AdminWindowsTest, ExtraTimeDialogSetsTheHighlightedAccountOrItsGroup)
{
    logIn("2222"); // the teacher of 3333, 4444 and 5555
    ExtraTimeDialog* dialog = accounts()->extraTimeDialog();
    // Opens the dialog for a row and checks that the account label starts with that user's name;
    // section(' ', 0, 1) keeps the first two words, e.g. "Иванов Иван".
    const auto open = [&](const QString& userName) {
        clickRow(userName);
        accounts()->findChild<QAction*>("ExtraTime")->trigger();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(find<QLabel>(dialog, "LabelAccount")->text().section(' ', 0, 1), userName);
    };

    open("Иванов Иван");
    EXPECT_TRUE(find<QRadioButton>(dialog, "RadioAccount")->isChecked());
    EXPECT_TRUE(find<QRadioButton>(dialog, "RadioNone")->isChecked());
    EXPECT_TRUE(find<QRadioButton>(dialog, "RadioGroup")->isEnabled());
    QLineEdit* factor = find<QLineEdit>(dialog, "EditFactor");
    factor->clear();
    // Typing a factor selects the factor choice. 0,5 is below 1, so it is refused and the dialog
    // stays open.
    QTest::keyClicks(factor, "0,5");
    EXPECT_TRUE(find<QRadioButton>(dialog, "RadioFactor")->isChecked());
    click(dialog, "ButtonOk");
    expectLastMessage(QStringLiteral("Множитель времени «0,5» не принят: нужно число от 1 до 10 с "
                                     "десятичной запятой, не больше двух знаков после запятой "
                                     "(например 1,5)."),
                      kAdminTitle, MessageIcon::Warning);
    EXPECT_TRUE(dialog->isVisible());
    factor->setText("1,5");
    // With a valid factor and a scale of 200, the grid marks the account with both, and the
    // highlight stays on it.
    find<QSpinBox>(dialog, "SpinScale")->setValue(200);
    click(dialog, "ButtonOk");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(grid()->extraTimeMark(rowOf("Иванов Иван")), "×1,5, размер 200 %");
    EXPECT_EQ(grid()->currentRow(), rowOf("Иванов Иван"));

    // The whole group ИТ-11, from another of its students.
    open("Сидорова Мария");
    // Choosing the group disables the scale.
    find<QRadioButton>(dialog, "RadioGroup")->click();
    EXPECT_FALSE(find<QSpinBox>(dialog, "SpinScale")->isEnabled());
    find<QRadioButton>(dialog, "RadioMinutes")->click();
    find<QLineEdit>(dialog, "EditMinutes")->setText("10");
    click(dialog, "ButtonOk");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(grid()->extraTimeMark(rowOf("Сидорова Мария")), "+10 мин (группа)");
    // The group setting does not replace Иванов's own factor.
    EXPECT_EQ(grid()->extraTimeMark(rowOf("Иванов Иван")), "×1,5, размер 200 %");

    // Opened again, the account's own setting shows, and the group's with its radio.
    open("Иванов Иван");
    EXPECT_TRUE(find<QRadioButton>(dialog, "RadioFactor")->isChecked());
    EXPECT_EQ(factor->text(), "1,5");
    // Switching to the group shows the group's saved choice, minutes.
    find<QRadioButton>(dialog, "RadioGroup")->click();
    EXPECT_TRUE(find<QRadioButton>(dialog, "RadioMinutes")->isChecked());
    click(dialog, "ButtonCancel");
    EXPECT_FALSE(dialog->isVisible());

    // ЭК-21 also holds an account of the administrator: not the teacher's to set.
    open("Кузнецов Пётр");
    // ЭК-21 also holds Орлов, owned by the administrator, so the teacher cannot set the group.
    EXPECT_FALSE(find<QRadioButton>(dialog, "RadioGroup")->isEnabled());
    click(dialog, "ButtonCancel");

    // The empty last row is no account yet: nothing opens.
    clickRow(QString());
    // The empty row is no account yet, so no dialog opens.
    accounts()->showExtraTime();
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(AdminWindowsTest, ADamagedExtraTimeFileIsNamedOnceAfterTheLoginAndMarksNothing)
{
    m_persons.folder().write(
        "PASSWORD/" + kAccommodationsFileName,
        "EXAMORA-ACCOMMODATIONS 1\r\nACCOUNT FACTOR 2 00000002.KEY\r\nbad\r\n");
    logIn("1111");
    EXPECT_TRUE(accounts()->isVisible());
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_EQ(fakePlatform().messages[0].icon, MessageIcon::Warning);
    const QString text = fakePlatform().messages[0].text;
    EXPECT_TRUE(text.startsWith("Файл дополнительного времени ")) << text.toStdString();
    EXPECT_TRUE(text.contains(kAccommodationsFileName + " повреждён (строка 3: «bad»)"))
        << text.toStdString();
    // A damaged file marks no account, not even for its valid lines.
    EXPECT_EQ(grid()->extraTimeMark(rowOf("Иванов Иван")), QString());
    // Listing again does not repeat it.
    clickRow("Иванов Иван");
    // Clicking a row and switching tabs list the accounts again without repeating the warning.
    find<QTabBar>(accounts(), "TabSet1")->setCurrentIndex(1);
    EXPECT_EQ(fakePlatform().messages.size(), 1);
}

TEST_F(AdminWindowsTest, ADamagedExtraTimeFileIsNamedAndTheDialogStaysClosed)
{
    // A file whose first line is not the header: opening the dialog only warns, naming the file,
    // and the dialog stays closed.
    m_persons.folder().write("PASSWORD/" + kAccommodationsFileName, "not the settings\r\n");
    logIn("1111");
    clickRow("Иванов Иван");
    accounts()->findChild<QAction*>("ExtraTime")->trigger();
    ASSERT_NE(lastMessage(), nullptr);
    EXPECT_EQ(lastMessage()->icon, MessageIcon::Warning);
    EXPECT_TRUE(lastMessage()->text.contains(kAccommodationsFileName))
        << lastMessage()->text.toStdString();
    EXPECT_FALSE(accounts()->extraTimeDialog()->isVisible());
}

} // namespace examora::admin
