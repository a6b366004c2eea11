#pragma once
// The information window `TForm2`: two overlapping captions (a grey one a
// pixel under a white one), a list of text lines and a close button. It shows
// the introduction of a test, question help and error reports about a test.
// It closes on its button, on Escape, or when it loses the focus.

#include "tester/core/notice.h"

#include "tester/ui/window_frame.h"

class QLabel;
class QListWidget;

namespace examora {
class RoundButton;
}

namespace examora::tester {

class InfoWindow : public PopupWindow
{
    Q_OBJECT
public:
    explicit InfoWindow(QWidget* parent = nullptr);

    // Fills both captions and the list, shows the window and focuses the list;
    // with `after`, once that window is active.
    void showContent(const InfoWindowContent& content, QWidget* after = nullptr);
    QString caption() const;
    QStringList lines() const;

private:
    QLabel* m_captionShadow;
    QLabel* m_caption;
    QListWidget* m_list;
    RoundButton* m_closeButton;
};

} // namespace examora::tester
