#pragma once
// The preview TForm3: the tester's question screen, filled from the
// editor's state (editor/core/preview_content.h) instead of a running test. Nothing in
// it can be answered; a click anywhere but on the question text, or the
// window's losing the focus, closes it.

#include "editor/core/preview_content.h"

#include <QWidget>

namespace examora {
class QuestionScreen;
}

namespace examora::editor {

class PreviewWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PreviewWindow(QWidget* parent = nullptr);

    // Fills the screen and shows the window maximised.
    void showPreview(const PreviewContent& content);
    QuestionScreen* screen() const { return m_screen; }

public Q_SLOTS:
    void closePreview();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QuestionScreen* m_screen;
};

} // namespace examora::editor
