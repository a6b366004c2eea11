/*
 * Runs the editor's main window: it builds the tabs, menu, toolbar, status panel and memo, owns
 * the TestEditor core, and moves the document between the pages and the core. storeControls has
 * every page write into the document and loadControls fills the pages from it; regenerate stores,
 * asks the core to generate, and shows the result in the memo, variant list, counts and warning
 * boxes. m_loading and m_regenerating keep regeneration from running during loading or inside
 * itself. Window activation passes through a login gate, and file commands ask about unsaved
 * changes first.
 */
#include "main_window.h"

#include "about_box.h"
#include "access_overview.h"
#include "access_page.h"
#include "bank_commands.h"
#include "editor_widgets.h"
#include "general_design_page.h"
#include "indicators_page.h"
#include "memo_view.h"
#include "messages_page.h"
#include "preview_window.h"
#include "questions_page.h"
#include "status_panel.h"
#include "structure_page.h"
#include "toolbar.h"
#include "ui_helpers.h"

#include "editor/core/editor_texts.h"
#include "editor/core/preview_content.h"

#include "common/core/folder_listing.h"
#include "common/core/installation_folders.h"
#include "common/core/login.h"
#include "common/picture/picture_decoding.h"
#include "common/ui/login_dialog.h"
#include "common/ui/plain_text.h"
#include "common/ui/platform_services.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace examora::editor {

namespace {

// Looked up in the run folder ignoring case; when absent the help menu item is disabled.
const QString kHelpFileName = QStringLiteral("EXAMORA.HLP");

// Two users count as the same when role, key file name and group all match; no other field is
// compared, so a difference elsewhere does not reload the controls.
bool sameUser(const EditorUser& a, const EditorUser& b)
{
    return a.role == b.role && a.keyFileName == b.keyFileName && a.group == b.group;
}

} // namespace

EditorMainWindow::EditorMainWindow(QWidget* parent)
    : QMainWindow(parent), m_watcher(new LeaveWatcher(this))
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(kEditorTitle);
    buildWindow();
}

EditorMainWindow::~EditorMainWindow() = default;

EditorEnvironment EditorMainWindow::environmentFor(const EditorUser& user) const
{
    EditorEnvironment environment;
    environment.user = user;
    environment.personsFolder = installationFolders().personsFolder;
    environment.testsFolder = installationFolders().testsFolder;
    environment.pictureCheck = pictureDecodes;
    return environment;
}

void EditorMainWindow::buildWindow()
{
    // The folders of the installation; an unreadable path file is reported
    // by the login dialog, which resolves them again.
    m_runFolder = currentRunFolder();
    // The folders must be set before the core is made, since environmentFor reads them.
    setInstallationFolders(ResolveDataFolders(m_runFolder).folders);
    // The core starts with whoever the login session names now; admitUser replaces the user after
    // admission when it differs.
    m_editor = std::make_unique<TestEditor>(environmentFor(EditorUser::fromLoginSession()));

    setCentralWidget(buildCentralArea());
    buildMenu();
    m_helpAction->setEnabled(!findFileIgnoringCase(m_runFolder, kHelpFileName).isEmpty());
    resize(1280, 720);
    setMinimumSize(900, 560);

    loadControls();
    showGeneration();
    showFirstPages();

    // Both marks are cleared after the first fill and display, so setting up the window counts as
    // neither an unsaved nor an unpreviewed change.
    m_marks->setUnsaved(Mark::Off);
    m_marks->setUnpreviewed(Mark::Off);
}

