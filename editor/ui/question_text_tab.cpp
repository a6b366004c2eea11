/*
 * Edits a variant's question text along with its font, its alignment and a text height in pixels.
 * The font panel holds the font spec, and applyQuestionFont copies it onto the editor's font and
 * text colour. The exclusive button group holds the alignment, and applyAlignment copies it onto
 * every paragraph of the editor. load sets the controls first and applies font and alignment after
 * the text; store reads the alignment back from the checked button id. A font choice, an alignment
 * click or an edit reported by the LeaveWatcher ends in regenerate().
 */
#include "question_text_tab.h"

#include "editor/core/editor_texts.h"

#include "editor_widgets.h"
#include "ui_helpers.h"

#include "common/ui/fonts.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace examora::editor {

QuestionTextTab::QuestionTextTab(EditorHost& host, LeaveWatcher& watcher, QWidget* parent)
    : EditorPage(host, parent), m_text(named(new QTextEdit(this), QStringLiteral("Memo3"))),
      m_questionFont(named(new FontPanel(this), QStringLiteral("Panel46"))),
      m_alignGroup(new QButtonGroup(this))
{
    // Plain text only and no wrapping, so each line shown is exactly one stored line.
    m_text->setAcceptRichText(false);
    m_text->setLineWrapMode(QTextEdit::NoWrap);
    m_questionFont->setFixedSize(90, 30);
    m_alignButtons[0] =
        makeSpeedButton(QStringLiteral("SpeedButton4"), kAlignLeftCaption, kAlignLeftHint, this);
    m_alignButtons[1] = makeSpeedButton(QStringLiteral("SpeedButton5"), kAlignCentreCaption,
                                        kAlignCentreHint, this);
    m_alignButtons[2] =
        makeSpeedButton(QStringLiteral("SpeedButton6"), kAlignRightCaption, kAlignRightHint, this);
    // Button ids 0, 1 and 2 equal the indexes into m_alignButtons and are what checkedAlignment
    // maps to left, centre and right. Checking button 0 makes a fresh page start left-aligned.
    m_alignGroup->setExclusive(true);
    for (int index = 0; index < 3; ++index)
        m_alignGroup->addButton(m_alignButtons[index], index);
    m_alignButtons[0]->setChecked(true);
    m_textHeight = makeSpinEdit(QStringLiteral("SpinEdit12"), Bounds::kTextHeightMin,
                                Bounds::kTextHeightMax, this);

    auto* tools = new QHBoxLayout;
    tools->addWidget(m_questionFont);
    for (QToolButton* button : m_alignButtons)
        tools->addWidget(button);
    tools->addSpacing(20);
    tools->addWidget(makeLabel(kTextHeightCaption, this));
    tools->addWidget(m_textHeight);
    tools->addWidget(makeLabel(kPixelsCaption, this));
    tools->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(m_text, 1);

    connect(m_questionFont, &FontPanel::clicked, this, &QuestionTextTab::chooseQuestionFont);
    connect(m_alignGroup, &QButtonGroup::idClicked, this, [this] { alignQuestionText(); });
    QWidget::setTabOrder(m_text, m_questionFont);
    for (QWidget* control : {static_cast<QWidget*>(m_text), static_cast<QWidget*>(m_textHeight)})
        watcher.watch(control, [this] { regenerate(); });
}

void QuestionTextTab::load(const EditorDocument& document)
{
    const QuestionVariantFields& variant = document.variant;
    m_questionFont->setFontSpec(variant.questionFont);
    // int(variant.alignment) is used directly as the button index, so it must be 0, 1 or 2 and
    // agree with the id mapping in checkedAlignment.
    m_alignButtons[int(variant.alignment)]->setChecked(true);
    m_text->setPlainText(variant.questionText.join(u'\n'));
    // Font and alignment are applied after setPlainText, because replacing the text creates new
    // paragraphs without the earlier block alignment.
    applyQuestionFont();
    applyAlignment();
    m_textHeight->setValue(variant.textHeight);
}

void QuestionTextTab::store(EditorDocument& document) const
{
    QuestionVariantFields& variant = document.variant;
    variant.questionFont = m_questionFont->fontSpec();
    variant.alignment = checkedAlignment();
    variant.textHeight = m_textHeight->value();
    variant.questionText = editorLines(m_text);
}

void QuestionTextTab::showWrappedText(const QStringList& lines)
{
    if (editorLines(m_text) != lines) {
        m_text->setPlainText(lines.join(u'\n'));
        // The replaced text loses its paragraph alignment the same way, so it is applied again.
        applyAlignment();
    }
}

TextAlignment QuestionTextTab::checkedAlignment() const
{
    const int id = m_alignGroup->checkedId();
    // Id 1 is centre and id 2 is right; anything else, including -1 when no button is checked,
    // falls back to left.
    return id == 1 ? TextAlignment::Center : id == 2 ? TextAlignment::Right : TextAlignment::Left;
}

void QuestionTextTab::applyQuestionFont()
{
    const FontSpec& spec = m_questionFont->fontSpec();
    m_text->setFont(fontFromSpec(spec));
    QPalette colors = m_text->palette();
    colors.setColor(QPalette::Text, fontColor(spec));
    m_text->setPalette(colors);
}

void QuestionTextTab::applyAlignment()
{
    QTextCursor cursor(m_text->document());
    // Selecting the whole document and merging only the alignment into the block format aligns
    // every paragraph and leaves other block properties alone.
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(qtAlignment(checkedAlignment()));
    cursor.mergeBlockFormat(format);
}

void QuestionTextTab::alignQuestionText()
{
    applyAlignment();
    regenerate();
}

void QuestionTextTab::chooseQuestionFont()
{
    // When chooseFont returns false, nothing is applied or regenerated.
    if (!m_questionFont->chooseFont())
        return;
    applyQuestionFont();
    regenerate();
}

} // namespace examora::editor
