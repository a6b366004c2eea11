#pragma once
// The login dialog shared by the tester, the editor and the statistics
// program. Creating it resolves the data folders of the installation. The
// user enters a password on the KeyPad or the keyboard, or reads it from the
// key floppy; an attempt looks it up and leaves the result in loginSession().
// The dialog admits nobody: when an account was found (also a Denied one) it
// hides itself and emits loginFinished(), and the program's main window
// decides with isRoleAdmitted() whether the user may go on, showing the
// dialog again with showForLogin() when he may not. "Отмена" and Escape end
// the whole program.

#include "common/core/login.h"
#include "common/ui/program_end.h"

#include <QDialog>

#include <functional>

namespace examora {

class KeyPad;

class LoginDialog : public QDialog
{
    Q_OBJECT
public:
    // Where the data folders come from: the path files in the current
    // directory (an unreadable path file is reported), or a protected
    // installation's broker, which alone reads them.
    enum class FolderSource
    {
        PathFiles,
        Broker
    };

    // Created hidden; resolves the data folders when they come from the path files.
    explicit LoginDialog(QWidget* parent = nullptr, FolderSource folders = FolderSource::PathFiles);

    KeyPad* keyPad() const { return m_keyPad; }
    QString password() const;

    // Shows the dialog (restored, centred, active) with the password as it is.
    void showForLogin();
    // Change of user: empties the password field, then shows the dialog.
    void showForChangeOfUser();

    // What ending the program does; by default the application's event loop
    // is left at once. Tests install a handler that only records the request.
    void setEndProgramHandler(std::function<void()> handler);
    // How a password is checked; by default against the key files of the
    // persons folder, into loginSession().
    using LoginMethod = std::function<LoginOutcome(const QString& password)>;
    void setLoginMethod(LoginMethod method) { m_logIn = std::move(method); }

public Q_SLOTS:
    void logIn();            // one login attempt with the password field's text
    void logInFromKeyDisk(); // a login attempt with the password of the key floppy
    void endProgram();       // ends the program

Q_SIGNALS:
    // An account was found and the dialog stepped aside; the main window
    // checks loginSession().role now.
    void loginFinished();
    // Emitted before the program is ended ("Отмена", Escape, closing the window).
    void programEndRequested();

protected:
    void reject() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void resolveDataFolders(FolderSource folders);

    KeyPad* m_keyPad;
    ProgramEnd m_end;
    LoginMethod m_logIn;
};

} // namespace examora
