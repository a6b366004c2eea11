#pragma once
// Page "Список ответов" of the tab "Вопросы": the answers table StringGrid4
// with its font (Panel51), row height (SpinEdit13), "Удалить строку" and
// "Вставить строку", and the multiple choice switch MultiVariant.

#include "editor_host.h"

class QCheckBox;
class QSpinBox;

namespace examora::editor {

class AnswersTable;
class FontPanel;
class LeaveWatcher;

class AnswersTab : public EditorPage
{
    Q_OBJECT
public:
    AnswersTab(EditorHost& host, LeaveWatcher& watcher, QWidget* parent);
    void load(const EditorDocument& document) override;
    void store(EditorDocument& document) const override;

    AnswersTable* table() const { return m_answers; }

public Q_SLOTS:
    void chooseAnswerFont();
    void applyRowHeight();
    void deleteAnswerRow();
    void insertAnswerRow();

private:
    AnswersTable* m_answers;
    FontPanel* m_answerFont;
    QSpinBox* m_rowHeight;
    QCheckBox* m_multiVariant;
};

} // namespace examora::editor
