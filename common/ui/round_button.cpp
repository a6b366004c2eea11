/*
 * Paints a round button as a circle with a glyph and a caption strip under it, over an optional
 * panel colour. The painting reads three states: hasFocus() picks the rim, isHighlighted() picks
 * the fill and the glyph's look, and m_pressed shifts circle and glyph one pixel down and right. A
 * left press only sets m_pressed. The release clears it and emits clicked() only when the pointer
 * is still inside the widget, so dragging off the button cancels the click.
 */
#include "round_button.h"

#include "colors.h"
#include "screen_parts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace examora {
namespace {

// With these sizes the circle's box runs from x 10 to 44 and y 1 to 35 in a 54 by 54 widget, which
// leaves an 18-pixel strip for the caption.
constexpr int kButtonWidth = 54;
constexpr int kButtonHeight = 54;
constexpr int kCircleDiameter = 34;
constexpr int kFocusRimColor = 0xA00000; // dark blue

} // namespace

RoundButton::RoundButton(Glyph glyph, const QString& caption, QWidget* parent)
    : ClickableControl(parent), m_glyph(glyph), m_caption(caption)
{
    // Reached with Tab; a click leaves the focus where it was (the answers).
    setFocusPolicy(Qt::TabFocus);
    // Qt repaints a widget with WA_Hover when the pointer enters or leaves it, which redraws the
    // highlighted circle and glyph.
    setAttribute(Qt::WA_Hover);
    // Gives the button its 54 by 54 size even when no layout places it.
    resize(sizeHint());
}

QSize RoundButton::sizeHint() const
{
    return {kButtonWidth, kButtonHeight};
}

void RoundButton::setPanelColor(const QColor& color)
{
    m_panelColor = color;
    update();
}

QRectF RoundButton::circleRect() const
{
    // Centred horizontally and one pixel from the top: (54 - 34) / 2 = 10 for the left edge.
    return {(width() - kCircleDiameter) / 2.0, 1.0, double(kCircleDiameter),
            double(kCircleDiameter)};
}

void RoundButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A default QColor is invalid, so until setPanelColor is called the parent shows through
    // around the circle.
    if (m_panelColor.isValid())
        painter.fillRect(rect(), m_panelColor);

    const QRectF circle = circleRect();
    // The focus mark: a thick dark rim on the light face, seen on any panel colour.
    painter.setPen(hasFocus() ? QPen(colorFromWindowsValue(kFocusRimColor), 3)
                              : QPen(Qt::black, 1));
    painter.setBrush(isHighlighted() ? QColor(Qt::yellow)
                                     : colorFromWindowsValue(kRestingButtonColor));
    // The glyph gets the same one-pixel offset as the circle, so both sink together while pressed.
    painter.drawEllipse(circle.translated(m_pressed ? 1 : 0, m_pressed ? 1 : 0));
    paintGlyph(painter, circle.translated(m_pressed ? 1 : 0, m_pressed ? 1 : 0));

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The caption starts one pixel under the circle and fills the rest of the height: y 36, height
    // 54 - 35 - 1 = 18.
    const QRectF captionRect(0, circle.bottom() + 1, width(), height() - circle.bottom() - 1);
    painter.drawText(captionRect, Qt::AlignHCenter | Qt::AlignTop, m_caption.trimmed());
}

void RoundButton::paintGlyph(QPainter& painter, const QRectF& circle) const
{
    const QPointF c = circle.center();
    const QColor ink = isHighlighted() ? QColor(Qt::red) : QColor(Qt::black);
    // The key glyph translates and rotates the painter; restore() undoes that, so the caption is
    // drawn in widget coordinates.
    painter.save();
    switch (m_glyph) {
    case Glyph::Help: {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(isHighlighted() ? 26 : 22);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(ink);
        painter.drawText(circle, Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case Glyph::Exit: {
        // A door, standing open while the pointer is over the button.
        const QRectF frame(c.x() - 7, c.y() - 10, 14, 20);
        painter.setPen(QPen(Qt::black, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame);
        painter.setBrush(ink);
        if (isHighlighted()) {
            // The open leaf is a quadrilateral from the frame's left edge to 8 pixels right of it,
            // its right side 3 pixels lower, so it hangs past the frame's bottom.
            QPainterPath leaf;
            leaf.moveTo(frame.topLeft());
            leaf.lineTo(frame.left() + 8, frame.top() + 3);
            leaf.lineTo(frame.left() + 8, frame.bottom() + 3);
            leaf.lineTo(frame.bottomLeft());
            leaf.closeSubpath();
            painter.drawPath(leaf);
        } else {
            // The closed door is the frame inset by 2 pixels with a small yellow knob 4.5 pixels
            // inside the right edge.
            painter.drawRect(frame.adjusted(2, 2, -2, -2));
            painter.setBrush(Qt::yellow);
            painter.drawEllipse(QPointF(frame.right() - 4.5, c.y()), 1.5, 1.5);
        }
        break;
    }
    case Glyph::Password: {
        // A key, turned while the pointer is over the button.
        painter.translate(c);
        painter.rotate(isHighlighted() ? -45 : 0);
        painter.setPen(QPen(ink, 2.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(-7, 0), 5, 5);
        painter.drawLine(QPointF(-2, 0), QPointF(11, 0));
        painter.drawLine(QPointF(7, 0), QPointF(7, 5));
        painter.drawLine(QPointF(11, 0), QPointF(11, 5));
        break;
    }
    case Glyph::Close: {
        painter.setPen(QPen(isHighlighted() ? QColor(Qt::black) : QColor(Qt::darkGray), 3,
                            Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(c + QPointF(-7, -7), c + QPointF(7, 7));
        painter.drawLine(c + QPointF(-7, 7), c + QPointF(7, -7));
        break;
    }
    }
    painter.restore();
}

void RoundButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_pressed = true;
    update();
}

void RoundButton::mouseReleaseEvent(QMouseEvent* event)
{
    // A release with no press of ours before it, such as a press begun elsewhere, goes to the base
    // class.
    if (event->button() != Qt::LeftButton || !m_pressed)
        return QWidget::mouseReleaseEvent(event);
    m_pressed = false;
    update();
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

} // namespace examora
