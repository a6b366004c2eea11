/*
 * Edits a variant's help: an on/off switch, a multi-line help text and a one-line command, with
 * both editors usable only while the switch is on. load and store move these three values between
 * the controls and the document's variant. The help text is stored as a list of lines and joined
 * with newlines for display. Edits in either editor reach regenerate() through the LeaveWatcher; a
 * click on the switch re-enables the editors and regenerates.
 */
#include "question_help_tab.h"

#include "editor/core/editor_texts.h"

#include "editor/core/field_limits.h"

#include "editor_widgets.h"
#include "ui_helpers.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace examora::editor {

QuestionHelpTab::QuestionHelpTab(EditorHost& host, LeaveWatcher& watcher, QWidget* parent)
    : EditorPage(host, parent),
      m_helpOn(makeCheckBox(QStringLiteral("CheckBox11"), kShowHelpCaption, this)),
      m_helpText(named(new QPlainTextEdit(this), QStringLiteral("Memo5")))
{
    m_helpText->setToolTip(kHelpMemoHint);
    auto* commandPanel = named(new QWidget(this), QStringLiteral("Panel57"));
    m_helpCommand =
        named(new LimitedLineEdit(FieldLimits::kWholeLine, commandPanel), QStringLiteral("Edit2"));
    m_helpCommand->setToolTip(kHelpCommandHint);
    auto* commandLayout = new QHBoxLayout(commandPanel);
    commandLayout->setContentsMargins(0, 0, 0, 0);
    commandLayout->addWidget(m_helpCommand);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_helpOn);
    layout->addWidget(m_helpText, 1);
    layout->addWidget(commandPanel);
    connect(m_helpOn, &QCheckBox::clicked, this, &QuestionHelpTab::switchHelp);
    for (QWidget* control :
         {static_cast<QWidget*>(m_helpText), static_cast<QWidget*>(m_helpCommand)})
        watcher.watch(control, [this] { regenerate(); });
}

void QuestionHelpTab::load(const EditorDocument& document)
{
    const QuestionVariantFields& variant = document.variant;
    m_helpOn->setChecked(variant.helpOn);
    m_helpText->setPlainText(variant.helpText.join(u'\n'));
    m_helpCommand->setText(variant.helpCommand);
    // setChecked does not emit clicked, so loading never runs switchHelp; the enabled state and
    // backgrounds are set here directly.
    enableHelp();
}

void QuestionHelpTab::store(EditorDocument& document) const
{
    QuestionVariantFields& variant = document.variant;
    variant.helpOn = m_helpOn->isChecked();
    variant.helpText = editorLines(m_helpText);
    variant.helpCommand = m_helpCommand->text();
}

void QuestionHelpTab::showWrappedText(const QStringList& lines)
{
    // The text is replaced only when the wrapped lines differ, so an unchanged text keeps its
    // cursor and undo history.
    if (editorLines(m_helpText) != lines)
        m_helpText->setPlainText(lines.join(u'\n'));
}

void QuestionHelpTab::enableHelp()
{
    const bool on = m_helpOn->isChecked();
    // Base is the usual edit background and Button the inactive one; both editors get the same
    // colour and enabled state.
    const QColor background = palette().color(on ? QPalette::Base : QPalette::Button);
    for (QWidget* editor :
         {static_cast<QWidget*>(m_helpText), static_cast<QWidget*>(m_helpCommand)}) {
        editor->setEnabled(on);
        setBackground(editor, background);
    }
}

void QuestionHelpTab::switchHelp()
{
    enableHelp();
    regenerate();
}

} // namespace examora::editor
