#pragma once
// A round button of the tester's screens: a circle with a small picture and
// a caption under it, on a panel of its own colour. The circle turns yellow
// and the picture changes while the pointer is over it. It takes the focus
// with Tab and is pressed with Enter or Space as well as with the mouse.

#include <QColor>
#include <QWidget>

namespace examora {

class RoundButton : public QWidget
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
    void setCaptionColor(const QColor& color);
    QString caption() const { return m_caption; }
    bool isHighlighted() const { return m_highlighted; }
    // Yellow with its open picture, or back to rest.
    void setHighlighted(bool highlighted);

    QSize sizeHint() const override;

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QRectF circleRect() const;
    void paintGlyph(QPainter& painter, const QRectF& circle) const;

    Glyph m_glyph;
    QString m_caption;
    QColor m_panelColor;
    QColor m_captionColor = Qt::white;
    bool m_highlighted = false;
    bool m_pressed = false;
};

} // namespace examora
