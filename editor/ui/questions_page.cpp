/*
 * Puts the variant list and its New, Copy and Delete buttons beside a tab widget holding the five
 * pages that edit one variant. load and store pass the document to each of the five pages in a
 * fixed order, so each page reads and writes its own fields of the same variant. Choosing a row
 * asks the core editor to switch variants. Each button stores the controls, runs the matching core
 * command and reloads the controls afterwards. showVariantList and showWrappedTexts push results
 * back onto the screen without calling into the core.
 */
#include "questions_page.h"

#include "editor/core/editor_texts.h"

#include "answers_tab.h"
#include "answers_table.h"
#include "picture_tab.h"
#include "question_help_tab.h"
#include "question_text_tab.h"
#include "question_window_tab.h"
#include "ui_helpers.h"

#include "common/ui/platform_services.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace examora::editor {

QuestionsPage::QuestionsPage(EditorHost& host, LeaveWatcher& watcher, QWidget* parent)
    : EditorPage(host, parent),
      m_variants(named(new QListWidget(this), QStringLiteral("ComboBox2"))),
      m_pages(named(new QTabWidget(this), QStringLiteral("TabbedNotebook2")))
{
    auto* newButton = makeButton(QStringLiteral("Button8"), kNewItem, this);
    auto* copyButton = makeButton(QStringLiteral("Button16"), kCopyVariantCaption, this);
    auto* deleteButton = makeButton(QStringLiteral("Button9"), kDeleteVariantCaption, this);
    m_variants->setFixedWidth(110);

    auto* side = new QVBoxLayout;
    side->addWidget(makeLabel(kVariantIdCaption, this));
    side->addWidget(m_variants, 1);
    side->addWidget(newButton);
    side->addWidget(copyButton);
    side->addWidget(deleteButton);

    // The pages after the buttons, so that Tab reaches them in this order.
    m_textTab = new QuestionTextTab(host, watcher, m_pages);
    m_answersTab = new AnswersTab(host, watcher, m_pages);
    m_pictureTab = new PictureTab(host, watcher, m_pages);
    m_windowTab = new QuestionWindowTab(host, watcher, m_pages);
    m_helpTab = new QuestionHelpTab(host, watcher, m_pages);
    m_pages->addTab(m_textTab, kQuestionTextItem);
    m_pages->addTab(m_answersTab, kAnswersItem);
    m_pages->addTab(m_pictureTab, kPictureItem);
    m_pages->addTab(m_windowTab, kWindowItem);
    m_pages->addTab(m_helpTab, kHelpItem);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(side);
    layout->addWidget(m_pages, 1);

    // A user's row change runs showChosenVariant; changes made inside showVariantList do not,
    // because of its signal blocker.
    connect(m_variants, &QListWidget::currentRowChanged, this, &QuestionsPage::showChosenVariant);
    connect(newButton, &QPushButton::clicked, this, &QuestionsPage::newVariant);
    connect(copyButton, &QPushButton::clicked, this, &QuestionsPage::copyVariant);
    connect(deleteButton, &QPushButton::clicked, this, &QuestionsPage::deleteVariant);
}

QList<EditorPage*> QuestionsPage::tabs() const
{
    // The order of this list is the order in which load and store visit the pages.
    return {m_textTab, m_answersTab, m_pictureTab, m_windowTab, m_helpTab};
}

void QuestionsPage::load(const EditorDocument& document)
{
    for (EditorPage* tab : tabs())
        tab->load(document);
}

void QuestionsPage::store(EditorDocument& document) const
{
    for (const EditorPage* tab : tabs())
        tab->store(document);
}

void QuestionsPage::showWrappedTexts(const QuestionVariantFields& variant)
{
    m_textTab->showWrappedText(variant.questionText);
    m_helpTab->showWrappedText(variant.helpText);
}