QWidget* EditorMainWindow::buildCentralArea()
{
    auto* central = new QWidget(this);
    m_toolbar = new Toolbar(central);
    m_status = new StatusPanel(central);
    m_tabs = new QTabWidget(central);
    m_tabs->setObjectName(QStringLiteral("TabbedNotebook1"));
    // Each page gets the window as its host and the shared watcher; the addTab order below is the
    // tab order, with the design tab at index 0, which showFirstPages selects.
    m_designPage = new GeneralDesignPage(*this, *m_watcher, m_tabs);
    m_accessPage = new AccessPage(*this, *m_watcher, m_tabs);
    m_indicatorsPage = new IndicatorsPage(*this, *m_watcher, m_tabs);
    m_messagesPage = new MessagesPage(*this, *m_watcher, m_tabs);
    m_questionsPage = new QuestionsPage(*this, *m_watcher, m_tabs);
    m_structurePage = new StructurePage(*this, *m_watcher, m_tabs);
    m_tabs->addTab(m_designPage, kDesignTab);
    m_tabs->addTab(m_accessPage, kAccessTab);
    m_tabs->addTab(m_indicatorsPage, kIndicatorsTab);
    m_tabs->addTab(m_messagesPage, kMessagesTab);
    m_tabs->addTab(m_questionsPage, kQuestionsTab);
    m_tabs->addTab(m_structurePage, kStructureTab);

    m_memo = new MemoView(central);
    m_marks = new BlinkingMarks(m_toolbar->saveButton(), m_toolbar->previewButton(), this);
    connect(m_memo, &MemoView::editedByHand, this, [this](const QStringList& lines) {
        // Hand edits in the text editor mode replace the core's text.
        m_editor->setText(lines);
        // The hand edit is reported to the marks like any other change.
        m_marks->markChanges();
    });

    auto* splitter = new QSplitter(Qt::Vertical, central);
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_memo);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    // Neither part can be collapsed, and spare height goes three parts to the tabs for one to the
    // memo.
    splitter->setChildrenCollapsible(false);
    m_tabs->setMinimumHeight(380);
    m_memo->setMinimumHeight(80);

    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(2);
    right->addWidget(splitter, 1);
    right->addWidget(m_status);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_toolbar);
    layout->addLayout(right, 1);

    connect(m_toolbar, &Toolbar::previewClicked, this, &EditorMainWindow::showPreview);
    connect(m_toolbar, &Toolbar::saveClicked, this, &EditorMainWindow::saveTest);
    connect(m_toolbar, &Toolbar::aboutClicked, this, &EditorMainWindow::showAbout);
    connect(m_toolbar, &Toolbar::exitClicked, this, &EditorMainWindow::exitProgram);
    connect(m_status, &StatusPanel::accessClicked, this, &EditorMainWindow::showAccessOverview);
    connect(m_accessPage, &AccessPage::overviewRequested, this,
            &EditorMainWindow::showAccessOverview);
    return central;
}

