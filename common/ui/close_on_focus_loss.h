#pragma once
// Closes a window when the focus goes elsewhere after the window had it: the
// About boxes, the tester's information and results windows, the editor's
// preview and access overview close on a click outside them, and also work
// where no window manager activates them at once.

#include <QObject>

#include <functional>

class QWidget;

namespace examora {

class CloseOnFocusLoss : public QObject
{
public:
    // Watches `window`, owned by it; `close` closes it, hiding it when empty.
    explicit CloseOnFocusLoss(QWidget* window, std::function<void()> close = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    std::function<void()> m_close;
    bool m_hadFocus = false;
};

} // namespace examora
