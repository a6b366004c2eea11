/*
 * Login window that reads a password from its key pad, checks it against the key files of the
 * persons folder, and then either ends the program or hands a session to the accounts window. The
 * run and persons folders are resolved once, in the constructor, and every login attempt reuses
 * them. Each key pad request maps to one slot; the floppy path fills the key pad's password and
 * then runs the same logIn.
 */
#include "login_window.h"

#include "admin/core/admin_login.h"
#include "admin/core/admin_texts.h"
#include "admin/ui/accounts_window.h"
#include "common/core/installation_folders.h"
#include "common/core/login.h"
#include "common/ui/key_pad.h"
#include "common/ui/platform_services.h"
#include "common/ui/program_end.h"

#include <QCloseEvent>
#include <QScreen>

namespace examora::admin {

AdminLoginWindow::AdminLoginWindow(ProgramEnd& programEnd, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_programEnd(programEnd),
      m_keyPad(new KeyPad(this))
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(kLoginTitle);
    setFixedSize(KeyPad::kWidth, KeyPad::kHeight);
    m_keyPad->move(0, 0);
    connect(m_keyPad, &KeyPad::okRequested, this, &AdminLoginWindow::logIn);
    connect(m_keyPad, &KeyPad::floppyRequested, this, &AdminLoginWindow::logInWithKeyDisk);
    connect(m_keyPad, &KeyPad::cancelRequested, this, &AdminLoginWindow::endWithoutLogin);
    // Resolved once here; every later login uses the stored paths.
    resolveFolders();
}

void AdminLoginWindow::resolveFolders()
{
    const FolderResolution resolved =
        ResolveDataFolders(currentRunFolder(), FolderNeed::PersonsOnly);
    m_runFolder = resolved.folders.runFolder;
    m_personsFolder = resolved.folders.personsFolder;
    // On a resolution error the message is shown, but the returned folders are still stored and
    // used.
    if (!resolved.error.isEmpty())
        platformServices().showError(resolved.error);
}

void AdminLoginWindow::logIn()
{
    const QString entered = m_keyPad->password();
    const AdminLoginResult login = AdminLogin(m_personsFolder, entered);
    // Each refusal shows its message and requests the program end; there is no second try.
    switch (login.outcome) {
    case AdminLoginOutcome::NoKeyFiles:
        platformServices().showMessage(noKeyFilesText(m_personsFolder), kNoKeyFilesTitle,
                                       MessageIcon::Error);
        m_programEnd.request();
        return;
    case AdminLoginOutcome::WrongPassword:
        platformServices().showMessage(kWrongPasswordText, kWrongPasswordTitle, MessageIcon::Error);
        m_programEnd.request();
        return;
    case AdminLoginOutcome::Denied:
        platformServices().showMessage(kDeniedText, kWrongPasswordTitle, MessageIcon::Error);
        m_programEnd.request();
        return;
    case AdminLoginOutcome::Administrator:
    case AdminLoginOutcome::Teacher:
    case AdminLoginOutcome::Student:
        break;
    }
    // The login window steps aside for good; there is no change of user.
    setEnabled(false);
    hide();
    // m_accounts must already be set through setAccountsWindow. The entered password goes into the
    // session together with the login outcome.
    m_accounts->startSession(sessionAfterLogin(m_runFolder, m_personsFolder, entered, login),
                             login.ownRecord);
}

void AdminLoginWindow::logInWithKeyDisk()
{
    const std::optional<QString> password = readFloppyPassword(platformServices().keyDiskFolders());
    // When no password is read from the key disk, the window is left as it was and no message is
    // shown.
    if (!password)
        return;
    m_keyPad->setPassword(*password);
    logIn();
}

void AdminLoginWindow::endWithoutLogin()
{
    m_programEnd.request();
}

void AdminLoginWindow::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program.
    closeOrStay(*event, true, m_programEnd);
}

void AdminLoginWindow::showEvent(QShowEvent* event)
{
    // Centres the window on the screen's available area each time it is shown, before the base
    // class handles the event.
    if (const QScreen* display = screen())
        move(display->availableGeometry().center() - rect().center());
    QWidget::showEvent(event);
}

} // namespace examora::admin
