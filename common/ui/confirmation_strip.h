#pragma once
// The confirmation strip of a multiple-choice question: a check glyph and
// the caption "Если Вы уверены, то подтвердите свой выбор здесь" on an inner
// panel centred in the strip. Pointing at it turns it yellow and the glyph
// red; a click, or Enter or Space while it has the focus, confirms.

#include <QWidget>

class QLabel;

namespace examora {

class CheckGlyph;
class RoundedBand;

class ConfirmationStrip : public QWidget
{
    Q_OBJECT
public:
    explicit ConfirmationStrip(QWidget* parent = nullptr);

    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);
    QString caption() const;
    int preferredHeight() const { return 34; }

Q_SIGNALS:
    void clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void placeInnerPanel();

    QWidget* m_inner;
    RoundedBand* m_band;
    CheckGlyph* m_glyph;
    QLabel* m_caption;
    bool m_highlighted = false;
};

} // namespace examora
