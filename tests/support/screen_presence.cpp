/*
 * Tells a test whether a window could be reached by a user on a real X server. onScreen checks the
 * frame against the primary screen. withinReach also accepts a shown window that the window
 * manager lists on the root window, as read from xprop. The comes… helpers poll either check until
 * it holds or 700 ms pass.
 */
#include "screen_presence.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace examora {

namespace {

// The poll budget of comesOnScreen and comesWithinReach.
constexpr int kWindowManagerMs = 700;

// The windows the window manager lists (_NET_CLIENT_LIST of the root window).
QList<WId> managedWindows()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")});
    // If xprop cannot be started, there is no output, so the list comes back empty and withinReach
    // rests on onScreen alone.
    xprop.waitForFinished();
    static const QRegularExpression windowId(QStringLiteral("0x[0-9a-fA-F]+"));
    QList<WId> windows;
    const QString listing = QString::fromLatin1(xprop.readAllStandardOutput());
    for (auto match = windowId.globalMatch(listing); match.hasNext();)
        windows.append(match.next().captured().toULongLong(nullptr, 16));
    return windows;
}

} // namespace

bool onScreen(const QWidget* window)
{
    // Only the primary screen is checked, so a window placed wholly on another screen counts as
    // off screen.
    return window->isVisible() &&
           QGuiApplication::primaryScreen()->geometry().intersects(window->frameGeometry());
}

bool withinReach(const QWidget* window)
{
    return onScreen(window) ||
           (window->isVisible() && managedWindows().contains(window->internalWinId()));
}

bool comesOnScreen(const QWidget* window)
{
    return QTest::qWaitFor([window] { return onScreen(window); }, kWindowManagerMs);
}

bool comesWithinReach(const QWidget* window)
{
    return QTest::qWaitFor([window] { return withinReach(window); }, kWindowManagerMs);
}

} // namespace examora
