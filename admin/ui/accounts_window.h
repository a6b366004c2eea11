#pragma once
// The accounts window `TForm2`. After the login, startSession() fills the
// group tabs and the grid with the accounts the user may manage (the core
// decides which) and highlights his own row. Every command acts on the
// highlighted row (the empty last row stands for a fresh record prepared
// when it was highlighted; no row highlighted, no action): a double click or
// "Новая запись" opens the record dialog, whose "Ок" comes back to
// saveRecord(), which writes the key file through SaveOnePassword and lists
// the accounts again, keeping the highlight on the same key file. Deny,
// delete and the key disk ask about the highlighted account by name; the
// user list export takes the rows shown.

#include "admin/core/account_row.h"
#include "admin/core/account_writer.h"
#include "admin/core/admin_session.h"
#include "common/core/login_gate.h"

#include <QMainWindow>

#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QRandomGenerator;
class QTabBar;

namespace examora {
class OptionsDialog;
class ProgramEnd;
} // namespace examora

namespace examora::admin {

class AboutBox;
class AccountGrid;
class ExtraTimeDialog;
class RecordDialog;

class AccountsWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit AccountsWindow(ProgramEnd& programEnd, QWidget* parent = nullptr);

    void setRecordDialog(RecordDialog* dialog);
    void setAboutBox(AboutBox* about) { m_about = about; }
    void setOptionsDialog(OptionsDialog* options) { m_options = options; }
    // The generator of new key file names and passwords (tests fix it).
    void setRandomGenerator(QRandomGenerator* random) { m_random = random; }

    // The login's steps after the account was found.
    void startSession(const AdminSession& session, const AccountRow& ownRecord);

    const AdminSession& session() const { return m_session; }
    // The record the commands act on now (empty when no row is highlighted).
    AccountRow recordBuffer() const { return highlightedRecord().value_or(AccountRow()); }
    QStringList groupList() const { return m_groups; }
    QString statusText() const;
    AccountGrid* grid() const { return m_grid; }
    ExtraTimeDialog* extraTimeDialog() const { return m_extraTime; }

public Q_SLOTS:
    void ListAccounts();
    void takeHighlightedRow();    // the selected row into the record buffer
    void editHighlightedRecord(); // the record dialog for the selected row
    void newRecord();             // "Новая запись": the record dialog for a new account
    void importAccounts();        // a class list (CSV) into new accounts
    void showExtraTime(); // "Дополнительное время…" of the highlighted account
    bool saveRecord(const examora::admin::AccountRow& record); // false: refused
    void writeKeyDisk();                                       // key floppy
    void denyAccess();                                         // deny access
    void deleteRecord();                                       // delete the record
    void exportUserList();                                     // user list export
    void listGroupOfTab();
    void showHelp();
    void showAbout();
    void showOptions();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    QWidget* buildButtons();
    QWidget* buildAutoPasswordField();
    void stepAutoPassword(int step);
    // The digits of the auto-password field; nothing after telling the user why not.
    std::optional<int> autoPasswordDigits();
    void openRecordDialog(bool newRecord);
    std::optional<AccountRow> highlightedRecord() const;
    // Lists the accounts and highlights the row of `path` (none when it is gone).
    void listAndHighlight(const QString& path);
    void refillTabs(const QString& highlightPath);
    std::optional<QString> groupFilter() const;
    // Tells the user why a save was refused; true when it was written.
    bool reportSave(const Result<SaveOutcome>& result);
    void setDenyEnabled(bool enabled);
    void setDeleteEnabled(bool enabled);

    ProgramEnd& m_programEnd;
    AdminSession m_session;
    // Only an administrator or a teacher gets the commands; a student only his record.
    LoginGate m_gate{LoginProgram::Administration};
    std::optional<AccountRow> m_fresh; // prepared when the empty last row was highlighted
    QStringList m_groups;
    bool m_filling = false;
    int m_autoPasswordPosition;

    AccountGrid* m_grid;
    QTabBar* m_tabs;
    QLabel* m_status;
    QLineEdit* m_autoPassword = nullptr;
    QPushButton* m_denyButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QAction* m_denyAction = nullptr;
    QAction* m_deleteAction = nullptr;
    RecordDialog* m_dialog = nullptr;
    ExtraTimeDialog* m_extraTime;
    AboutBox* m_about = nullptr;
    OptionsDialog* m_options = nullptr;
    QRandomGenerator* m_random;
};

} // namespace examora::admin
