#pragma once
// Page "Справка" of the tab "Вопросы": the help switch CheckBox11, the help
// text Memo5 and the command line Edit2, editable only while help is on.

#include "editor_host.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace examora::editor {

class LeaveWatcher;

class QuestionHelpTab : public EditorPage
{
    Q_OBJECT
public:
    QuestionHelpTab(EditorHost& host, LeaveWatcher& watcher, QWidget* parent);
    void load(const EditorDocument& document) override;
    void store(EditorDocument& document) const override;
    // The help text after the generation wrapped its long lines.
    void showWrappedText(const QStringList& lines);

public Q_SLOTS:
    void switchHelp();

private:
    void enableHelp();

    QCheckBox* m_helpOn;
    QPlainTextEdit* m_helpText;
    QLineEdit* m_helpCommand;
};

} // namespace examora::editor
