#pragma once
// The confirmation strip of a multiple-choice question: a check glyph and
// the caption "Если Вы уверены, то подтвердите свой выбор здесь" on an inner
// panel centred in the strip. Pointing at it turns it yellow and the glyph
// red; a click, or Enter or Space while it has the focus, confirms.

#include "clickable_control.h"

class QLabel;

namespace examora {

class CheckGlyph;
class RoundedBand;

class ConfirmationStrip : public ClickableControl
{
    Q_OBJECT
public:
    explicit ConfirmationStrip(QWidget* parent = nullptr);

    QString caption() const;
    int preferredHeight() const { return 34 * m_scalePercent / 100; }
    // The caption and the panels at a larger size (the test window's large-size mode).
    void setScale(int percent);

protected:
    void highlightChanged() override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void placeInnerPanel();
    void sizeParts();

    QWidget* m_inner;
    RoundedBand* m_band;
    CheckGlyph* m_glyph;
    QLabel* m_caption;
    int m_scalePercent = 100;
};

} // namespace examora
