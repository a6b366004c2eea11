#include "main_window.h"

#include "about_box.h"
#include "access_overview.h"
#include "access_page.h"
#include "bank_commands.h"
#include "editor_widgets.h"
#include "general_design_page.h"
#include "indicators_page.h"
#include "messages_page.h"
#include "preview_window.h"
#include "questions_page.h"
#include "status_panel.h"
#include "structure_page.h"
#include "toolbar.h"
#include "ui_helpers.h"

#include "editor/core/editor_texts.h"
#include "editor/core/line_change.h"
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
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

namespace examora::editor {

namespace {

constexpr int kBlinkInterval = 500;
const QString kHelpFileName = QStringLiteral("EXAMORA.HLP");

QColor markColor(Mark mark)
{
    switch (mark) {
    case Mark::Red:
        return Qt::red;
    case Mark::Black:
        return Qt::black;
    case Mark::Off:
        break;
    }
    return Qt::white;
}

Mark blinked(Mark mark)
{
    switch (mark) {
    case Mark::Red:
        return Mark::Black;
    case Mark::Black:
        return Mark::Red;
    case Mark::Off:
        break;
    }
    return Mark::Off;
}

bool sameUser(const EditorUser& a, const EditorUser& b)
{
    return a.role == b.role && a.keyFileName == b.keyFileName && a.group == b.group;
}

QStringList memoLines(const QPlainTextEdit* memo)
{
    const QString text = memo->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

} // namespace

EditorMainWindow::EditorMainWindow(QWidget* parent)
    : QMainWindow(parent), m_watcher(new LeaveWatcher(this)), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(kEditorTitle);
    FormCreate();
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

void EditorMainWindow::FormCreate()
{
    // The folders of the installation; an unreadable path file is reported
    // by the login dialog, which resolves them again.
    m_runFolder = currentRunFolder();
    setInstallationFolders(ResolveDataFolders(m_runFolder).folders);
    m_editor = std::make_unique<TestEditor>(environmentFor(EditorUser::fromLoginSession()));

    setCentralWidget(buildCentralArea());
    buildMenu();
    m_helpAction->setEnabled(!findFileIgnoringCase(m_runFolder, kHelpFileName).isEmpty());
    resize(1280, 720);
    setMinimumSize(900, 560);

    loadControls();
    showGeneration();
    showFirstPages();

    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(kBlinkInterval);
    connect(m_timer, &QTimer::timeout, this, &EditorMainWindow::Timer1Timer);
    m_timer->start();
    setUnsaved(Mark::Off);
    setUnpreviewed(Mark::Off);
}

QWidget* EditorMainWindow::buildCentralArea()
{
    auto* central = new QWidget(this);
    m_toolbar = new Toolbar(central);
    m_status = new StatusPanel(central);
    m_tabs = new QTabWidget(central);
    m_tabs->setObjectName(QStringLiteral("TabbedNotebook1"));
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

    m_memo = new QPlainTextEdit(central);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setToolTip(kTextEditorHint);
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_memo->setEnabled(false);
    connect(m_memo, &QPlainTextEdit::textChanged, this, [this] {
        if (m_settingMemo)
            return;
        // Hand edits in the text editor mode replace the core's text.
        m_shownLines = memoLines(m_memo);
        m_editor->setText(m_shownLines);
        Memo1Change();
    });

    auto* splitter = new QSplitter(Qt::Vertical, central);
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_memo);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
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

