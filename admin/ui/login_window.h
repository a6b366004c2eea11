#pragma once
// The administrator program's login window `TForm1`: the KeyPad of the
// shared login dialog, but it decides by itself: a wrong password or a
// denied account ends the program, a student gets only his own record, a
// teacher or an administrator the accounts window. Creating it resolves the
// run folder and the persons folder.

#include "admin/core/admin_session.h"

#include <QWidget>

namespace examora {
class KeyPad;
class ProgramEnd;
} // namespace examora

namespace examora::admin {

class AccountsWindow;

class AdminLoginWindow : public QWidget
{
    Q_OBJECT
public:
    explicit AdminLoginWindow(ProgramEnd& programEnd, QWidget* parent = nullptr);
    // The window that takes over after a successful login.
    void setAccountsWindow(AccountsWindow* accounts) { m_accounts = accounts; }

    KeyPad* keyPad() const { return m_keyPad; }
    QString personsFolder() const { return m_personsFolder; }

public Q_SLOTS:
    void logIn();            // the login (also Enter and the floppy key)
    void logInWithKeyDisk(); // the password from the key floppy, then the login
    void endWithoutLogin();  // ends the program at once

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void resolveFolders();

    AccountsWindow* m_accounts = nullptr;
    ProgramEnd& m_programEnd;
    KeyPad* m_keyPad;
    QString m_runFolder;
    QString m_personsFolder;
};

} // namespace examora::admin
