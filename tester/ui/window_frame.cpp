#include "window_frame.h"

#include "common/core/test_format.h"
#include "common/ui/close_on_focus_loss.h"
#include "common/ui/colors.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace examora::tester {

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
    painter.fillRect(QRect(0, 0, window->width(), kWindowHeaderHeight), windowHeaderColor());
    painter.setPen(Qt::black);
    painter.drawRect(window->rect().adjusted(0, 0, -1, -1));
}

PopupWindow::PopupWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    new CloseOnFocusLoss(this);
}

void PopupWindow::present(QWidget* focus)
{
    if (const QScreen* display = screen())
        move(display->availableGeometry().center() - rect().center());
    show();
    raise();
    activateWindow();
    focus->setFocus();
}

void PopupWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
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
