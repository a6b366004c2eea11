/*
 * Runs the administration window after a login: startSession() keeps the session, fills the group
 * tabs and the grid, and either opens the window or leaves only the record dialog for the user's
 * own record. The tab bar, the grid signals and every command go through one listing step,
 * listAndHighlight(), which rebuilds the rows and restores the highlight by key file path.
 * `m_filling` is raised around each rebuild so that the signals it fires do not re-enter
 * takeHighlightedRow() or start another listing. Each command first asks the login gate whether
 * commands are live. Then it acts on highlightedRecord(), which also covers the fresh record
 * prepared for the empty last row. setRecordDialog() must be called before startSession(), since
 * the session start and every record edit use the dialog.
 */
#include "accounts_window.h"

#include "admin/core/account_import.h"
#include "admin/core/account_listing.h"
#include "admin/core/account_selection.h"
#include "admin/core/admin_login.h"
#include "admin/core/admin_texts.h"
#include "admin/core/extra_time.h"
#include "admin/core/group_tabs.h"
#include "admin/core/key_floppy.h"
#include "admin/core/new_account.h"
#include "admin/core/user_list_export.h"
#include "admin/ui/about_box.h"
#include "admin/ui/account_grid.h"
#include "admin/ui/extra_time_dialog.h"
#include "admin/ui/record_dialog.h"
#include "common/core/diagnostics.h"
#include "common/ui/options_dialog.h"
#include "common/ui/platform_services.h"
#include "common/ui/program_end.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>

namespace examora::admin {

// `m_random` starts as the process-wide generator; setRandomGenerator() may replace it before any
// record is made.
AccountsWindow::AccountsWindow(ProgramEnd& programEnd, QWidget* parent)
    : QMainWindow(parent), m_programEnd(programEnd),
      m_autoPasswordPosition(kDefaultAutoPasswordDigits), m_grid(new AccountGrid(this)),
      m_tabs(new QTabBar(this)), m_status(new QLabel(this)), m_extraTime(new ExtraTimeDialog(this)),
      m_random(QRandomGenerator::global())
{
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(kAdminTitle);
    resize(800, 560);

    m_tabs->setObjectName(QStringLiteral("TabSet1"));
    m_tabs->setShape(QTabBar::RoundedSouth);
    m_tabs->setExpanding(false);
    m_tabs->setDrawBase(false);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(0);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_tabs);
    layout->addSpacing(6);
    // buildButtons() and buildMenu() create the deny and delete buttons and actions. Both must
    // exist before setDenyEnabled() or setDeleteEnabled() runs.
    layout->addWidget(buildButtons());
    setCentralWidget(central);

    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(true);
    QFont statusFont(QStringLiteral("Arial"));
    statusFont.setBold(true);
    m_status->setFont(statusFont);
    m_status->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(m_status, 1);
    buildMenu();

    // The signals are connected only after the widgets are built, so the grid's own first empty
    // row triggers nothing. cellClicked is connected as well, so a click on the row that is
    // already current still re-takes it.
    connect(m_grid, &QTableWidget::currentCellChanged, this, &AccountsWindow::takeHighlightedRow);
    connect(m_grid, &QTableWidget::cellClicked, this, &AccountsWindow::takeHighlightedRow);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, &AccountsWindow::editHighlightedRecord);
    connect(m_tabs, &QTabBar::currentChanged, this, &AccountsWindow::listGroupOfTab);
}

