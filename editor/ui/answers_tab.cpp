/*
 * Builds the answers page and keeps it in step with the document's variant. A tool row holds the
 * font panel, the row height box, the insert and delete buttons and the two view buttons; the
 * answers table fills the space below it, and the multiple choice switch sits under the table.
 * load copies multiVariant, the answer font, the row height and the answers into the controls, and
 * store copies the same four fields back. Edits reach the document through regenerate(), which
 * EditorPage skips while the tabs are being filled.
 */
#include "answers_tab.h"

#include "editor/core/answer_scores.h"
#include "editor/core/editor_texts.h"

#include "answers_table.h"
#include "editor_widgets.h"
#include "ui_helpers.h"

#include "common/ui/fonts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace examora::editor {

AnswersTab::AnswersTab(EditorHost& host, LeaveWatcher& watcher, QWidget* parent)
    : EditorPage(host, parent), m_answers(new AnswersTable(watcher, this)),
      m_answerFont(named(new FontPanel(this), QStringLiteral("Panel51"))),
      m_rowHeight(makeSpinEdit(QStringLiteral("SpinEdit13"), Bounds::kRowHeightMin,
                               Bounds::kRowHeightMax, this)),
      m_multiVariant(makeCheckBox(QStringLiteral("MultiVariant"), kMultipleChoiceCaption, this))
{
    m_answerFont->setFixedSize(90, 30);
    auto* deleteRow = makeButton(QStringLiteral("Button6"), kDeleteRowCaption, this);
    auto* insertRow = makeButton(QStringLiteral("Button7"), kInsertRowCaption, this);
    auto* asList =
        makeSpeedButton(QStringLiteral("SpeedButton8"), kAnswersAsListCaption, QString(), this);
    auto* asPictures = makeSpeedButton(QStringLiteral("SpeedButton11"), kAnswersAsPicturesCaption,
                                       QString(), this);
    // Only the list view exists: its button stays pressed and both view buttons are disabled, so
    // the choice cannot change.
    asList->setChecked(true);
    asList->setEnabled(false);
    asPictures->setEnabled(false);

    auto* tools = new QHBoxLayout;
    tools->addWidget(m_answerFont);
    tools->addWidget(makeLabel(kRowHeightCaption, this));
    tools->addWidget(m_rowHeight);
    tools->addWidget(makeLabel(kPixelsCaption, this));
    tools->addSpacing(12);
    tools->addWidget(insertRow);
    tools->addWidget(deleteRow);
    tools->addSpacing(12);
    tools->addWidget(asList);
    tools->addWidget(asPictures);
    tools->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(m_answers, 1);
    layout->addWidget(m_multiVariant);

    connect(m_answerFont, &FontPanel::clicked, this, &AnswersTab::chooseAnswerFont);
    // Every step of the box resizes the table's rows at once; the document gets the height only at
    // the next store.
    connect(m_rowHeight, &QSpinBox::valueChanged, this, &AnswersTab::applyRowHeight);
    connect(deleteRow, &QPushButton::clicked, this, &AnswersTab::deleteAnswerRow);
    connect(insertRow, &QPushButton::clicked, this, &AnswersTab::insertAnswerRow);
    // A click on the switch regenerates, which stores its new state into the variant.
    connect(m_multiVariant, &QCheckBox::clicked, this, [this] { regenerate(); });
    // The table comes before the font panel when moving with Tab.
    QWidget::setTabOrder(m_answers, m_answerFont);
    // The watcher's callbacks on the table and the row height box call regenerate() as well.
    for (QWidget* control : {static_cast<QWidget*>(m_answers), static_cast<QWidget*>(m_rowHeight)})
        watcher.watch(control, [this] { regenerate(); });
}

void AnswersTab::load(const EditorDocument& document)
{
    const QuestionVariantFields& variant = document.variant;
    m_multiVariant->setChecked(variant.multiVariant);
    m_answerFont->setFontSpec(variant.answerFont);
    m_answers->setAnswerFont(variant.answerFont);
    {
        // Blocked so setting the box does not call applyRowHeight; the table is given the height
        // explicitly just below.
        const QSignalBlocker blocker(m_rowHeight);
        m_rowHeight->setValue(variant.rowHeight);
    }
    m_answers->setAnswerRowHeight(variant.rowHeight);
    // The answers go in after the row height, because setRowItems gives each new row the table's
    // current height.
    m_answers->setAnswers(variant.answers);
}

void AnswersTab::store(EditorDocument& document) const
{
    QuestionVariantFields& variant = document.variant;
    variant.multiVariant = m_multiVariant->isChecked();
    variant.answerFont = m_answerFont->fontSpec();
    variant.rowHeight = m_rowHeight->value();
    variant.answers = m_answers->answers();
}

void AnswersTab::chooseAnswerFont()
{
    // When chooseFont returns false, the table and the row height stay as they were.
    if (!m_answerFont->chooseFont())
        return;
    const FontSpec& spec = m_answerFont->fontSpec();
    m_answers->setAnswerFont(spec);
    // The next generation writes the font and the row height.
    m_rowHeight->setValue(answerRowHeightFor(QFontMetrics(fontFromSpec(spec)).height()));
}

void AnswersTab::applyRowHeight()
{
    m_answers->setAnswerRowHeight(m_rowHeight->value());
}

void AnswersTab::deleteAnswerRow()
{
    // False means no answer row was selected; nothing changed, so there is nothing to regenerate.
    if (m_answers->deleteAnswerRow())
        regenerate();
}

void AnswersTab::insertAnswerRow()
{
    if (m_answers->insertAnswerRow())
        regenerate();
}

} // namespace examora::editor
