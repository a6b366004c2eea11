#pragma once
// A control of the question screens that lights up while the pointer is over
// it and is pressed with the mouse or, while it has the focus, with Enter or
// Space; it repaints when it gains or loses the focus to show its focus mark.

#include <QWidget>

namespace examora {

class ClickableControl : public QWidget
{
    Q_OBJECT
public:
    explicit ClickableControl(QWidget* parent = nullptr);

    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);

Q_SIGNALS:
    void clicked();

protected:
    // Called after the highlight changed; repaints by default.
    virtual void highlightChanged() { update(); }

    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_highlighted = false;
};

} // namespace examora
