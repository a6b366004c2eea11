/*
 * Implements the login dialog: the KeyPad fills the frameless window, and its three signals drive
 * logIn, logInFromKeyDisk and endProgram. An attempt hands the keypad's password to the
 * replaceable m_logIn function. A wrong password or missing key files leave the dialog up with an
 * error box. A found account, allowed or denied, hides the dialog and emits loginFinished. Cancel,
 * reject() and a window-system close all run endProgram, which emits programEndRequested before
 * ProgramEnd runs its handler.
 */
#include "login_dialog.h"

#include "common/core/common_texts.h"

#include "key_pad.h"
#include "platform_services.h"

#include "common/core/installation_folders.h"
#include "common/core/login.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QScreen>

namespace examora {

LoginDialog::LoginDialog(QWidget* parent, FolderSource folders)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_keyPad(new KeyPad(this)),
      m_logIn([](const QString& password) {
          // The lambda captures nothing and reads installationFolders() on each attempt, so it
          // uses the folders that resolveDataFolders sets later in the constructor.
          return attemptLogin(installationFolders().personsFolder, password, loginSession());
      })
{
    setObjectName(QStringLiteral("TPassInP"));
    setWindowTitle(kLoginTitle);
    setFixedSize(KeyPad::kWidth, KeyPad::kHeight);
    m_keyPad->move(0, 0);
    connect(m_keyPad, &KeyPad::okRequested, this, &LoginDialog::logIn);
    connect(m_keyPad, &KeyPad::floppyRequested, this, &LoginDialog::logInFromKeyDisk);
    connect(m_keyPad, &KeyPad::cancelRequested, this, &LoginDialog::endProgram);
    resolveDataFolders(folders);
}

void LoginDialog::resolveDataFolders(FolderSource folders)
{
    // Broker folders are left untouched here; only the path files are read by this dialog.
    if (folders == FolderSource::Broker)
        return;
    const FolderResolution resolution = ResolveDataFolders(currentRunFolder());
    // The resolved folders are installed even when an error came back, and the error is shown
    // afterwards.
    setInstallationFolders(resolution.folders);
    if (!resolution.error.isEmpty())
        platformServices().showError(resolution.error);
}

QString LoginDialog::password() const
{
    return m_keyPad->password();
}

void LoginDialog::showForLogin()
{
    showNormal();
    raise();
    activateWindow();
    m_keyPad->passwordField()->setFocus();
}

void LoginDialog::showForChangeOfUser()
{
    m_keyPad->clearPassword();
    showForLogin();
}

void LoginDialog::setEndProgramHandler(std::function<void()> handler)
{
    m_end.setHandler(std::move(handler));
}

void LoginDialog::logIn()
{
    const LoginOutcome outcome = m_logIn(m_keyPad->password());
    switch (outcome.result) {
    case LoginOutcome::Result::WrongPassword:
    case LoginOutcome::Result::NoKeyFiles:
        // The code relies on these results always carrying a message. Returning keeps the dialog
        // open, with the password still in the field for another try.
        platformServices().showMessage(outcome.message->text, outcome.message->title,
                                       MessageIcon::Error);
        return;
    case LoginOutcome::Result::AccountDenied:
        // A denied account still reaches loginFinished, and the main window decides what follows.
        hide();
        platformServices().showMessage(outcome.message->text, outcome.message->title,
                                       MessageIcon::Error);
        break;
    case LoginOutcome::Result::AccountFound:
        hide();
        break;
    }
    Q_EMIT loginFinished();
}

void LoginDialog::logInFromKeyDisk()
{
    // No floppy, no key file or an unreadable one: nothing happens. A broken
    // user key file met by the attempt is reported like any other attempt.
    const std::optional<QString> password = readFloppyPassword(platformServices().keyDiskFolders());
    if (!password)
        return;
    // Putting the floppy password into the field lets logIn read it back the same way as a typed
    // one.
    m_keyPad->setPassword(*password);
    logIn();
}

void LoginDialog::endProgram()
{
    Q_EMIT programEndRequested();
    m_end.request();
}

void LoginDialog::reject()
{
    endProgram();
}

void LoginDialog::showEvent(QShowEvent* event)
{
    if (const QScreen* display = screen())
        move(display->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void LoginDialog::closeEvent(QCloseEvent* event)
{
    // Closing by the window system is a cancel; the program closing the
    // dialog only hides it.
    if (event->spontaneous()) {
        // Ignoring the close keeps the window alive; whether the program really ends is left to
        // endProgram's handler.
        event->ignore();
        endProgram();
        return;
    }
    event->accept();
}

} // namespace examora
