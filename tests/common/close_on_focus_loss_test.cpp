/*
 * Checks that a window given a CloseOnFocusLoss is closed when another window becomes active, and
 * that this happens again each time it is shown.
 */
#include "common/ui/close_on_focus_loss.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace examora;

namespace {

// Shows `window` and waits until it has the focus.
void showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

} // namespace

TEST(CloseOnFocusLoss, AnotherWindowTakingTheFocusClosesTheWindow)
{
    QWidget other;
    QWidget hidden;
    // Without a function, losing focus leaves the window not visible.
    new CloseOnFocusLoss(&hidden);
    int closes = 0;
    QWidget closed;
    // With a function, that function is called once per focus loss and hides the window itself.
    new CloseOnFocusLoss(&closed, [&] {
        ++closes;
        closed.hide();
    });

    showActive(other);
    showActive(hidden);
    showActive(other);
    EXPECT_FALSE(hidden.isVisible());

    showActive(closed);
    showActive(other);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(closed.isVisible());

    // Shown again, it closes again.
    showActive(hidden);
    showActive(other);
    EXPECT_FALSE(hidden.isVisible());
}
