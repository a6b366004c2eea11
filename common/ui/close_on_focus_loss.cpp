/*
 * Event filter that closes a window once it loses activation after having been active. Showing the
 * window clears that memory, so a window that is shown but not yet activated is not closed while
 * another window is still active.
 */
#include "close_on_focus_loss.h"

#include <QEvent>
#include <QWidget>

namespace examora {

CloseOnFocusLoss::CloseOnFocusLoss(QWidget* window, std::function<void()> close)
    : QObject(window), m_window(window),
      m_close(close ? std::move(close) : [window] { window->hide(); })
{
    window->installEventFilter(this);
}

bool CloseOnFocusLoss::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::Show) {
            m_hadFocus = false;
        } else if (event->type() == QEvent::ActivationChange && m_window->isVisible()) {
            if (m_window->isActiveWindow())
                m_hadFocus = true;
            else if (m_hadFocus)
                m_close();
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace examora