    connect(m_toolbar, &Toolbar::previewClicked, this, &EditorMainWindow::N30Click);
    connect(m_toolbar, &Toolbar::saveClicked, this, [this] { N8Click(false); });
    connect(m_toolbar, &Toolbar::aboutClicked, this, &EditorMainWindow::N23Click);
    connect(m_toolbar, &Toolbar::exitClicked, this, &EditorMainWindow::N10Click);
    connect(m_status, &StatusPanel::accessClicked, this, &EditorMainWindow::Panel8Click);
    connect(m_accessPage, &AccessPage::overviewRequested, this, &EditorMainWindow::Panel8Click);
    return central;
}

void EditorMainWindow::buildMenu()
{
    auto item = [this](QMenu* menu, const QString& name, const QString& caption,
                       const QKeySequence& shortcut = {}) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(shortcut);
        return action;
    };
    QMenu* file = menuBar()->addMenu(kFileMenu);
    connect(item(file, QStringLiteral("N5"), kNewItem), &QAction::triggered, this,
            &EditorMainWindow::N5Click);
    connect(item(file, QStringLiteral("N7"), kOpenItem, QKeySequence(Qt::CTRL | Qt::Key_O)),
            &QAction::triggered, this, &EditorMainWindow::N7Click);
    connect(item(file, QStringLiteral("N8"), kSaveItem, QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, [this] { N8Click(false); });
    connect(item(file, QStringLiteral("N17"), kSaveAsItem), &QAction::triggered, this,
            [this] { N8Click(true); });
    file->addSeparator();
    connect(item(file, QStringLiteral("N10"), kExitItem, QKeySequence(Qt::ALT | Qt::Key_F4)),
            &QAction::triggered, this, &EditorMainWindow::N10Click);

    QMenu* view = menuBar()->addMenu(kViewMenu);
    m_toolbarAction = item(view, QStringLiteral("N27"), kToolbarItem);
    m_statusAction = item(view, QStringLiteral("N28"), kStatusBarItem);
    for (QAction* action : {m_toolbarAction, m_statusAction}) {
        action->setCheckable(true);
        action->setChecked(true);
    }
    connect(m_toolbarAction, &QAction::triggered, this, &EditorMainWindow::N27Click);
    connect(m_statusAction, &QAction::triggered, this, &EditorMainWindow::N28Click);
    m_textMode = item(view, QStringLiteral("N18"), kTextModeItem);
    m_textMode->setCheckable(true);
    connect(m_textMode, &QAction::triggered, this, &EditorMainWindow::N18Click);
    connect(item(view, QStringLiteral("N30"), kPreviewItem, QKeySequence(Qt::Key_F3)),
            &QAction::triggered, this, &EditorMainWindow::N30Click);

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
        const QuestionsPage::Page target = page.page;
        connect(item(question, QString::fromLatin1(page.name), page.caption), &QAction::triggered,
                this, [this, target] {
                    m_tabs->setCurrentWidget(m_questionsPage);
                    m_questionsPage->showPage(target);
                });
    }

    QMenu* help = menuBar()->addMenu(QStringLiteral("&?"));
    m_helpAction = item(help, QStringLiteral("N21"), kHelpMenuItem, QKeySequence(Qt::Key_F1));
    connect(m_helpAction, &QAction::triggered, this, &EditorMainWindow::N21Click);
    connect(item(help, QStringLiteral("N23"), kAboutMenuItem), &QAction::triggered, this,
            &EditorMainWindow::N23Click);
}

// ---- EditorHost ----

void EditorMainWindow::storeControls()
{
    // A cell being edited gives its text to the table first, and a number
    // being typed is taken as it stands.
    QWidget* focused = QApplication::focusWidget();
    for (QWidget* parent = focused; parent; parent = parent->parentWidget()) {
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(parent)) {
            spin->interpretText();
            break;
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(parent); view && view != focused) {
            view->setFocus();
            break;
        }
    }
    EditorDocument& document = m_editor->document();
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
    if (m_loading || m_regenerating)
        return;
    m_regenerating = true;
    storeControls();
    if (m_editor->generate())
        showGeneration();
    m_regenerating = false;
}

