/*
 * Maps an attempts-left count to a lamp colour and an overlay text, and paints both in a catalogue
 * cell. paint parses the cell's display text as an integer, and both helpers are applied to that
 * number; a cell whose text is not a number gets only the base background.
 */
#include "attempts_lamp.h"

#include "tester/core/catalogue.h"

#include <QPainter>

namespace examora::tester {

LampColor lampColorFor(int attemptsLeft)
{
    // Counts above kUnlimitedThreshold mean unlimited attempts; zero or a negative count is red;
    // anything from 1 up to the threshold itself is yellow.
    if (attemptsLeft > kUnlimitedThreshold)
        return LampColor::Green;
    if (attemptsLeft <= 0)
        return LampColor::Red;
    return LampColor::Yellow;
}

QString lampTextFor(int attemptsLeft)
{
    // The threshold value itself also gets no text, though it is drawn yellow.
    if (attemptsLeft >= kUnlimitedThreshold || attemptsLeft <= 0)
        return {};
    return QString::number(attemptsLeft);
}

void AttemptsLampDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    const QString value = index.data().toString();
    bool isNumber = false;
    const int attempts = value.toInt(&isNumber);
    // Saved and restored so the render hint, pen, brush and font set here do not carry over to the
    // next cell painted.
    painter->save();
    painter->fillRect(option.rect, option.palette.color(QPalette::Base));
    if (isNumber) {
        // Indexed by the LampColor value, so this order must follow the enum's Green, Yellow, Red
        // order.
        static const QColor kColors[] = {QColor(Qt::green), QColor(Qt::yellow), QColor(Qt::red)};
        // A centred square 4 pixels smaller than the cell's shorter side: a 36 by 28 catalogue
        // cell gives a 24-pixel lamp.
        const int side = qMin(option.rect.width(), option.rect.height()) - 4;
        const QRect lamp(option.rect.center().x() - side / 2, option.rect.center().y() - side / 2,
                         side, side);
        painter->setRenderHint(QPainter::Antialiasing);
        // The light's centre sits a fifth of the side up and left of the lamp's centre, with a
        // radius of 0.7 of the side, so the lamp looks lit from the upper left.
        QRadialGradient light(lamp.center() - QPoint(side / 5, side / 5), side * 0.7);
        const QColor color = kColors[int(lampColorFor(attempts))];
        light.setColorAt(0, color.lighter(170));
        light.setColorAt(1, color.darker(115));
        painter->setPen(QPen(Qt::darkGray, 1));
        painter->setBrush(light);
        painter->drawEllipse(lamp);
        const QString text = lampTextFor(attempts);
        if (!text.isEmpty()) {
            QFont font(QStringLiteral("Arial"));
            font.setPixelSize(12); // 9 points at 96 dpi
            font.setBold(true);
            painter->setFont(font);
            painter->setPen(Qt::black);
            painter->drawText(lamp, Qt::AlignCenter, text);
        }
    }
    painter->restore();
}

} // namespace examora::tester
