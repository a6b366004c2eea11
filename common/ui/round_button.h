#pragma once
// A round button of the tester's screens: a circle with a small picture and
// a caption under it, on a panel of its own colour. The circle turns yellow
// and the picture changes while the pointer is over it. It takes the focus
// with Tab only (a dark rim shows it) and is pressed with Enter or Space as
// well as with the mouse.

#include "clickable_control.h"

#include <QColor>

namespace examora {

class RoundButton : public ClickableControl
{
    Q_OBJECT
public:
    enum class Glyph
    {
        Help,
        Exit,
        Password,
        Close
    };

    RoundButton(Glyph glyph, const QString& caption, QWidget* parent = nullptr);

    void setPanelColor(const QColor& color);
    QString caption() const { return m_caption; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRectF circleRect() const;
    void paintGlyph(QPainter& painter, const QRectF& circle) const;

    Glyph m_glyph;
    QString m_caption;
    QColor m_panelColor;
    bool m_pressed = false;
};

} // namespace examora