void EditorMainWindow::loadControls()
{
    m_loading = true;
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
    const bool wasRegenerating = m_regenerating;
    m_regenerating = true; // no regeneration while a box is open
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
    const LineChange change = changedLines(m_shownLines, lines);
    if (change.isEmpty() && !(lines.isEmpty() && !m_memo->document()->isEmpty()))
        return;
    m_settingMemo = true;
    if (m_shownLines.isEmpty() || lines.isEmpty()) {
        m_memo->setPlainText(lines.join(u'\n'));
    } else {
        // Only the changed lines are replaced: the view keeps its place, the
        // cursor its line and the text editor its undo history.
        const int vertical = m_memo->verticalScrollBar()->value();
        const int horizontal = m_memo->horizontalScrollBar()->value();
        QTextDocument* document = m_memo->document();
        const int end = change.first + change.removed;
        QTextCursor cursor(document);
        QString inserted = change.inserted.join(u'\n');
        int from = 0;
        int to = 0;
        if (end < m_shownLines.size()) {
            from = document->findBlockByNumber(change.first).position();
            to = document->findBlockByNumber(end).position();
            if (!change.inserted.isEmpty())
                inserted += u'\n';
        } else {
            // The run reaches the last line: the line break before it goes or comes.
            const QTextBlock before = document->findBlockByNumber(change.first - 1);
            from = change.first == 0 ? 0 : before.position() + before.length() - 1;
            to = document->characterCount() - 1;
            if (change.first > 0 && !change.inserted.isEmpty())
                inserted.prepend(u'\n');
        }
        cursor.beginEditBlock();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        cursor.insertText(inserted);
        cursor.endEditBlock();
        m_memo->verticalScrollBar()->setValue(vertical);
        m_memo->horizontalScrollBar()->setValue(horizontal);
    }
    m_shownLines = lines;
    m_settingMemo = false;
    Memo1Change();
}

bool EditorMainWindow::askToSaveChanges()
{
    regenerate();
    if (!m_editor->hasUnsavedChanges())
        return true;
    const MessageAnswer answer =
        platformServices().showMessage(unsavedChangesText(), unsavedChangesTitle(),
                                       MessageIcon::Question, MessageButtons::YesNoCancel);
    switch (answer) {
    case MessageAnswer::Yes:
        return saveTest(false);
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
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_gate.commandsLive())
        FormActivate();
}

void EditorMainWindow::FormActivate()
{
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
        if (!sameUser(user, m_editor->environment().user)) {
            m_editor->setUser(user);
            loadControls();
            showGeneration();
            setUnsaved(Mark::Off);
            setUnpreviewed(Mark::Off);
        }
        if (m_login)
            m_login->hide();
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            setGeometry(screen->availableGeometry());
        showMaximized();
        raise();
        activateWindow();
        // Key files that could not be read are named once.
        const QString skipped = unreadableKeyFilesMessage(m_editor->unreadableKeyFiles());
        if (!skipped.isEmpty() && !m_toldUnreadable) {
            m_toldUnreadable = true;
            platformServices().showMessage(skipped, kEditorTitle, MessageIcon::Warning);
        }
    }
    m_activating = false;
}

// ---- File commands ----

void EditorMainWindow::N7Click()
{
    if (!askToSaveChanges())
        return;
    FileDialogRequest request;
    request.caption = kOpenTestCaption;
    request.folder = m_editor->document().currentTestsFolder;
    request.filter = kTestFilter;
    request.fileName = fileNameOf(m_lastOpenedName);
    const auto path = platformServices().chooseOpenFile(request);
    if (!path || !QFileInfo(*path).isFile())
        return;
    m_lastOpenedName = *path;
    storeControls();
    const OpenOutcome outcome = m_editor->openTestFile(*path);
    if (!outcome.opened()) {
        platformServices().showMessage(outcome.fullMessage(), outcome.title, MessageIcon::Error);
        return;
    }
    loadControls();
    showGeneration();
    setWindowTitle(windowCaptionFor(*path));
    m_fileName = *path;
    setUnsaved(Mark::Off);
    showFirstPages();
    if (!outcome.lostMessageRows.isEmpty()) {
        QStringList lost;
        for (const ScoreMessageRow& row : outcome.lostMessageRows)
            lost.append(row.text + QStringLiteral(" (") + row.lower + QStringLiteral(" - ") +
                        row.upper + u')');
        platformServices().showMessage(kLostMessagesText.arg(ScoreMessages::kRows) +
                                           lost.join(u'\n'),
                                       kMessagesTitle, MessageIcon::Warning);
    }
}

void EditorMainWindow::N5Click()
{
    if (!askToSaveChanges())
        return;
    m_editor->newTest();
    loadControls();
    showGeneration();
    setWindowTitle(kEditorTitle);
    m_fileName.clear();
    setUnsaved(Mark::Off);
    setUnpreviewed(Mark::Off);
    showFirstPages();
}