void EditorMainWindow::buildMenu()
{
    // item creates an action with an object name and an optional shortcut; the default empty
    // QKeySequence leaves it without one.
    auto item = [this](QMenu* menu, const QString& name, const QString& caption,
                       const QKeySequence& shortcut = {}) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(shortcut);
        return action;
    };
    QMenu* file = menuBar()->addMenu(kFileMenu);
    connect(item(file, QStringLiteral("N5"), kNewItem), &QAction::triggered, this,
            &EditorMainWindow::newTest);
    connect(item(file, QStringLiteral("N7"), kOpenItem, QKeySequence(Qt::CTRL | Qt::Key_O)),
            &QAction::triggered, this, &EditorMainWindow::openTest);
    connect(item(file, QStringLiteral("N8"), kSaveItem, QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, &EditorMainWindow::saveTest);
    connect(item(file, QStringLiteral("N17"), kSaveAsItem), &QAction::triggered, this,
            &EditorMainWindow::saveTestAs);
    file->addSeparator();
    connect(item(file, QStringLiteral("N10"), kExitItem, QKeySequence(Qt::ALT | Qt::Key_F4)),
            &QAction::triggered, this, &EditorMainWindow::exitProgram);

    QMenu* view = menuBar()->addMenu(kViewMenu);
    m_toolbarAction = item(view, QStringLiteral("N27"), kToolbarItem);
    m_statusAction = item(view, QStringLiteral("N28"), kStatusBarItem);
    // Both view toggles start checked, matching the toolbar and status panel being shown.
    for (QAction* action : {m_toolbarAction, m_statusAction}) {
        action->setCheckable(true);
        action->setChecked(true);
    }
    connect(m_toolbarAction, &QAction::triggered, this, &EditorMainWindow::switchToolbar);
    connect(m_statusAction, &QAction::triggered, this, &EditorMainWindow::switchStatusBar);
    m_textMode = item(view, QStringLiteral("N18"), kTextModeItem);
    // switchTextEditorMode enables the memo only while this action is checked.
    m_textMode->setCheckable(true);
    connect(m_textMode, &QAction::triggered, this, &EditorMainWindow::switchTextEditorMode);
    connect(item(view, QStringLiteral("N30"), kPreviewItem, QKeySequence(Qt::Key_F3)),
            &QAction::triggered, this, &EditorMainWindow::showPreview);

    QMenu* test = menuBar()->addMenu(kTestMenu);
    connect(item(test, QStringLiteral("N11"), kDesignTab), &QAction::triggered, this,
            [this] { showTab(m_designPage, m_designPage->titleEdit()); });
    connect(item(test, QStringLiteral("N12"), kAccessTab), &QAction::triggered, this,
            [this] { showTab(m_accessPage, m_accessPage->personsGrid()); });
    connect(item(test, QStringLiteral("N13"), kIndicatorsTab), &QAction::triggered, this,
            [this] { showTab(m_indicatorsPage, m_indicatorsPage->minutesField()); });
    connect(item(test, QStringLiteral("N14"), kMessagesTab), &QAction::triggered, this,
            [this] { showTab(m_messagesPage, m_messagesPage->grid()); });
    connect(item(test, QStringLiteral("N15"), kStructureTab), &QAction::triggered, this,
            [this] { showTab(m_structurePage, m_structurePage->grid()); });
    test->addSeparator();
    connect(item(test, QStringLiteral("ImportQuestions"), kImportQuestionsItem),
            &QAction::triggered, this, [this] { BankCommands(*this).importQuestions(); });
    connect(item(test, QStringLiteral("ExportQuestions"), kExportQuestionsItem),
            &QAction::triggered, this, [this] { BankCommands(*this).exportQuestions(); });

    QMenu* question = menuBar()->addMenu(kQuestionMenu);
    const struct
    {
        const char* name;
        const QString& caption;
        QuestionsPage::Page page;
    } pages[] = {{"N19", kQuestionTextItem, QuestionsPage::kTextPage},
                 {"N22", kAnswersItem, QuestionsPage::kAnswersPage},
                 {"N24", kPictureItem, QuestionsPage::kPicturePage},
                 {"N25", kWindowItem, QuestionsPage::kWindowPage},
                 {"N16", kHelpItem, QuestionsPage::kHelpPage}};
    for (const auto& page : pages) {
        // The page is copied into the lambda, so each action keeps its own target after the loop
        // ends.
        const QuestionsPage::Page target = page.page;
        connect(item(question, QString::fromLatin1(page.name), page.caption), &QAction::triggered,
                this, [this, target] {
                    m_tabs->setCurrentWidget(m_questionsPage);
                    m_questionsPage->showPage(target);
                });
    }

    QMenu* help = menuBar()->addMenu(QStringLiteral("&?"));
    m_helpAction = item(help, QStringLiteral("N21"), kHelpMenuItem, QKeySequence(Qt::Key_F1));
    connect(m_helpAction, &QAction::triggered, this, &EditorMainWindow::showHelp);
    connect(item(help, QStringLiteral("N23"), kAboutMenuItem), &QAction::triggered, this,
            &EditorMainWindow::showAbout);
}

// ---- EditorHost ----

void EditorMainWindow::storeControls()
{
    // A cell being edited gives its text to the table first, and a number
    // being typed is taken as it stands.
    QWidget* focused = QApplication::focusWidget();
    // Walking up from the focused widget: a spin box found first has its typed text taken as its
    // value; an item view found above the focused widget means a cell editor holds the focus, and
    // moving the focus to the view closes that editor, which commits its text to the model.
    for (QWidget* parent = focused; parent; parent = parent->parentWidget()) {
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(parent)) {
            spin->interpretText();
            break;
        }
        // The view != focused check skips a view that itself has the focus, where no cell editor
        // is open.
        if (auto* view = qobject_cast<QAbstractItemView*>(parent); view && view != focused) {
            view->setFocus();
            break;
        }
    }
    EditorDocument& document = m_editor->document();
    // Every page writes its own part of the same document, in the same order as loadControls.
    for (const EditorPage* page : {static_cast<const EditorPage*>(m_designPage),
                                   static_cast<const EditorPage*>(m_accessPage),
                                   static_cast<const EditorPage*>(m_indicatorsPage),
                                   static_cast<const EditorPage*>(m_messagesPage),
                                   static_cast<const EditorPage*>(m_questionsPage),
                                   static_cast<const EditorPage*>(m_structurePage)})
        page->store(document);
}

