// The editor's windows on a real X server with openbox as window manager
// (run by tests/support/run_under_openbox.sh): the main window is out of the
// user's reach while the login dialog is open. Placed off the screen it
// would still be listed for taskbars and Alt+Tab; hidden, it is not.

#include "editor_window_fixture.h"

#include "common/core/accounts.h"
#include "common/core/login_session.h"
#include "common/ui/login_dialog.h"
#include "tests/support/screen_presence.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

namespace examora::editor::testing {
namespace {

TEST_F(EditorWindowTest, TheMainWindowIsOnTheScreenOnlyOnceSomebodyIsAdmitted)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    startProgram();
    LoginDialog* login = m_program->login();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(login));
    EXPECT_FALSE(comesWithinReach(main())) << "at start";

    login->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("3333"));
    login->logIn();
    ASSERT_EQ(loginSession().role, kRoleStudent);
    EXPECT_TRUE(login->isVisible());
    EXPECT_FALSE(comesWithinReach(main())) << "after a refused login";

    login->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("2222"));
    login->logIn();
    EXPECT_FALSE(login->isVisible());
    EXPECT_TRUE(comesOnScreen(main())) << "once the teacher is admitted";
}

} // namespace
} // namespace examora::editor::testing
