// A whole attempt by the keyboard alone, typed by xdotool into the X server
// (openbox as window manager), gives the same result file as the same
// answers given by the mouse.

#include "test_texts.h"

#include "tester/ui/catalogue_window.h"
#include "tester/ui/test_window.h"
#include "tester/ui/tester_program.h"

#include "common/core/login_session.h"
#include "common/core/number_list_file.h"
#include "common/ui/confirmation_strip.h"
#include "common/ui/login_dialog.h"
#include "common/ui/question_screen.h"
#include "tests/support/fake_platform_services.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_input.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>

namespace examora::tester {
namespace {

// Single choice (answer 2), multiple choice (answers 1 and 3), single choice (answer 1).
examora::testing::TestSpec keyboardTest()
{
    // The spec is written encoded into TESTS/K.TST in SetUp, and the mouse pass asserts that the
    // catalogue then shows exactly one row for it.
    examora::testing::TestSpec spec;
    spec.title = QStringLiteral("Клавиатура");
    spec.map =
        examora::testing::fixedMap({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    // Scores are strings with a decimal comma. The chosen answers score "2" in the first variant,
    // "1" and "0,5" in the second and "3" in the third. That sums to 2 + 1 + 0,5 + 3 = 6,5, the
    // value the mouse pass asserts at index 7 of the result lines.
    spec.variants = {examora::testing::singleChoice(QStringLiteral("1"), {"0", "2", "1"}),
                     examora::testing::multipleChoice(QStringLiteral("2"), {"1", "-1", "0,5"}),
                     examora::testing::singleChoice(QStringLiteral("3"), {"3", "0"})};
    return spec;
}

class KeyboardAttemptTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The platform must be xcb because xdotool types through the X server, and no other
        // platform would receive those keys. This is asserted, so a wrong platform fails the test,
        // while a missing xdotool only skips it.
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
            std::puts("SKIPPED: xdotool is not installed (scripts/setup installs it)");
            GTEST_SKIP();
        }
        // The fake platform and the login session are shared, so they are reset to keep messages,
        // queued answers and a logged-in user from an earlier test out of this one.
        fakePlatform().reset();
        loginSession() = LoginSession{};
        m_install.layOutInstallation();
        // This key file holds the password 3333, which both passes type, and its own path as the
        // third field.
        m_install.writeEncoded(QStringLiteral("PASSWORD/10000003.KEY"),
                               {QStringLiteral("3333"), QStringLiteral("Студент"),
                                m_install.file(QStringLiteral("PASSWORD/10000003.KEY")),
                                QStringLiteral("Иванов Иван"), QStringLiteral("ИТ-11")});
        m_install.writeEncoded(QStringLiteral("TESTS/K.TST"),
                               examora::testing::testText(keyboardTest()));
        // The program runs with the installation folder as the current folder, and TearDown
        // restores the folder saved here.
        m_previousFolder = QDir::currentPath();
        QDir::setCurrent(m_install.path());
    }

    void TearDown() override
    {
        m_program.reset();
        // The folder is empty when SetUp skipped or failed before saving it, and then the current
        // folder is left alone.
        if (!m_previousFolder.isEmpty())
            QDir::setCurrent(m_previousFolder);
    }

    void startProgram()
    {
        m_program = std::make_unique<TesterProgram>();
        // The program gets a handler that does nothing when it ends.
        m_program->setEndProgramHandler([] {});
        m_program->start();
    }

    // Keys as the X server delivers them to the focused window.
    static void press(const QStringList& keys)
    {
        // The keys use xdotool's names ("Return", "space", "ctrl+Return"), with 40 ms between
        // keystrokes. waitForFinished blocks without running the Qt event loop, so the keys wait
        // in the X queue until the next QTest::qWaitFor handles them; that is why each press is
        // followed by a wait.
        QProcess xdotool;
        xdotool.start(
            QStringLiteral("xdotool"),
            QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")} +
                keys);
        ASSERT_TRUE(xdotool.waitForFinished(10000));
        ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
    }

    // The window is active and holds the keyboard focus.
    static void waitActive(QWidget* window)
    {
        // activateWindow only asks the window manager, so the wait of up to 5 s makes sure
        // xdotool's keys go to this window and not to the one active before.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, 5000));
    }

    // The focus is on a widget the user sees.
    static void expectFocusVisible(QWidget* expected)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(focus->isVisible());
        EXPECT_EQ(focus, expected) << focus->objectName().toStdString();
    }

    QStringList resultLinesOf(const QString& name)
    {
        QStringList lines = readNumberListFile(m_install.file(QStringLiteral("RESULT/") + name),
                                               FileKind::ResultFile)
                                .lines;
        if (lines.size() > 11)
            lines[11].clear(); // the moment of the write
        return lines;
    }

    TempFolder m_install;
    QString m_previousFolder;
    std::unique_ptr<TesterProgram> m_program;
};