void EditorMainWindow::regenerate()
{
    // Calls made while controls are filled, or while a generation or a warning box is in progress,
    // are dropped rather than nested.
    if (m_loading || m_regenerating)
        return;
    m_regenerating = true;
    storeControls();
    // The result is shown only when generate returns true; otherwise the previous display stays.
    if (m_editor->generate())
        showGeneration();
    m_regenerating = false;
}

void EditorMainWindow::loadControls()
{
    m_loading = true;
    // The pause object lives until the function returns, covering every page load.
    const RegenerationPause pause(*m_editor);
    const EditorDocument& document = m_editor->document();
    for (EditorPage* page :
         {static_cast<EditorPage*>(m_designPage), static_cast<EditorPage*>(m_accessPage),
          static_cast<EditorPage*>(m_indicatorsPage), static_cast<EditorPage*>(m_messagesPage),
          static_cast<EditorPage*>(m_questionsPage), static_cast<EditorPage*>(m_structurePage)})
        page->load(document);
    m_loading = false;
}

void EditorMainWindow::showGeneration()
{
    const GenerationResult& generation = m_editor->lastGeneration();
    showMemoText(m_editor->text());
    // Only when the generation wrapped long lines are the question and introduction texts written
    // back into their pages, so the fields match the wrapped document.
    if (generation.wrappedTexts) {
        m_questionsPage->showWrappedTexts(m_editor->document().variant);
        m_indicatorsPage->showWrappedTexts(m_editor->document().indicators);
    }
    m_questionsPage->showVariantList(generation.variantIds, generation.currentVariantIndex);
    m_status->showCounts(generation.counts);
    showWarnings(generation);
}

void EditorMainWindow::showStatusCounts()
{
    m_status->showAccessCounts(m_editor->lastGeneration().counts.access);
}

void EditorMainWindow::showWarnings(const GenerationResult& generation)
{
    // The previous flag is saved and restored because this runs both inside regenerate, where it
    // is already set, and from SaveTestFile, where it is not.
    const bool wasRegenerating = m_regenerating;
    m_regenerating = true; // no regeneration while a box is open
    // Up to three boxes appear, one for each non-empty kind: cut lines, unencodable text and a
    // picture error.
    if (!generation.cutLines.isEmpty()) {
        platformServices().showMessage(lineLimitWarningText(generation.cutLines),
                                       lineLimitWarningTitle(), MessageIcon::Warning);
    }
    if (!generation.unencodable.isEmpty()) {
        platformServices().showMessage(unencodableWarningText(generation.unencodable),
                                       unencodableWarningTitle(), MessageIcon::Warning);
    }
    if (!generation.pictureError.isEmpty()) {
        platformServices().showMessage(generation.pictureError, kPictureTitle,
                                       MessageIcon::Warning);
    }
    m_regenerating = wasRegenerating;
}

void EditorMainWindow::showMemoText(const QStringList& lines)
{
    // showLines reports whether the memo text changed; only then are changes marked.
    if (m_memo->showLines(lines))
        m_marks->markChanges();
}

bool EditorMainWindow::askToSaveChanges()
{
    // Regenerating first brings the core up to date with the controls, so the unsaved check sees
    // the latest edits.
    regenerate();
    if (!m_editor->hasUnsavedChanges())
        return true;
    const MessageAnswer answer =
        platformServices().showMessage(unsavedChangesText(), unsavedChangesTitle(),
                                       MessageIcon::Question, MessageButtons::YesNoCancel);
    // Yes saves, asking for a name when needed, and leaves only if saving worked; No leaves
    // without saving; Cancel or closing the box stays.
    switch (answer) {
    case MessageAnswer::Yes:
        return writeTest(false);
    case MessageAnswer::No:
        return true;
    default:
        return false;
    }
}

// ---- Login gate ----

void EditorMainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Admission is retried each time the window becomes active until the gate opens the commands.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_gate.commandsLive())
        admitUser();
}

