#pragma once
// Page "Оформление" of the tab "Вопросы": the size of the question window
// (SpinEdit10, SpinEdit11) and its colour (Panel49, "Цвет фона").

#include "editor_host.h"

class QSpinBox;

namespace examora::editor {

class ColorPanel;
class LeaveWatcher;

class QuestionWindowTab : public EditorPage
{
    Q_OBJECT
public:
    QuestionWindowTab(EditorHost& host, LeaveWatcher& watcher, QWidget* parent);
    void load(const EditorDocument& document) override;
    void store(EditorDocument& document) const override;

public Q_SLOTS:
    void chooseWindowColor();

private:
    QSpinBox* m_windowWidth;
    QSpinBox* m_windowHeight;
    ColorPanel* m_windowColor;
};

} // namespace examora::editor
