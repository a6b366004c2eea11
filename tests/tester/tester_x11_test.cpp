// The tester's windows on a real X server with openbox as window manager
// (run by tests/support/run_under_openbox.sh). A window manager pulls a
// window placed off the screen back into view, and lists it for taskbars and
// Alt+Tab, so the catalogue is out of the user's reach only when it is
// hidden: at start, during a change of user and during an attempt.

#include "test_texts.h"

#include "tester/ui/catalogue_window.h"
#include "tester/ui/info_window.h"
#include "tester/ui/results_window.h"
#include "tester/ui/test_window.h"
#include "tester/ui/tester_program.h"

#include "common/core/login_session.h"
#include "common/ui/login_dialog.h"
#include "tests/support/fake_platform_services.h"
#include "tests/support/screen_presence.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_input.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace examora::tester {
namespace {

class TesterUnderWindowManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        fakePlatform().reset();
        loginSession() = LoginSession{};
        m_install.layOutInstallation();
        m_install.writeEncoded(QStringLiteral("PASSWORD/10000003.KEY"),
                               {QStringLiteral("3333"), QStringLiteral("Студент"),
                                m_install.file(QStringLiteral("PASSWORD/10000003.KEY")),
                                QStringLiteral("Иванов Иван"), QStringLiteral("ИТ-11")});
        examora::testing::VariantSpec question{QStringLiteral("1")};
        question.answers = {{QStringLiteral("Да"), QStringLiteral("1"), QString()}};
        examora::testing::TestSpec spec;
        spec.variants = {question};
        m_install.writeEncoded(QStringLiteral("TESTS/A.TST"), examora::testing::testText(spec));
        m_previousFolder = QDir::currentPath();
        QDir::setCurrent(m_install.path());
        m_program = std::make_unique<TesterProgram>();
        m_program->setEndProgramHandler([] {});
    }

    void TearDown() override
    {
        m_program.reset();
        QDir::setCurrent(m_previousFolder);
    }

    void logIn()
    {
        for (const char* key : {"Key3", "Key3", "Key3", "Key3", "KeyOk"})
            QTest::mouseClick(m_program->login()->findChild<QWidget*>(QLatin1String(key)),
                              Qt::LeftButton);
    }

    TempFolder m_install;
    QString m_previousFolder;
    std::unique_ptr<TesterProgram> m_program;
};

TEST_F(TesterUnderWindowManagerTest, TheWindowManagerPullsAWindowOffTheScreenIntoView)
{
    // Why the catalogue hides rather than moves away.
    QWidget probe(nullptr, Qt::Window | Qt::FramelessWindowHint);
    probe.resize(300, 200);
    probe.move(-2000, 100);
    probe.show();
    EXPECT_TRUE(comesOnScreen(&probe)) << probe.frameGeometry().x();
}

TEST_F(TesterUnderWindowManagerTest, TheCatalogueIsWithinReachOnlyWhileItListsTheTests)
{
    CatalogueWindow* catalogue = m_program->catalogue();
    LoginDialog* login = m_program->login();
    ASSERT_EQ(catalogue->objectName(), QStringLiteral("TForm1"));

    m_program->start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(login));
    EXPECT_FALSE(comesWithinReach(catalogue)) << "at start";

    logIn();
    EXPECT_TRUE(comesOnScreen(catalogue)) << "after the login";
    EXPECT_FALSE(login->isVisible());

    // A change of user; a double click on anything of the catalogue meanwhile does nothing.
    QTableWidget* grid = catalogue->grid();
    grid->setCurrentCell(0, 1);
    QTest::mouseClick(catalogue->findChild<QWidget*>(QStringLiteral("PasswordButton")),
                      Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(login));
    EXPECT_FALSE(comesWithinReach(catalogue)) << "during a change of user";
    const QRect cell = grid->visualRect(grid->model()->index(0, 1));
    doubleClick(grid->viewport(), cell.center());
    doubleClick(catalogue, QPoint(5, 5));
    doubleClick(catalogue->findChild<QWidget*>(QStringLiteral("ExitButton")), QPoint(10, 10));
    QTest::qWait(100);
    EXPECT_FALSE(m_program->testWindow()->isVisible());
    EXPECT_TRUE(QDir(m_install.file(QStringLiteral("RESULT"))).isEmpty());
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    EXPECT_TRUE(login->isVisible());
    EXPECT_FALSE(comesWithinReach(catalogue)) << "after the double clicks";

    // During an attempt.
    logIn();
    ASSERT_TRUE(comesOnScreen(catalogue));
    doubleClick(grid->viewport(), cell.center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_program->testWindow()));
    EXPECT_FALSE(comesWithinReach(catalogue)) << "during an attempt";
}

// A popup that closes on focus loss is on the screen and has the focus for as
// long as the user reads it: no window activated before it takes the focus
// (and so closes it) afterwards.
bool staysReadable(const QWidget* popup)
{
    // Long enough for any late activation of another window to arrive.
    const bool cameUp = QTest::qWaitFor([popup] { return popup->isActiveWindow(); }, 3000);
    QTest::qWait(2000);
    return cameUp && onScreen(popup) && popup->isActiveWindow();
}

TEST_F(TesterUnderWindowManagerTest, TheIntroductionAndTheResultsStayUntilTheStudentClosesThem)
{
    examora::testing::VariantSpec question{QStringLiteral("1")};
    question.answers = {{QStringLiteral("Да"), QStringLiteral("1"), QString()}};
    examora::testing::TestSpec spec;
    spec.variants = {question};
    spec.look = {QStringLiteral("+>ВВЕДЕНИЕ:"), QStringLiteral("->Прочитайте внимательно")};
    spec.messages = {QStringLiteral("+")}; // the results table at the end
    m_install.writeEncoded(QStringLiteral("TESTS/A.TST"), examora::testing::testText(spec));

    CatalogueWindow* catalogue = m_program->catalogue();
    TestWindow* test = m_program->testWindow();
    InfoWindow* introduction = m_program->infoWindow();
    ResultsWindow* results = m_program->resultsWindow();
    m_program->start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_program->login()));
    logIn();
    ASSERT_TRUE(comesOnScreen(catalogue));
    QTableWidget* grid = catalogue->grid();
    grid->setCurrentCell(0, 1);
    doubleClick(grid->viewport(), grid->visualRect(grid->model()->index(0, 1)).center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(test));

    EXPECT_TRUE(staysReadable(introduction)) << "the introduction";
    EXPECT_EQ(introduction->caption(), QStringLiteral("ВВЕДЕНИЕ"));
    QTest::keyClick(introduction, Qt::Key_Escape);
    EXPECT_FALSE(introduction->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([test] { return test->isActiveWindow(); }, 3000));

    // The only answer ends the attempt: the catalogue comes back, the results above it.
    auto* answers = test->findChild<QTableWidget*>(QStringLiteral("StringGrid4"));
    ASSERT_NE(answers, nullptr);
    answers->setFocus();
    answers->setCurrentCell(0, 1);
    QTest::keyClick(answers, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([test] { return !test->isVisible(); }, 3000));
    EXPECT_TRUE(staysReadable(results)) << "the results table";
    EXPECT_TRUE(comesOnScreen(catalogue));

    // It closes when the student clicks outside it.
    QTest::mouseClick(catalogue, Qt::LeftButton, {}, QPoint(20, 20));
    catalogue->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([results] { return !results->isVisible(); }, 3000));
}

} // namespace
} // namespace examora::tester
