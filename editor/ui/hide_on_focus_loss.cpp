/*
 * Watches one window's events: a Show clears the flag, an activation change while visible sets it
 * when the window becomes active, and hides the window when activation is lost after it had it.
 */
#include "hide_on_focus_loss.h"

#include <QEvent>
#include <QWidget>

namespace examora::editor {

HideOnFocusLoss::HideOnFocusLoss(QWidget* window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
}

bool HideOnFocusLoss::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::Show) {
            m_hadFocus = false;
        } else if (event->type() == QEvent::ActivationChange && m_window->isVisible()) {
            if (m_window->isActiveWindow())
                m_hadFocus = true;
            else if (m_hadFocus)
                m_window->hide();
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace examora::editor
