/*
 * Drives OptionsDialog on screen against a temporary run folder, with message boxes answered from
 * a queue by the fake platform services. SetUp resets the fake and installs DataFolders pointing
 * at that folder, and TearDown restores empty folders so later tests do not inherit them. The
 * tests check the dialog's fixed texts and layout, and how showing it reads the SYSTEM path files
 * into the four fields. They also check when pressing Ok asks about unusable folders and what it
 * then writes, and that Cancel writes nothing.
 */
#include "common/core/installation_folders.h"
#include "common/ui/options_dialog.h"
#include "tests/support/fake_platform_services.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_input.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace examora;

namespace {

// The persons, tests and results texts shown when no path file has been read; they match what
// defaultPathSettings gives.
const QStringList kBuiltIn = {"C:\\EXAMORA\\PASSWORD\\", "C:\\EXAMORA\\TESTS\\",
                              "C:\\EXAMORA\\RESULT\\"};

// The dialog over an installation folder that the running program resolved.
class OptionsDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Clears messages and answers left by the previous test.
        fakePlatform().reset();
        DataFolders folders;
        folders.runFolder = m_run.path();
        folders.personsFolder = m_run.path() + "PASSWORD/";
        setInstallationFolders(folders);
    }

    // Resets the installed folders so the next test does not start from this one's run folder.
    void TearDown() override { setInstallationFolders(DataFolders()); }

    // Edit1 holds the run folder, and Edit2 to Edit4 hold the persons, tests and results lines. A
    // missing field is reported with its number and returned as null.
    QLineEdit* field(int number) const
    {
        auto* edit = m_dialog.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(number));
        EXPECT_NE(edit, nullptr) << number;
        return edit;
    }

    QStringList pathFields() const
    {
        return {field(2)->text(), field(3)->text(), field(4)->text()};
    }

    // Showing the dialog is what reads the path files, so tests write those files before calling
    // this.
    void open()
    {
        m_dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_dialog));
    }

    void click(const char* button)
    {
        QTest::mouseClick(m_dialog.findChild<QPushButton*>(button), Qt::LeftButton);
    }

    TempFolder m_run;
    OptionsDialog m_dialog;
};

} // namespace

// Checked without showing the dialog. The run field still has its built-in text here, while after
// showing it holds the run folder.
TEST_F(OptionsDialogTest, WindowTextsAndFields)
{
    EXPECT_EQ(m_dialog.objectName(), "TOptionWindow");
    EXPECT_EQ(m_dialog.windowTitle(), " Настройки");
    EXPECT_EQ(m_dialog.size(), QSize(388, 263));
    EXPECT_EQ(field(1)->text(), "C:\\EXAMORA\\");
    EXPECT_EQ(pathFields(), kBuiltIn);
    EXPECT_FALSE(field(1)->isEnabled());
    for (int number = 1; number <= 4; ++number)
        EXPECT_EQ(field(number)->width(), 285);
    EXPECT_EQ(m_dialog.findChild<QPushButton*>("Button1")->text(), "Ок");
    EXPECT_TRUE(m_dialog.findChild<QPushButton*>("Button1")->font().underline());
    EXPECT_EQ(m_dialog.findChild<QPushButton*>("Button2")->text(), "Отмена");
    const auto* memo = m_dialog.findChild<QLabel*>("Memo2");
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->text().split(u'\n'),
              QStringList({"", "  В этом окне Вам предоставлена возможность редактировать ",
                           "  ссылки на папки содержащие ресурсы Examora.",
                           "  Данные папки могут быть расположены как локально на ",
                           "  Вашем компьютере, так и в любом доступном месте сети."}));
    QStringList captions;
    // Every label other than the memo is a disabled caption, listed in the order of the fields.
    for (const QLabel* label : m_dialog.findChildren<QLabel*>()) {
        if (label != memo) {
            captions.append(label->text());
            EXPECT_FALSE(label->isEnabled());
        }
    }
    EXPECT_EQ(captions, QStringList({"Компоненты:", "Пароли:", "Тесты:", "Статистика:"}));
}