void QuestionsPage::showVariantList(const QStringList& ids, int current)
{
    // Blocking signals keeps clear, addItems and setCurrentRow from firing currentRowChanged and
    // re-entering showChosenVariant.
    const QSignalBlocker blocker(m_variants);
    // The items are rebuilt only when the ids differ in count or at any row. For example, ids
    // {"1","2"} over an identical list only move the current row.
    bool same = m_variants->count() == ids.size();
    for (int row = 0; same && row < ids.size(); ++row)
        same = m_variants->item(row)->text() == ids[row];
    if (!same) {
        m_variants->clear();
        m_variants->addItems(ids);
    }
    m_variants->setCurrentRow(current);
}

void QuestionsPage::showPage(Page page)
{
    // The enum values match the tab indexes, because the pages were added in that order.
    m_pages->setCurrentIndex(page);
    switch (page) {
    case kTextPage:
        m_textTab->textEditor()->setFocus();
        break;
    case kAnswersPage:
        m_answersTab->table()->setFocus();
        break;
    // The picture, window and help pages are shown without moving the focus.
    default:
        break;
    }
}

void QuestionsPage::showChosenVariant()
{
    // Row changes while the host reports loading are ignored, as is a list with no current item.
    if (host().isLoading())
        return;
    const QListWidgetItem* item = m_variants->currentItem();
    if (!item)
        return;
    TestEditor& editor = host().editor();
    const VariantLoad load = editor.selectVariant(item->text());
    // On success, the controls are refilled from the selected variant and the text page is shown
    // with focus in the editor.
    if (load.status == VariantLoad::Status::Loaded) {
        host().loadControls();
        showPage(kTextPage);
        return;
    }
    if (load.status == VariantLoad::Status::Failed) {
        platformServices().showMessage(kVariantNotShown + load.reason, kReadErrorTitle,
                                       MessageIcon::Error);
    }
    // The variant on screen stays the current one.
    showVariantList(editor.variantIds(),
                    int(editor.variantIds().indexOf(editor.document().variant.id)));
}

void QuestionsPage::newVariant()
{
    addVariant(false);
}

void QuestionsPage::copyVariant()
{
    addVariant(true);
}

void QuestionsPage::addVariant(bool copy)
{
    // On-screen edits are stored into the document before the core creates the variant, and the
    // controls are refilled from the document afterwards.
    host().storeControls();
    // Placed is the default; only when the core reports LeftOut is the user told, with the limit
    // QuestionMap::kMaxQuestions and the new id.
    QuestionMap::Placement placement = QuestionMap::Placement::Placed;
    const QString id = host().editor().newVariant(copy, &placement);
    host().loadControls();
    host().showGeneration();
    if (placement == QuestionMap::Placement::LeftOut) {
        platformServices().showMessage(kMapFullText.arg(QuestionMap::kMaxQuestions).arg(id),
                                       kEditorTitle, MessageIcon::Information);
    }
    showPage(kTextPage);
}

void QuestionsPage::deleteVariant()
{
    host().storeControls();
    TestEditor& editor = host().editor();
    // Confirmation is asked only when checkDeleteVariant reports Deleted, and a No stops here. Any
    // other outcome goes straight to deleteVariant, whose result is reported below.
    if (editor.checkDeleteVariant().status == DeleteOutcome::Status::Deleted &&
        !platformServices().askYesNo(deleteVariantQuestionText(editor.document().variant.id),
                                     deleteVariantQuestionTitle()))
        return;
    const DeleteOutcome outcome = editor.deleteVariant();
    // Only a real deletion refreshes the generation view. NoBlock only reloads the controls, and
    // the two refusals show a message and change nothing on screen.
    switch (outcome.status) {
    case DeleteOutcome::Status::OnlyVariant:
        platformServices().showMessage(outcome.message, outcome.title, MessageIcon::Warning);
        return;
    case DeleteOutcome::Status::Failed:
        platformServices().showMessage(outcome.message, outcome.title, MessageIcon::Error);
        return;
    case DeleteOutcome::Status::NoBlock:
        host().loadControls();
        return;
    case DeleteOutcome::Status::Deleted:
        host().loadControls();
        host().showGeneration();
        return;
    }
}

} // namespace examora::editor