void AccountsWindow::buildMenu()
{
    QMenu* user = menuBar()->addMenu(kUserMenu);
    QAction* add = user->addAction(kNewRecordCommand, this, &AccountsWindow::newRecord);
    add->setShortcut(Qt::Key_Insert);
    // The deny and delete actions are kept, so the commands can be disabled together with their
    // buttons.
    m_denyAction = user->addAction(kDenyCommand, this, &AccountsWindow::denyAccess);
    m_deleteAction = user->addAction(kDeleteMenuItem, this, &AccountsWindow::deleteRecord);
    m_deleteAction->setShortcut(Qt::Key_Delete);
    QAction* floppy = user->addAction(kFloppyCommand, this, &AccountsWindow::writeKeyDisk);
    floppy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction* extraTime = user->addAction(kExtraTimeMenuItem, this, &AccountsWindow::showExtraTime);
    extraTime->setObjectName(QStringLiteral("ExtraTime"));
    user->addSeparator();
    // The extra time and import entries have no shortcut and are not added to the window's own
    // actions.
    user->addAction(kImportMenuItem, this, &AccountsWindow::importAccounts)
        ->setObjectName(QStringLiteral("ImportAccounts"));

    QAction* print = menuBar()->addAction(kPrintCommand, this, &AccountsWindow::exportUserList);
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    QAction* options = menuBar()->addAction(kOptionsMenuItem, this, &AccountsWindow::showOptions);
    options->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));

    QMenu* help = menuBar()->addMenu(QStringLiteral("&?"));
    help->addAction(kHelpMenuItem, this, &AccountsWindow::showHelp)->setShortcut(Qt::Key_F1);
    help->addAction(kAboutMenuItem, this, &AccountsWindow::showAbout);

    QAction* exit = menuBar()->addAction(kExitMenuItem, this, &QWidget::close);
    exit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));

    // Menu shortcuts work while the menu bar is closed.
    for (QAction* action : {add, m_denyAction, m_deleteAction, floppy, print, options, exit})
        addAction(action);
    for (QAction* action : help->actions())
        addAction(action);
}

QWidget* AccountsWindow::buildButtons()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto button = [this, row, layout](const QString& name, const QString& text,
                                            void (AccountsWindow::*slot)()) {
        auto* push = new QPushButton(text, row);
        push->setObjectName(name);
        // Without auto-default, the Enter key does not press the last focused button.
        push->setAutoDefault(false);
        connect(push, &QPushButton::clicked, this, slot);
        layout->addWidget(push);
        return push;
    };
    button(QStringLiteral("Button1"), kNewRecordCommand, &AccountsWindow::newRecord);
    m_denyButton = button(QStringLiteral("Button3"), kDenyCommand, &AccountsWindow::denyAccess);
    m_deleteButton =
        button(QStringLiteral("Button4"), kDeleteButtonCaption, &AccountsWindow::deleteRecord);
    button(QStringLiteral("Button6"), kPrintCommand, &AccountsWindow::exportUserList);
    button(QStringLiteral("Button2"), kFloppyCommand, &AccountsWindow::writeKeyDisk);
    layout->addStretch(1);
    layout->addWidget(buildAutoPasswordField());
    return row;
}

QWidget* AccountsWindow::buildAutoPasswordField()
{
    auto* field = new QWidget(this);
    auto* layout = new QHBoxLayout(field);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* label = new QLabel(kAutoPasswordCaption, field);
    label->setObjectName(QStringLiteral("Label1"));
    m_autoPassword = new QLineEdit(QString::number(kDefaultAutoPasswordDigits), field);
    m_autoPassword->setObjectName(QStringLiteral("Edit1"));
    m_autoPassword->setFixedWidth(36);
    auto* upDown = new QWidget(field);
    upDown->setObjectName(QStringLiteral("UpDown1"));
    auto* arrows = new QVBoxLayout(upDown);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    // Both arrows step the same position by +1 or -1. Auto-repeat keeps stepping while one is held
    // down.
    for (const auto& [arrow, step] : {std::pair{Qt::UpArrow, 1}, std::pair{Qt::DownArrow, -1}}) {
        auto* key = new QToolButton(upDown);
        key->setObjectName(step > 0 ? QStringLiteral("UpDown1Up") : QStringLiteral("UpDown1Down"));
        key->setArrowType(arrow);
        key->setFixedSize(16, 11);
        key->setAutoRepeat(true);
        connect(key, &QToolButton::clicked, this, [this, step] { stepAutoPassword(step); });
        arrows->addWidget(key);
    }
    for (QWidget* part :
         {static_cast<QWidget*>(label), static_cast<QWidget*>(m_autoPassword), upDown})
        part->setToolTip(kAutoPasswordHint);
    layout->addWidget(label);
    layout->addWidget(m_autoPassword);
    layout->addWidget(upDown);
    return field;
}