void EditorMainWindow::admitUser()
{
    // The hiding, showing and activating below cause further activation changes; m_activating
    // makes those re-entrant calls return at once.
    if (m_activating)
        return;
    m_activating = true;
    const LoginSession& session = loginSession();
    const LoginGate::Admission admission = m_gate.admit(session);
    if (admission == LoginGate::Admission::Refused) {
        hide(); // off the screen, a window manager would still offer it
        if (m_login)
            m_login->showForLogin();
        m_activating = false;
        return;
    }
    if (admission == LoginGate::Admission::NewLogin) {
        m_status->questionsLabel()->setToolTip(plainToolTip(session.userHint()));
        // The editor was made before anybody logged in; it checks access for this user.
        const EditorUser user = EditorUser::fromLoginSession();
        // Controls are reloaded only for a different user, so logging in again as the same user
        // keeps unsaved edits.
        if (!sameUser(user, m_editor->environment().user)) {
            m_editor->setUser(user);
            loadControls();
            showGeneration();
            m_marks->setUnsaved(Mark::Off);
            m_marks->setUnpreviewed(Mark::Off);
        }
        if (m_login)
            m_login->hide();
        // The window takes the primary screen's available area before maximising; without a
        // primary screen only showMaximized applies.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            setGeometry(screen->availableGeometry());
        showMaximized();
        raise();
        activateWindow();
        // Key files that could not be read are named once.
        const QString skipped = unreadableKeyFilesMessage(m_editor->unreadableKeyFiles());
        // m_toldUnreadable keeps this warning to once per run, however many logins follow.
        if (!skipped.isEmpty() && !m_toldUnreadable) {
            m_toldUnreadable = true;
            platformServices().showMessage(skipped, kEditorTitle, MessageIcon::Warning);
        }
    }
    m_activating = false;
}

// ---- File commands ----

void EditorMainWindow::openTest()
{
    if (!askToSaveChanges())
        return;
    FileDialogRequest request;
    request.caption = kOpenTestCaption;
    request.folder = m_editor->document().currentTestsFolder;
    request.filter = kTestFilter;
    request.fileName = fileNameOf(m_lastOpenedName);
    const auto path = platformServices().chooseOpenFile(request);
    // A cancelled dialog or a path that is not an existing file ends the command silently.
    if (!path || !QFileInfo(*path).isFile())
        return;
    m_lastOpenedName = *path;
    storeControls();
    const OpenOutcome outcome = m_editor->openTestFile(*path);
    // On failure the error is shown and the controls, title and file name stay as they were.
    if (!outcome.opened()) {
        platformServices().showMessage(outcome.fullMessage(), outcome.title, MessageIcon::Error);
        return;
    }
    loadControls();
    showGeneration();
    setWindowTitle(windowCaptionFor(*path));
    m_fileName = *path;
    // Only the unsaved mark is cleared here; the unpreviewed mark keeps its state, whereas newTest
    // clears both.
    m_marks->setUnsaved(Mark::Off);
    showFirstPages();
    if (!outcome.lostMessageRows.isEmpty()) {
        platformServices().showMessage(lostMessagesText(outcome.lostMessageRows), kMessagesTitle,
                                       MessageIcon::Warning);
    }
}

void EditorMainWindow::newTest()
{
    if (!askToSaveChanges())
        return;
    m_editor->newTest();
    loadControls();
    showGeneration();
    setWindowTitle(kEditorTitle);
    m_fileName.clear();
    m_marks->setUnsaved(Mark::Off);
    m_marks->setUnpreviewed(Mark::Off);
    showFirstPages();
}

void EditorMainWindow::saveTest()
{
    writeTest(false);
}

void EditorMainWindow::saveTestAs()
{
    writeTest(true);
}

bool EditorMainWindow::writeTest(bool askForName)
{
    // A plain save goes straight to the current file when savesWithoutDialog allows it; otherwise,
    // and always for Save As, the dialog opens in the current tests folder with the current file
    // name.
    if (!askForName && savesWithoutDialog(m_fileName))
        return SaveTestFile(m_fileName);
    FileDialogRequest request;
    request.caption = kSaveTestCaption;
    request.folder = m_editor->document().currentTestsFolder;
    request.filter = kTestFilter;
    request.fileName = fileNameOf(m_fileName);
    if (const auto name = platformServices().chooseSaveFile(request))
        return SaveTestFile(*name);
    return false;
}

