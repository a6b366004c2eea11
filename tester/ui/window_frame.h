#pragma once
// The look the tester's own windows share: a navy header band over the
// test's main colour with a thin black border, Arial text; and the popup
// behaviour of the information and results windows, which close on Escape
// or as soon as they lose the focus.

#include <QFont>
#include <QWidget>

class QLabel;

namespace examora::tester {

constexpr int kWindowHeaderHeight = 64;
QColor windowHeaderColor();
QFont arialFont(int pixels, bool bold);
// A heading on the header band: white bold Arial of `pixels`.
void styleHeading(QLabel* heading, const QString& text, int pixels);
// Paints the header band, the background and the border of a window.
void paintWindowFrame(QWidget* window);

class PopupWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PopupWindow(QWidget* parent = nullptr);

protected:
    // Centres the window on its screen, shows and activates it, focuses `focus`.
    void present(QWidget* focus);

    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace examora::tester