void EditorMainWindow::N8Click(bool saveAs)
{
    saveTest(saveAs);
}

bool EditorMainWindow::saveTest(bool saveAs)
{
    if (!saveAs && !m_fileName.isEmpty() && QFileInfo(m_fileName).isFile())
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
    if (m_editor->savingLocksAuthorOut() &&
        platformServices().showMessage(kLockOutQuestion, kLockOutTitle, MessageIcon::Question,
                                       MessageButtons::YesNoDefaultNo) != MessageAnswer::Yes)
        return false;
    const SaveOutcome outcome = m_editor->saveTestFile(fileName, askAboutClash);
    if (outcome.ok)
        loadControls(); // the pictures now lie beside the saved file
    const GenerationResult& generation = m_editor->lastGeneration();
    showMemoText(m_editor->text());
    m_questionsPage->showVariantList(generation.variantIds, generation.currentVariantIndex);
    m_status->showCounts(generation.counts);
    if (outcome.cancelled)
        return false;
    if (!outcome.ok) {
        platformServices().showError(kNotSavedText + outcome.error);
        return false;
    }
    GenerationResult warnings;
    warnings.cutLines = generation.cutLines;
    warnings.pictureError = generation.pictureError;
    showWarnings(warnings);
    if (!outcome.warning.isEmpty()) {
        platformServices().showMessage(outcome.warning, kPicturesTitle, MessageIcon::Warning);
    }
    setWindowTitle(windowCaptionFor(fileName));
    m_fileName = outcome.path;
    setUnsaved(Mark::Off);
    return true;
}

// ---- Leaving ----

void EditorMainWindow::N10Click()
{
    close();
}

void EditorMainWindow::closeEvent(QCloseEvent* event)
{
    if (m_closeConfirmed) {
        event->accept();
        return;
    }
    regenerate();
    // With unsaved changes the question about them is the only one.
    bool leave = false;
    if (m_editor->hasUnsavedChanges()) {
        setEnabled(false);
        leave = askToSaveChanges();
        setEnabled(true);
    } else {
        leave = askToLeave(*this, kExitQuestion);
    }
    m_closeConfirmed = leave;
    closeOrStay(*event, leave, m_end);
}

// ---- View ----

void EditorMainWindow::N18Click()
{
    m_memo->setEnabled(m_textMode->isChecked());
}

void EditorMainWindow::N27Click()
{
    m_toolbar->setVisible(m_toolbarAction->isChecked());
}

void EditorMainWindow::N28Click()
{
    m_status->setVisible(m_statusAction->isChecked());
}

void EditorMainWindow::N21Click()
{
    platformServices().showMessage(kNoHelpText, kEditorTitle, MessageIcon::Information);
}

void EditorMainWindow::N23Click()
{
    if (m_about)
        m_about->showCentred();
}

void EditorMainWindow::N30Click()
{
    storeControls();
    if (m_preview)
        m_preview->showPreview(
            buildPreviewContent(m_editor->document(), m_status->maximumScoreText()));
    setUnpreviewed(Mark::Off);
}

void EditorMainWindow::Panel8Click()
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
    for (const char* name : {"TabbedNotebook2", "TabbedNotebook3"}) {
        if (auto* tabs = findChild<QTabWidget*>(QString::fromLatin1(name)))
            tabs->setCurrentIndex(0);
    }
}

// ---- Marks ----

void EditorMainWindow::Memo1Change()
{
    if (m_unsaved == Mark::Off)
        setUnsaved(Mark::Red);
    if (m_unpreviewed == Mark::Off)
        setUnpreviewed(Mark::Red);
}

void EditorMainWindow::Timer1Timer()
{
    setUnsaved(blinked(m_unsaved));
    setUnpreviewed(blinked(m_unpreviewed));
}

void EditorMainWindow::setUnsaved(Mark mark)
{
    m_unsaved = mark;
    m_toolbar->saveButton()->setOutline(markColor(mark));
}

void EditorMainWindow::setUnpreviewed(Mark mark)
{
    m_unpreviewed = mark;
    m_toolbar->previewButton()->setOutline(markColor(mark));
}

} // namespace examora::editor
