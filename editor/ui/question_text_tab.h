#pragma once
// Page "Текст вопроса" of the tab "Вопросы": the question text Memo3 with its
// font (Panel46), alignment (SpeedButton4..SpeedButton6) and height (SpinEdit12).

#include "editor_host.h"

class QButtonGroup;
class QSpinBox;
class QTextEdit;
class QToolButton;

namespace examora::editor {

class FontPanel;
class LeaveWatcher;

class QuestionTextTab : public EditorPage
{
    Q_OBJECT
public:
    QuestionTextTab(EditorHost& host, LeaveWatcher& watcher, QWidget* parent);
    void load(const EditorDocument& document) override;
    void store(EditorDocument& document) const override;
    // The question text after the generation wrapped its long lines.
    void showWrappedText(const QStringList& lines);

    QTextEdit* textEditor() const { return m_text; }

public Q_SLOTS:
    void alignQuestionText(); // the three alignment buttons
    void chooseQuestionFont();

private:
    void applyQuestionFont();
    void applyAlignment();
    TextAlignment checkedAlignment() const;

    QTextEdit* m_text;
    FontPanel* m_questionFont;
    QToolButton* m_alignButtons[3];
    QButtonGroup* m_alignGroup;
    QSpinBox* m_textHeight;
};

} // namespace examora::editor