TEST_F(KeyboardAttemptTest, KeyboardAloneGivesTheSameResultFileAsTheMouse)
{
    // By mouse: keypad, double clicks, the confirmation strip.
    startProgram();
    // The mouse login clicks the keypad buttons Key3 four times and then KeyOk, the same password
    // 3333 that the keyboard pass types as "3","3","3","3","Return".
    for (const char* key : {"Key3", "Key3", "Key3", "Key3", "KeyOk"})
        QTest::mouseClick(m_program->login()->findChild<QWidget*>(QLatin1String(key)),
                          Qt::LeftButton);
    QTableWidget* grid = m_program->catalogue()->grid();
    ASSERT_EQ(grid->rowCount(), 1);
    const QRect title = grid->visualRect(grid->model()->index(0, 1));
    // The double click goes 20 pixels into the title column of the only row, which starts the
    // test.
    doubleClick(grid->viewport(), QPoint(title.left() + 20, title.center().y()));
    TestWindow* test = m_program->testWindow();
    ASSERT_TRUE(test->isVisible());
    auto* answers = test->findChild<QTableWidget*>(QStringLiteral("StringGrid4"));
    const auto row = [&](int index) {
        const QRect cell = answers->visualRect(answers->model()->index(index, 1));
        return QPoint(cell.left() + 20, cell.center().y());
    };
    // Row 1 answers the first, single choice question. Rows 0 and 2 are toggled on the multiple
    // choice question, and the strip click confirms them.
    doubleClick(answers->viewport(), row(1));
    doubleClick(answers->viewport(), row(0));
    doubleClick(answers->viewport(), row(2));
    auto* strip = test->findChild<ConfirmationStrip*>(QStringLiteral("Panel9"));
    // Panel11's geometry is used as a point in the strip's coordinates, so the click lands on the
    // strip's inner part.
    QTest::mouseClick(strip, Qt::LeftButton, {},
                      test->findChild<QWidget*>(QStringLiteral("Panel11"))->geometry().center());
    doubleClick(answers->viewport(), row(0));
    // Answering the third question ends the attempt, so the test window must already be hidden.
    ASSERT_FALSE(test->isVisible());
    m_program.reset();
    // The first attempt's result file has extension .000; the keyboard attempt in the same
    // installation is expected under .001.
    const QStringList byMouse = resultLinesOf(QStringLiteral("10000003.000"));
    // "ЗАКРЫТ" at index 2 and 6,5 at index 7 show that the mouse attempt was finished and counted
    // before it serves as the reference.
    ASSERT_EQ(byMouse.value(2), QStringLiteral("ЗАКРЫТ"));
    ASSERT_EQ(byMouse.value(7), QStringLiteral("6,5"));

    // By keyboard, through the X server.
    loginSession() = LoginSession{};
    fakePlatform().reset();
    startProgram();
    LoginDialog* login = m_program->login();
    waitActive(login);
    press({"3", "3", "3", "3", "Return"});
    grid = m_program->catalogue()->grid();
    // qWaitFor runs the event loop, which is where the typed password and Return are finally
    // handled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->isVisible(); }, 5000));
    waitActive(m_program->catalogue());
    // Return reaches only the focused widget, so the catalogue grid must hold the focus for the
    // next press to start the test.
    expectFocusVisible(grid);
    press({"Return"});
    test = m_program->testWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return test->isVisible(); }, 5000));
    waitActive(test);
    answers = test->findChild<QTableWidget*>(QStringLiteral("StringGrid4"));
    // The wait also ends when the attempt is gone or no longer running, so it does not hang for 5
    // s once the last answer closes the attempt; the final file comparison still catches a wrong
    // result.
    const auto answered = [&](int count) {
        return QTest::qWaitFor(
            [&] {
                return !test->attempt() || !test->attempt()->running() ||
                       test->attempt()->answeredCount() >= count;
            },
            5000);
    };
    expectFocusVisible(answers);
    press({"2", "Return"});
    ASSERT_TRUE(answered(1));
    expectFocusVisible(answers);
    // The digits pick answers 1 and 3, space toggles each one, and ctrl+Return confirms the
    // question in place of the strip click.
    press({"1", "space", "3", "space", "ctrl+Return"});
    ASSERT_TRUE(answered(2));
    expectFocusVisible(answers);
    press({"1", "Return"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !test->isVisible(); }, 5000));
    m_program.reset();

    EXPECT_EQ(resultLinesOf(QStringLiteral("10000003.001")), byMouse);
}

TEST_F(KeyboardAttemptTest, EscapeAsksToBreakOffAndF1ShowsNothingWithoutHelp)
{
    startProgram();
    waitActive(m_program->login());
    press({"3", "3", "3", "3", "Return"});
    QTableWidget* grid = m_program->catalogue()->grid();
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->isVisible(); }, 5000));
    waitActive(m_program->catalogue());
    press({"Return"});
    TestWindow* test = m_program->testWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return test->isVisible(); }, 5000));
    waitActive(test);
    press({"F1"});
    // The 200 ms of event processing gives F1 time to show a message if it would; with no help
    // set, none may appear.
    QTest::qWait(200);
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    // The Yes answer is queued before Escape, so the fake platform has it ready when the break-off
    // question is asked while the key is handled.
    fakePlatform().answers.enqueue(MessageAnswer::Yes);
    press({"Escape"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !test->isVisible(); }, 5000));
    // Exactly one message is expected, the break-off question, which also confirms that F1 added
    // none.
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_TRUE(fakePlatform().messages[0].text.startsWith(
        QStringLiteral("Уверены ли Вы, что хотите прекратить попытку")));
}

} // namespace
} // namespace examora::tester
