/*
 * Builds a confirmation control from an inner panel holding a rounded band, a painted check glyph
 * and a bold caption, sized by a scale percent and centred in the strip. sizeParts lays out the
 * inner panel from the caption's measured width and resizes the strip to fit; placeInnerPanel
 * centres it when the strip is resized or rescaled. The highlight inherited from ClickableControl
 * recolours the band and the glyph, and a press inside the inner panel emits clicked. The strip
 * paints only a dotted focus frame; the children paint everything else.
 */
#include "confirmation_strip.h"

#include "common/core/common_texts.h"

#include "colors.h"
#include "common/core/formats.h"
#include "screen_parts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace examora {

// The check glyph: green at rest, red while the strip is pointed at.
class CheckGlyph : public QWidget
{
public:
    explicit CheckGlyph(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        resize(24, 24);
    }
    void setRed(bool red)
    {
        m_red = red;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath tick;
        tick.moveTo(4, 12);
        tick.lineTo(10, 19);
        tick.lineTo(21, 5);
        painter.setPen(QPen(m_red ? QColor(Qt::red) : QColor(0, 128, 0), 4, Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
    }

private:
    bool m_red = false;
};

namespace {
constexpr int kInnerHeight = 28;
constexpr int kPadding = 8;
} // namespace

ConfirmationStrip::ConfirmationStrip(QWidget* parent)
    : ClickableControl(parent), m_inner(new QWidget(this)), m_band(new RoundedBand(m_inner)),
      m_glyph(new CheckGlyph(m_inner)), m_caption(new QLabel(m_inner))
{
    setObjectName(QStringLiteral("Panel9"));
    m_inner->setObjectName(QStringLiteral("Panel11"));
    m_band->setObjectName(QStringLiteral("Shape16"));
    m_glyph->setObjectName(QStringLiteral("Label9"));
    m_caption->setObjectName(QStringLiteral("Label10"));
    // The inner panel and its children let the mouse through, so the strip itself receives hover
    // and press events and checks where the press landed.
    m_inner->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_band->setColor(colorFromWindowsValue(kRestingButtonColor));
    m_band->setRadius(10);
    m_caption->setText(kConfirmationCaption);
    sizeParts();
}

void ConfirmationStrip::setScale(int percent)
{
    m_scalePercent = percent;
    sizeParts();
    placeInnerPanel();
}

void ConfirmationStrip::sizeParts()
{
    QFont font(QStringLiteral("Arial"));
    // The scale is an integer percent: at 150 the caption is 19 pixels (13*150/100 with integer
    // division), the inner panel is at least 42 pixels high and the strip 51.
    font.setPixelSize(13 * m_scalePercent / 100);
    font.setBold(true);
    m_caption->setFont(font);
    m_caption->adjustSize();

    // The glyph keeps its 24-pixel height, so below 86 percent the panel stops shrinking under it.
    const int innerHeight = qMax(kInnerHeight * m_scalePercent / 100, m_glyph->height());
    // Width is padding, glyph, a 6-pixel gap, caption, padding.
    const int innerWidth = kPadding + m_glyph->width() + 6 + m_caption->width() + kPadding;
    m_inner->resize(innerWidth, innerHeight);
    m_band->setGeometry(0, 0, innerWidth, innerHeight);
    m_glyph->move(kPadding, (innerHeight - m_glyph->height()) / 2);
    m_caption->move(kPadding + m_glyph->width() + 6, (innerHeight - m_caption->height()) / 2);
    // The strip is made exactly as wide as its content; setScale calls placeInnerPanel afterwards
    // as well, since the size may not change.
    resize(innerWidth, preferredHeight());
}

QString ConfirmationStrip::caption() const
{
    return m_caption->text();
}

void ConfirmationStrip::highlightChanged()
{
    // Yellow band and red glyph while pointed at; otherwise the resting button colour and a green
    // glyph.
    m_band->setColor(isHighlighted() ? QColor(Qt::yellow)
                                     : colorFromWindowsValue(kRestingButtonColor));
    m_glyph->setRed(isHighlighted());
}

void ConfirmationStrip::placeInnerPanel()
{
    // A strip of 300 with a panel of 200 gives a left of 50; a strip narrower than the panel puts
    // it at 0, so the content runs off the right edge.
    const int top = (height() - m_inner->height()) / 2;
    // Centred when the strip is wider than its content.
    const int left =
        width() > m_inner->width() ? int(roundHalfEven((width() - m_inner->width()) * 0.5)) : 0;
    m_inner->move(left, top);
}

void ConfirmationStrip::resizeEvent(QResizeEvent* event)
{
    placeInnerPanel();
    QWidget::resizeEvent(event);
}

void ConfirmationStrip::mousePressEvent(QMouseEvent* event)
{
    // Only the glyph and the caption confirm, not the empty ends of the strip.
    if (m_inner->geometry().contains(event->position().toPoint()))
        Q_EMIT clicked();
    else
        QWidget::mousePressEvent(event);
}

void ConfirmationStrip::paintEvent(QPaintEvent*)
{
    // Nothing is drawn without the focus; the band and the glyph paint themselves.
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    // The dotted frame lies about 2 pixels outside the inner panel on each side.
    painter.drawRect(m_inner->geometry().adjusted(-2, -2, 1, 1));
}

} // namespace examora
