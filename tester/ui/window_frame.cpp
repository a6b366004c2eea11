/*
 * Draws the frame shared by the tester's windows and runs popups that must not come up before the
 * window they follow is active. present() either shows the popup at once through showNow(), or it
 * connects to the application's focus-window change and starts a single-shot timer. Whichever of
 * the two fires first calls showNow(). showNow() begins with stopWaiting(), so the other one
 * cannot show the popup again. Hiding the popup and every new present() also run stopWaiting(),
 * which drops any pending show. m_waiting, m_activation and m_timeout hold that waiting state, and
 * presenting() reports it alongside visibility.
 */
#include "window_frame.h"

#include "common/core/test_format.h"
#include "common/ui/close_on_focus_loss.h"
#include "common/ui/colors.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace examora::tester {
namespace {

// How long a popup waits for the window it follows to be active before it shows all the same.
constexpr int kActivationWaitMs = 1500;

} // namespace

QColor windowHeaderColor()
{
    return colorFromWindowsValue(TestDefaults::kHeaderColor);
}

QFont arialFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void styleHeading(QLabel* heading, const QString& text, int pixels)
{
    // Plain text, so a heading holding markup is shown literally instead of being parsed as rich
    // text.
    heading->setTextFormat(Qt::PlainText);
    heading->setText(text);
    heading->setFont(arialFont(pixels, true));
    QPalette white = heading->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    heading->setPalette(white);
}

void paintWindowFrame(QWidget* window)
{
    QPainter painter(window);
    painter.fillRect(window->rect(), colorFromWindowsValue(TestDefaults::kMainColor));
    // The header band is filled after the background so that it covers the top kWindowHeaderHeight
    // pixels.
    painter.fillRect(QRect(0, 0, window->width(), kWindowHeaderHeight), windowHeaderColor());
    painter.setPen(Qt::black);
    // Shrunk by one pixel on the right and bottom so the one-pixel outline falls on the last
    // column and row instead of just past them.
    painter.drawRect(window->rect().adjusted(0, 0, -1, -1));
}

PopupWindow::PopupWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_timeout(new QTimer(this))
{
    // Parented to the popup, so it lives and dies with it.
    new CloseOnFocusLoss(this);
    m_timeout->setSingleShot(true);
    m_timeout->setInterval(kActivationWaitMs);
    connect(m_timeout, &QTimer::timeout, this, &PopupWindow::showNow);
}

void PopupWindow::present(QWidget* focus, QWidget* after)
{
    stopWaiting();
    m_focus = focus;
    m_after = after;
    // No window to follow, a hidden one, or one that is already active: there is nothing to wait
    // for, so the popup shows now.
    if (!after || !after->isVisible() || isActive(after)) {
        showNow();
        return;
    }
    m_waiting = true;
    // The connection is kept in m_activation so stopWaiting() can drop it. The lambda checks
    // m_after again, since only an active followed window may trigger the show.
    m_activation = connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
        if (m_after && isActive(m_after))
            showNow();
    });
    // Bounds the wait to kActivationWaitMs (1500 ms). After that, showNow() runs even if the
    // followed window never became active.
    m_timeout->start();
}

bool PopupWindow::isActive(const QWidget* window) const
{
    const QWindow* handle = window->window()->windowHandle();
    // Either the widget's own activation or its native window holding the application focus counts
    // as active.
    return window->isActiveWindow() || (handle && handle == QGuiApplication::focusWindow());
}

void PopupWindow::showNow()
{
    // Clears the wait first, so neither the timer nor the focus connection can call showNow() a
    // second time.
    stopWaiting();
    // Moves the popup by the screen centre minus its own centre. Example: available area 1920×1040
    // at the origin has centre (959,519); a 400×300 popup has centre (199,149); it moves to
    // (760,370).
    if (const QScreen* display = screen())
        move(display->availableGeometry().center() - rect().center());
    // Calls the base setVisible directly; this class's override only adds stopWaiting() when
    // hiding.
    QWidget::setVisible(true);
    raise();
    activateWindow();
    if (m_focus)
        m_focus->setFocus();
}

void PopupWindow::stopWaiting()
{
    m_waiting = false;
    disconnect(m_activation);
    m_timeout->stop();
}

void PopupWindow::setVisible(bool visible)
{
    // Hidden while it waits: it does not come up later.
    if (!visible)
        stopWaiting();
    QWidget::setVisible(visible);
}

void PopupWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // hide() goes through the setVisible override, which also cancels any wait.
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PopupWindow::paintEvent(QPaintEvent*)
{
    paintWindowFrame(this);
}

} // namespace examora::tester
