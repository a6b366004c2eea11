/*
 * Keeps a highlight flag that follows the pointer entering and leaving, and calls the virtual
 * highlightChanged only when the flag really changes. Enter, Return and Space with the focus emit
 * clicked; other keys go to QWidget. Gaining or losing the focus repaints, so subclasses can draw
 * a focus mark from hasFocus.
 */
#include "clickable_control.h"

#include <QKeyEvent>

namespace examora {

ClickableControl::ClickableControl(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void ClickableControl::setHighlighted(bool highlighted)
{
    if (m_highlighted == highlighted)
        return;
    m_highlighted = highlighted;
    highlightChanged();
}

void ClickableControl::enterEvent(QEnterEvent* event)
{
    setHighlighted(true);
    QWidget::enterEvent(event);
}

void ClickableControl::leaveEvent(QEvent* event)
{
    setHighlighted(false);
    QWidget::leaveEvent(event);
}

void ClickableControl::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        Q_EMIT clicked();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ClickableControl::focusInEvent(QFocusEvent* event)
{
    update();
    QWidget::focusInEvent(event);
}

void ClickableControl::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

} // namespace examora
