#pragma once
// Hides a window when the focus goes elsewhere after the window had it: the
// preview, the About box and the access overview close on a click outside
// them, and also work where no window manager activates them at once.

#include <QObject>

class QWidget;

namespace examora::editor {

class HideOnFocusLoss : public QObject
{
public:
    // Watches `window`, owned by it.
    explicit HideOnFocusLoss(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    bool m_hadFocus = false;
};

} // namespace examora::editor