// There is no SYSTEM folder, so the fields keep the built-in texts, and none of those folders
// exist. Ok first asks about them and is answered Yes, then fails to write and warns. The dialog
// still closes as accepted, and SYSTEM is not created.
TEST_F(OptionsDialogTest, WithoutSystemFolderShowsBuiltInTextsAndWritesNothing)
{
    open();
    EXPECT_EQ(field(1)->text(), m_run.path());
    EXPECT_EQ(pathFields(), kBuiltIn);
    fakePlatform().answers.enqueue(MessageAnswer::Yes); // save folders that do not exist
    clickAsUser(m_dialog.findChild<QPushButton*>("Button1"));
    EXPECT_FALSE(m_dialog.isVisible());
    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(QFileInfo::exists(m_run.file("SYSTEM")));
    // The folders do not exist: asked (and answered Yes); then, unlike a
    // silent failure, the user learns that nothing was saved.
    ASSERT_EQ(fakePlatform().messages.size(), 2);
    EXPECT_EQ(fakePlatform().messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(fakePlatform().messages[1].icon, MessageIcon::Warning);
}

// TESTS.PTH is missing, so reading stops there, and RES.PTH is not read even though it exists.
TEST_F(OptionsDialogTest, ReadingStopsAtAMissingFileAndLaterFieldsKeepTheirTexts)
{
    m_run.write("SYSTEM/PERSONS.PTH", "{PathOfRun}\\PASSWORD\\\r\n");
    m_run.write("SYSTEM/RES.PTH", "D:\\RES\\\r\n");
    open();
    EXPECT_EQ(pathFields(), QStringList({"{PathOfRun}\\PASSWORD\\", kBuiltIn[1], kBuiltIn[2]}));

    // The next showing keeps the texts of the last one where reading stops.
    m_dialog.hide();
    // Text typed while the dialog is hidden is replaced once every path file can be read.
    field(3)->setText("typed");
    m_run.write("SYSTEM/TESTS.PTH", "T\\\r\n");
    open();
    EXPECT_EQ(pathFields(), QStringList({"{PathOfRun}\\PASSWORD\\", "T\\", "D:\\RES\\"}));
    m_dialog.hide();
    // With PERSONS.PTH gone, reading stops at the first file, so all three fields keep what the
    // previous showing put there.
    QFile::remove(m_run.file("SYSTEM/PERSONS.PTH"));
    open();
    EXPECT_EQ(pathFields(), QStringList({"{PathOfRun}\\PASSWORD\\", "T\\", "D:\\RES\\"}));
}

// A folder in place of TESTS.PTH cannot be read. A warning with the dialog's title names its path,
// and the later fields keep their built-in texts.
TEST_F(OptionsDialogTest, APathFileThatCannotBeReadIsNamedWhereReadingStops)
{
    m_run.write("SYSTEM/PERSONS.PTH", "{PathOfRun}\\PASSWORD\\\r\n");
    m_run.makeFolder("SYSTEM/TESTS.PTH");
    m_run.write("SYSTEM/RES.PTH", "D:\\RES\\\r\n");
    open();
    EXPECT_EQ(pathFields(), QStringList({"{PathOfRun}\\PASSWORD\\", kBuiltIn[1], kBuiltIn[2]}));
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_EQ(fakePlatform().messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(fakePlatform().messages[0].title, "Examora: Настройки");
    EXPECT_TRUE(fakePlatform().messages[0].text.contains(m_run.file("SYSTEM/TESTS.PTH")))
        << fakePlatform().messages[0].text.toStdString();
}

// The persons folder has a key file and RESULT exists, so only the new tests path counts as a
// problem.
TEST_F(OptionsDialogTest, OkWritesTheLinesAndTheRunningProgramKeepsItsFolders)
{
    m_run.write("SYSTEM/PERSONS.PTH", "{PathOfRun}\\PASSWORD\\\r\n");
    m_run.write("SYSTEM/TESTS.PTH", "{PathOfRun}\\TESTS\\\r\n");
    m_run.write("SYSTEM/RES.PTH", "{PathOfRun}\\RESULT\\\r\n");
    m_run.write("PASSWORD/10000001.KEY", "1\r\n");
    m_run.makeFolder("RESULT");
    const DataFolders before = installationFolders();
    open();
    field(3)->setText("\\\\server\\tests\\");
    fakePlatform().answers.enqueue(MessageAnswer::Yes); // save a folder that does not exist
    clickAsUser(m_dialog.findChild<QPushButton*>("Button1"));
    EXPECT_FALSE(m_dialog.isVisible());
    // Only the folder that does not exist was asked about.
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_TRUE(fakePlatform().messages[0].text.contains("Тесты: \\\\server\\tests\\"));
    EXPECT_FALSE(fakePlatform().messages[0].text.contains("Пароли:"));
    EXPECT_EQ(m_run.read("SYSTEM/PERSONS.PTH"), "{PathOfRun}\\PASSWORD\\\r\n");
    EXPECT_EQ(m_run.read("SYSTEM/TESTS.PTH"), "\\\\server\\tests\\\r\n");
    EXPECT_EQ(m_run.read("SYSTEM/RES.PTH"), "{PathOfRun}\\RESULT\\\r\n");
    // Ok writes the path files but does not change the folders the running program already
    // resolved.
    EXPECT_EQ(installationFolders().personsFolder, before.personsFolder);
    EXPECT_EQ(installationFolders().testsFolder, before.testsFolder);
}

// A persons path whose folder does not exist is questioned before anything is written. No keeps
// the dialog open with the typed text and leaves the file untouched. Yes closes the dialog and
// writes the typo.
TEST_F(OptionsDialogTest, FolderThatWouldLockEveryoneOutIsWrittenOnlyWhenConfirmed)
{
    m_run.write("SYSTEM/PERSONS.PTH", "{PathOfRun}\\PASSWORD\\\r\n");
    m_run.write("PASSWORD/10000001.KEY", "1\r\n");
    m_run.makeFolder("TESTS");
    m_run.makeFolder("RESULT");
    open();
    field(2)->setText("{PathOfRun}\\PASWORD\\"); // a typo
    field(3)->setText("{PathOfRun}\\TESTS\\");
    field(4)->setText("{PathOfRun}\\RESULT\\");
    fakePlatform().answers.enqueue(MessageAnswer::No);
    click("Button1");
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_EQ(fakePlatform().messages[0].title, "Examora: Настройки");
    EXPECT_TRUE(fakePlatform().messages[0].text.contains("Пароли: {PathOfRun}\\PASWORD\\"));
    // No: the dialog stays open with what was typed, and nothing is written.
    EXPECT_TRUE(m_dialog.isVisible());
    EXPECT_EQ(field(2)->text(), "{PathOfRun}\\PASWORD\\");
    EXPECT_EQ(m_run.read("SYSTEM/PERSONS.PTH"), "{PathOfRun}\\PASSWORD\\\r\n");

    fakePlatform().messages.clear();
    fakePlatform().answers.enqueue(MessageAnswer::Yes);
    clickAsUser(m_dialog.findChild<QPushButton*>("Button1"));
    EXPECT_FALSE(m_dialog.isVisible());
    EXPECT_EQ(m_run.read("SYSTEM/PERSONS.PTH"), "{PathOfRun}\\PASWORD\\\r\n");

    // Usable folders are written without a question.
    fakePlatform().messages.clear();
    open();
    // Reopening reads the typo back from the file, so field 2 is set again to a usable folder.
    field(2)->setText("{PathOfRun}\\PASSWORD\\");
    click("Button1");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    EXPECT_EQ(m_run.read("SYSTEM/PERSONS.PTH"), "{PathOfRun}\\PASSWORD\\\r\n");
}

TEST_F(OptionsDialogTest, CancelWritesNothing)
{
    m_run.write("SYSTEM/PERSONS.PTH", "old\r\n");
    open();
    field(2)->setText("new");
    // Button2 is Cancel: the dialog is rejected, the changed file keeps its old line and no new
    // path file appears.
    click("Button2");
    EXPECT_FALSE(m_dialog.isVisible());
    EXPECT_EQ(m_dialog.result(), QDialog::Rejected);
    EXPECT_EQ(m_run.read("SYSTEM/PERSONS.PTH"), "old\r\n");
    EXPECT_FALSE(QFileInfo::exists(m_run.file("SYSTEM/TESTS.PTH")));
}

TEST_F(OptionsDialogTest, ClickOnTheTextBlockFocusesCancel)
{
    open();
    m_dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dialog));
    // Focus starts in a field, so ending on Button2 shows that the click on Memo2 moved it there.
    field(2)->setFocus();
    QTest::mouseClick(m_dialog.findChild<QLabel*>("Memo2"), Qt::LeftButton);
    EXPECT_TRUE(m_dialog.findChild<QPushButton*>("Button2")->hasFocus());
}
