#pragma once
// The look the tester's own windows share: a navy header band over the
// test's main colour with a thin black border, Arial text; and the popup
// behaviour of the information and results windows, which close on Escape
// or as soon as they lose the focus.

#include <QFont>
#include <QWidget>

class QLabel;
class QTimer;

namespace examora::tester {

constexpr int kWindowHeaderHeight = 64;
QColor windowHeaderColor();
QFont arialFont(int pixels, bool bold);
// A heading on the header band: white bold Arial of `pixels`.
void styleHeading(QLabel* heading, const QString& text, int pixels);
// Paints the header band, the background and the border of a window.
void paintWindowFrame(QWidget* window);

// A popup closes as soon as it loses the focus, so it must not take the focus
// before a window that is about to be activated (the test window as it fills
// the screen, the catalogue after an attempt): such a popup is presented
// after that window, once it is active, and so stays until the user leaves it.
class PopupWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PopupWindow(QWidget* parent = nullptr);

    // Shown, or waiting for the window it follows to be active.
    bool presenting() const { return isVisible() || m_waiting; }
    void setVisible(bool visible) override;

protected:
    // Centres the window on its screen, shows and activates it, focuses
    // `focus`; with `after`, once that window is active (at once when it is or
    // is hidden, and all the same when it is not active after a while).
    void present(QWidget* focus, QWidget* after = nullptr);

    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool isActive(const QWidget* window) const;
    void showNow();
    void stopWaiting();

    QWidget* m_focus = nullptr;
    QWidget* m_after = nullptr;
    bool m_waiting = false;
    QMetaObject::Connection m_activation;
    QTimer* m_timeout;
};

} // namespace examora::tester