void AccountsWindow::stepAutoPassword(int step)
{
    // A parsable typed value becomes the base, so stepping continues from what was typed.
    // Otherwise the last good position is used. With "7" typed and the up arrow, the field shows
    // 8, unless 8 is above kMaxAutoPasswordDigits.
    if (const Result<int> typed = parseAutoPasswordDigits(m_autoPassword->text()))
        m_autoPasswordPosition = *typed;
    m_autoPasswordPosition =
        qBound(kMinAutoPasswordDigits, m_autoPasswordPosition + step, kMaxAutoPasswordDigits);
    m_autoPassword->setText(QString::number(m_autoPasswordPosition));
}

std::optional<int> AccountsWindow::autoPasswordDigits()
{
    const Result<int> digits = parseAutoPasswordDigits(m_autoPassword->text());
    if (!digits) {
        platformServices().showMessage(digits.reason(), kAdminTitle, MessageIcon::Warning);
        return std::nullopt;
    }
    return *digits;
}

void AccountsWindow::setRecordDialog(RecordDialog* dialog)
{
    m_dialog = dialog;
    // The dialog's save path comes back here. Its result is whether saveRecord() accepted the
    // record.
    m_dialog->setSaver([this](const AccountRow& record) { return saveRecord(record); });
}

void AccountsWindow::startSession(const AdminSession& session, const AccountRow& ownRecord)
{
    m_session = session;
    // Whether the dialog's role list is enabled follows the session role alone.
    const bool mayAssign = mayAssignRoles(session.role);
    m_dialog->setRoleListEnabled(mayAssign);
    m_dialog->setRecord(ownRecord, kEditCaption, false);
    m_status->setText(statusBarText(session.userName, session.role, session.group));
    setWindowTitle(accountsWindowCaption(session.role));

    // The same group list feeds the dialog's group choice and the tabs. refillTabs() then lists
    // tab 0 and highlights the user's own key file.
    const GroupList groups = collectGroupList(m_session);
    m_groups = groups.groups;
    m_dialog->setGroupList(m_groups);
    refillTabs(ownRecord.path);

    if (m_gate.admit(session.role, session.loginNumber) == LoginGate::Admission::Refused) {
        // A student may only edit his own record; closing the dialog ends the program.
        m_dialog->show();
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    // The warnings come only after the window is up, and only for sessions the gate admits.
    showMaximized();
    activateWindow();
    // Named once per run: the listings after this leave such files out silently.
    const QString skipped = skippedKeyFilesWarning(groups.skipped);
    if (!skipped.isEmpty())
        platformServices().showMessage(skipped, kAdminTitle, MessageIcon::Warning);
    // So is a damaged extra time file: the grid then shows no marks.
    const QString damaged = readAccommodations(m_session.personsFolder).problem;
    if (!damaged.isEmpty())
        platformServices().showMessage(damaged, kAdminTitle, MessageIcon::Warning);
}

QString AccountsWindow::statusText() const
{
    return m_status->text();
}

void AccountsWindow::refillTabs(const QString& highlightPath)
{
    // Removing, adding and selecting tabs all emit currentChanged. `m_filling` turns those into
    // no-ops, so exactly one listing runs at the end.
    m_filling = true;
    while (m_tabs->count() > 0)
        m_tabs->removeTab(0);
    for (const QString& caption : groupTabCaptions(m_groups))
        m_tabs->addTab(caption);
    m_tabs->setCurrentIndex(0);
    m_filling = false;
    listAndHighlight(highlightPath);
}

std::optional<QString> AccountsWindow::groupFilter() const
{
    return groupOfTab(m_groups, m_tabs->currentIndex());
}

void AccountsWindow::listGroupOfTab()
{
    // Tab changes made by refillTabs() are ignored here; only a tab the user picks lists again.
    if (!m_filling)
        ListAccounts();
}

void AccountsWindow::ListAccounts()
{
    // Re-listing keeps the highlight on the same key file path when the row is still listed.
    const std::optional<AccountRow> highlighted = highlightedRecord();
    listAndHighlight(highlighted ? highlighted->path : QString());
}

void AccountsWindow::listAndHighlight(const QString& path)
{
    const AccountListing listing = admin::ListAccounts(m_session, groupFilter());
    // Setting the rows and the current cell emits grid signals. The flag keeps
    // takeHighlightedRow() from preparing a fresh record or enabling commands in the middle of the
    // rebuild.
    m_filling = true;
    m_grid->setAccounts(listing.rows);
    // A damaged file shows no marks here; it is named after the login and by the dialog.
    m_grid->setExtraTimeMarks(
        extraTimeMarks(readAccommodations(m_session.personsFolder).accommodations, listing.rows));
    const int row = rowToHighlight(listing.rows, path);
    if (row >= 0) {
        m_grid->setCurrentCell(row, AccountGrid::NameColumn);
    } else {
        m_grid->setCurrentCell(-1, -1);
        m_grid->clearSelection();
    }
    // The rows were rebuilt, so a fresh record prepared for the old empty row no longer applies.
    m_fresh.reset();
    m_filling = false;
}

std::optional<AccountRow> AccountsWindow::highlightedRecord() const
{
    // The grid's data rows exclude the empty last row. `m_fresh` is handed over for the case that
    // row is current.
    return commandTarget(m_grid->accounts(), m_grid->currentRow(), m_fresh);
}

void AccountsWindow::takeHighlightedRow()
{
    if (m_filling)
        return;
    // The owner stamp is renewed on every highlight, before the row check, so it is set even when
    // nothing is highlighted.
    m_session.ownerStamp = m_session.currentKeyPath;
    const int row = m_grid->currentRow();
    if (row < 0)
        return;
    if (m_grid->isEmptyLastRow(row))
        m_fresh = freshAccount(m_session.personsFolder, kFreshRowPasswordDigits, *m_random);
    else
        m_fresh.reset();
    // Any highlighted row, the empty one included, enables deny and delete again, for example
    // after a deny or delete disabled them.
    setDenyEnabled(true);
    setDeleteEnabled(true);
}

void AccountsWindow::editHighlightedRecord()
{
    if (!m_gate.commandsLive())
        return;
    openRecordDialog(false);
}

void AccountsWindow::newRecord()
{
    if (!m_gate.commandsLive())
        return;
    openRecordDialog(true);
}

void AccountsWindow::openRecordDialog(bool newRecord)
{
    const int row = m_grid->currentRow();
    // An edit needs a highlighted row; "new record" works with none.
    if (!newRecord && row < 0)
        return;
    m_session.ownerStamp = m_session.currentKeyPath;
    AccountRow record = row >= 0 ? m_grid->rowAt(row) : AccountRow();
    QString caption = kEditCaption;
    // The empty last row is treated like "new record". Both replace the record with a fresh one
    // using the field's digits and keep only the group of the highlighted row. From the empty row
    // that group is empty.
    if (newRecord || m_grid->isEmptyLastRow(row)) {
        const std::optional<int> digits = autoPasswordDigits();
        // A bad digits field has already been reported; the dialog does not open.
        if (!digits)
            return;
        const QString group = record.group;
        record = freshAccount(m_session.personsFolder, *digits, *m_random);
        record.group = group;
        caption = kNewCaption;
    }
    m_dialog->setRecord(record, caption, true);
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

void AccountsWindow::showExtraTime()
{
    if (!m_gate.commandsLive())
        return;
    const std::optional<AccountRow> target = highlightedRecord();
    // The empty last row stands for an account not written yet.
    if (!target || m_grid->isEmptyLastRow(m_grid->currentRow()))
        return;
    const Result<ExtraTimeForm> form = extraTimeForm(m_session, *target);
    if (!form) {
        platformServices().showMessage(form.reason(), kAdminTitle, MessageIcon::Warning);
        return;
    }
    m_extraTime->setForm(*form);
    // The saver holds its own copy of the target, so a later change of highlight does not redirect
    // the save. On success it lists again so the mark appears.
    m_extraTime->setSaver([this, account = *target](const ExtraTimeChoice& choice) {
        const Result<Accommodations> saved = saveExtraTime(m_session, account, choice);
        if (!saved) {
            platformServices().showMessage(saved.reason(), kAdminTitle, MessageIcon::Error);
            return false;
        }
        ListAccounts();
        return true;
    });
    m_extraTime->open();
}

bool AccountsWindow::reportSave(const Result<SaveOutcome>& result)
{
    if (!result) {
        platformServices().showMessage(result.reason(), kAdminTitle, MessageIcon::Error);
        return false;
    }
    switch (*result) {
    case SaveOutcome::PasswordInUse:
        platformServices().showMessage(kPasswordInUseText, kAdminTitle, MessageIcon::Error);
        return false;
    case SaveOutcome::Saved:
        setDenyEnabled(true);
        setDeleteEnabled(true);
        return true;
    }
    // This is reached only for a value outside the listed outcomes, which counts as not written.
    return false;
}

bool AccountsWindow::saveRecord(const AccountRow& record)
{
    if (!reportSave(SaveOnePassword(m_session.personsFolder, record.path, record.role,
                                    record.userName, record.password, record.group,
                                    m_session.ownerStamp)))
        return false;
    // The group goes into the dialog's list first. The tabs are then rebuilt from that list, so a
    // new group gets its tab, and the saved row is highlighted from tab 0.
    m_dialog->addGroup(record.group);
    m_groups = m_dialog->groupList();
    refillTabs(record.path);
    return true;
}

void AccountsWindow::denyAccess()
{
    if (!m_gate.commandsLive())
        return;
    const std::optional<AccountRow> target = highlightedRecord();
    if (!target || !platformServices().askYesNo(denyQuestion(*target), kAdminTitle))
        return;
    const bool denied =
        reportSave(DenyAccount(m_session.personsFolder, *target, m_session.ownerStamp));
    // It lists again even when the save failed, so the grid shows what is on disk, and deny stays
    // disabled either way until a row is taken again.
    listAndHighlight(target->path);
    setDenyEnabled(false);
    if (denied)
        platformServices().showMessage(kDeniedDone, kAdminTitle, MessageIcon::Warning);
}

void AccountsWindow::deleteRecord()
{
    if (!m_gate.commandsLive())
        return;
    const std::optional<AccountRow> target = highlightedRecord();
    if (!target || !platformServices().askYesNo(deleteQuestion(*target), kAdminTitle))
        return;
    const Result<Deletion> deleted = DeleteAccount(target->path);
    if (!deleted) {
        platformServices().showMessage(kDeleteFailed + kReasonDetail.arg(deleted.reason()),
                                       kAdminTitle, MessageIcon::Error);
        return;
    }
    // When there was nothing to delete, the grid and the buttons stay as they are and no message
    // is shown.
    if (*deleted == Deletion::NothingThere)
        return;
    // The deleted path is no longer listed, so no row stays highlighted. Both commands stay
    // disabled until a row is taken again.
    ListAccounts();
    setDenyEnabled(false);
    setDeleteEnabled(false);
    platformServices().showMessage(kDeletedDone, kAdminTitle, MessageIcon::Warning);
}

void AccountsWindow::writeKeyDisk()
{
    if (!m_gate.commandsLive())
        return;
    const std::optional<AccountRow> target = highlightedRecord();
    if (!target)
        return;
    const QStringList volumes = platformServices().keyDiskFolders();
    if (volumes.isEmpty()) {
        platformServices().showMessage(noKeyDiskFailure(platformServices().keyDiskRoots()),
                                       kAdminTitle, MessageIcon::Error);
        return;
    }
    const std::optional<QString> volume =
        volumes.size() == 1 ? volumes.first() : platformServices().chooseKeyDiskFolder(volumes);
    if (!volume)
        return;
    const Result<void> written = writeKeyFloppy(*volume, target->password);
    if (written)
        platformServices().showMessage(kFloppyDone, kAdminTitle, MessageIcon::Warning);
    else
        platformServices().showMessage(keyDiskWriteFailure(*volume, written.reason()), kAdminTitle,
                                       MessageIcon::Error);
}

void AccountsWindow::importAccounts()
{
    if (!m_gate.commandsLive())
        return;
    // The digits are checked before the file chooser opens, so a bad field stops the import
    // without asking for a file.
    const std::optional<int> digits = autoPasswordDigits();
    if (!digits)
        return;
    FileDialogRequest request;
    request.caption = kImportMenuItem;
    request.folder = m_session.runFolder;
    request.filter = kCsvFilter;
    const std::optional<QString> path = platformServices().chooseOpenFile(request);
    if (!path)
        return;
    const Result<ImportReport> result =
        importClassList(m_session.personsFolder, *path,
                        windowImportOptions(m_session, groupFilter(), *digits), *m_random);
    // Only accounts that were created add their groups. The tabs are rebuilt even after a failed
    // import, from tab 0 with nothing highlighted.
    if (result) {
        for (const ImportedAccount& account : result->created)
            m_dialog->addGroup(account.record.group);
    }
    m_groups = m_dialog->groupList();
    refillTabs(QString());
    // The summary is informational only when the import succeeded with no problems; otherwise it
    // is shown as a warning.
    const bool complete = result && result->problems.isEmpty();
    platformServices().showMessage(importSummary(result), kAdminTitle,
                                   complete ? MessageIcon::Information : MessageIcon::Warning);
}

void AccountsWindow::exportUserList()
{
    if (!m_gate.commandsLive())
        return;
    // The export takes the current tab's caption, the status bar text and the grid's data rows,
    // without the empty last row.
    const Result<QString> document =
        ExportUserList(m_session.runFolder, filterCaptionOfTab(m_groups, m_tabs->currentIndex()),
                       statusText(), m_grid->accounts());
    if (!document) {
        platformServices().showMessage(kExportFailed + kReasonDetail.arg(document.reason()),
                                       kAdminTitle, MessageIcon::Warning);
        return;
    }
    // As the word processor's own business, a document nobody opens shows nothing.
    if (!platformServices().openDocument(*document))
        qCWarning(lcExamora) << "no program opened the user list" << *document;
}

void AccountsWindow::setDenyEnabled(bool enabled)
{
    m_denyButton->setEnabled(enabled);
    m_denyAction->setEnabled(enabled);
}

void AccountsWindow::setDeleteEnabled(bool enabled)
{
    m_deleteButton->setEnabled(enabled);
    m_deleteAction->setEnabled(enabled);
}

void AccountsWindow::showHelp()
{
    platformServices().showMessage(kHelpText, kHelpTitle, MessageIcon::Information);
}

void AccountsWindow::showAbout()
{
    // Until setAboutBox() or setOptionsDialog() is called, these commands do nothing.
    if (m_about)
        m_about->show();
}

void AccountsWindow::showOptions()
{
    if (m_options)
        m_options->open();
}

void AccountsWindow::closeEvent(QCloseEvent* event)
{
    // The close goes ahead or is refused depending on the user's answer to the exit question, with
    // `m_programEnd` handling the end of the program.
    closeOrStay(*event, askToLeave(*this, kExitQuestion), m_programEnd);
}

} // namespace examora::admin