bool EditorMainWindow::SaveTestFile(const QString& fileName)
{
    storeControls();
    // When saving would lock the author out, only an explicit Yes goes on; the default answer is
    // No.
    if (m_editor->savingLocksAuthorOut() &&
        platformServices().showMessage(kLockOutQuestion, kLockOutTitle, MessageIcon::Question,
                                       MessageButtons::YesNoDefaultNo) != MessageAnswer::Yes)
        return false;
    // askAboutClash is passed for the core to call during the save; the result is an error, a
    // cancelled save or a written file.
    const Result<SavedTest> saved = m_editor->saveTestFile(fileName, askAboutClash);
    const bool written = saved && !saved->cancelled;
    if (written)
        loadControls(); // the pictures now lie beside the saved file
    // Memo, variant list and counts are refreshed from the core's latest generation before the
    // outcome is checked, so they are current even when saving failed or was cancelled.
    const GenerationResult& generation = m_editor->lastGeneration();
    showMemoText(m_editor->text());
    m_questionsPage->showVariantList(generation.variantIds, generation.currentVariantIndex);
    m_status->showCounts(generation.counts);
    if (!saved) {
        platformServices().showError(kNotSavedText + saved.reason());
        return false;
    }
    if (saved->cancelled)
        return false;
    // Only cut lines and the picture error are repeated after a save; unencodable text is not
    // reported again here.
    GenerationResult warnings;
    warnings.cutLines = generation.cutLines;
    warnings.pictureError = generation.pictureError;
    showWarnings(warnings);
    if (!saved->warning.isEmpty()) {
        platformServices().showMessage(saved->warning, kPicturesTitle, MessageIcon::Warning);
    }
    setWindowTitle(windowCaptionFor(fileName));
    // The title uses the name asked for, while m_fileName takes the path the core reports it
    // wrote.
    m_fileName = saved->path;
    m_marks->setUnsaved(Mark::Off);
    return true;
}

// ---- Leaving ----

void EditorMainWindow::exitProgram()
{
    close();
}

void EditorMainWindow::closeEvent(QCloseEvent* event)
{
    // Once the user has agreed to leave, later close events pass without asking again.
    if (m_closeConfirmed) {
        event->accept();
        return;
    }
    regenerate();
    // With unsaved changes the question about them is the only one.
    bool leave = false;
    if (m_editor->hasUnsavedChanges()) {
        // The window is disabled while the question is open, so its controls take no input
        // meanwhile.
        setEnabled(false);
        leave = askToSaveChanges();
        setEnabled(true);
    } else {
        // Without unsaved changes the user is still asked to confirm leaving.
        leave = askToLeave(*this, kExitQuestion);
    }
    m_closeConfirmed = leave;
    closeOrStay(*event, leave, m_end);
}

// ---- View ----

void EditorMainWindow::switchTextEditorMode()
{
    // Hand edits in the memo are possible only while text mode is checked.
    m_memo->setEnabled(m_textMode->isChecked());
}

void EditorMainWindow::switchToolbar()
{
    m_toolbar->setVisible(m_toolbarAction->isChecked());
}

void EditorMainWindow::switchStatusBar()
{
    m_status->setVisible(m_statusAction->isChecked());
}

void EditorMainWindow::showHelp()
{
    platformServices().showMessage(kNoHelpText, kEditorTitle, MessageIcon::Information);
}

void EditorMainWindow::showAbout()
{
    // With no about box attached the command does nothing.
    if (m_about)
        m_about->showCentred();
}

void EditorMainWindow::showPreview()
{
    // Controls are stored without regenerating; the preview is built straight from the document
    // and the status panel's maximum score text.
    storeControls();
    if (m_preview)
        m_preview->showPreview(
            buildPreviewContent(m_editor->document(), m_status->maximumScoreText()));
    m_marks->setUnpreviewed(Mark::Off);
}

void EditorMainWindow::showAccessOverview()
{
    if (m_overview)
        m_overview->showOverview(buildAccessOverview(m_editor->document().access));
}

void EditorMainWindow::showTab(QWidget* page, QWidget* focus)
{
    m_tabs->setCurrentWidget(page);
    if (focus)
        focus->setFocus();
}

void EditorMainWindow::showFirstPages()
{
    m_tabs->setCurrentIndex(0);
    // findChild searches all descendants by object name; a name with no match is skipped.
    for (const char* name : {"TabbedNotebook2", "TabbedNotebook3"}) {
        if (auto* tabs = findChild<QTabWidget*>(QString::fromLatin1(name)))
            tabs->setCurrentIndex(0);
    }
}

} // namespace examora::editor
