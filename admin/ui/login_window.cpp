#include "login_window.h"

#include "admin/core/admin_login.h"
#include "admin/core/admin_texts.h"
#include "admin/ui/accounts_window.h"
#include "admin/ui/program_end.h"
#include "common/core/installation_folders.h"
#include "common/core/login.h"
#include "common/ui/key_pad.h"
#include "common/ui/platform_services.h"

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
    connect(m_keyPad, &KeyPad::okRequested, this, &AdminLoginWindow::LabelOkClick);
    connect(m_keyPad, &KeyPad::floppyRequested, this, &AdminLoginWindow::LabelFloppyClick);
    connect(m_keyPad, &KeyPad::cancelRequested, this, &AdminLoginWindow::LabelCancelClick);
    FormCreate();
}

void AdminLoginWindow::FormCreate()
{
    // Only the run folder and the persons folder matter to this program, so
    // only the persons path file is read: the tests and results path files
    // are none of its business, not even when they cannot be read.
    m_runFolder = currentRunFolder();
    m_personsFolder = m_runFolder;
    const PathFileLine persons = readPathFileLine(m_runFolder + kPersonsPathFile);
    if (persons.status == PathFileLine::Status::Ok)
        m_personsFolder = normalizeFolderLine(ExpandRunPlaceholder(persons.line, m_runFolder));
    else if (persons.status == PathFileLine::Status::Unreadable)
        platformServices().showError(persons.error);
}

void AdminLoginWindow::LabelOkClick()
{
    const QString entered = m_keyPad->password();
    const AdminLoginResult login = AdminLogin(m_personsFolder, entered);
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
    m_accounts->startSession(sessionAfterLogin(m_runFolder, m_personsFolder, entered, login),
                             login.ownRecord);
}

void AdminLoginWindow::LabelFloppyClick()
{
    const std::optional<QString> password = readFloppyPassword(platformServices().keyDiskFolders());
    if (!password)
        return;
    m_keyPad->setPassword(*password);
    LabelOkClick();
}

void AdminLoginWindow::LabelCancelClick()
{
    m_programEnd.request();
}

void AdminLoginWindow::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program.
    event->accept();
    m_programEnd.request();
}

void AdminLoginWindow::showEvent(QShowEvent* event)
{
    if (const QScreen* display = screen())
        move(display->availableGeometry().center() - rect().center());
    QWidget::showEvent(event);
}

} // namespace examora::admin
