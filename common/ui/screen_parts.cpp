/*
 * Paints three simple parts. RoundedBand fills its whole rect with one colour and rounded corners.
 * StretchedPicture decodes a file into a pixmap and draws it into pictureRect(), either the whole
 * widget or a centred fit. PictureFrame only draws edge lines and lets mouse events through to
 * what lies under it.
 */
#include "screen_parts.h"

#include <QImageReader>
#include <QPainter>

namespace examora {

RoundedBand::RoundedBand(QWidget* parent) : QWidget(parent) {}

void RoundedBand::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void RoundedBand::setRadius(int radius)
{
    m_radius = radius;
    update();
}

void RoundedBand::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    painter.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
}

StretchedPicture::StretchedPicture(QWidget* parent) : QWidget(parent) {}

bool StretchedPicture::loadFile(const QString& path)
{
    QImageReader reader(path);
    // Applies the image's stored orientation, so the picture is drawn the right way up.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    // A failed decode also drops any picture loaded before, so the widget shows nothing.
    m_pixmap = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
    update();
    return hasPicture();
}

void StretchedPicture::clear()
{
    m_pixmap = QPixmap();
    update();
}

void StretchedPicture::setKeepsProportions(bool keeps)
{
    m_keepsProportions = keeps;
    update();
}

QRect StretchedPicture::pictureRect() const
{
    if (!m_keepsProportions || m_pixmap.isNull())
        return rect();
    // Example: a 200 by 100 picture in a 100 by 100 widget scales to 100 by 50 and is centred,
    // rows 25 to 74.
    QRect fitted(QPoint(0, 0), m_pixmap.size().scaled(size(), Qt::KeepAspectRatio));
    fitted.moveCenter(rect().center());
    return fitted;
}

void StretchedPicture::paintEvent(QPaintEvent*)
{
    if (m_pixmap.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(pictureRect(), m_pixmap);
}

PictureFrame::PictureFrame(QWidget* parent) : QWidget(parent)
{
    // Clicks pass through the frame to the widgets beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PictureFrame::setFrameCode(int code)
{
    m_code = code;
    // Code 4 hides the frame; any code other than 1 to 3 keeps it visible but paints nothing.
    setVisible(code != 4);
    update();
}

void PictureFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    const QRect box = rect().adjusted(0, 0, -1, -1);
    // Draws top and left edges in one colour and bottom and right edges in the other.
    auto edge = [&painter](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    };
    switch (m_code) {
    case 1: // an etched frame line
        // Two one-pixel boxes, dark and then light, offset by one pixel, give the etched line.
        edge(box.adjusted(0, 0, -1, -1), dark, dark);
        edge(box.adjusted(1, 1, 0, 0), light, light);
        break;
    case 2:
        edge(box, light, dark);
        break;
    case 3:
        edge(box, dark, light);
        break;
    default:
        break;
    }
}

} // namespace examora
