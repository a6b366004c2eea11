/*
 * Creates the administrator program's windows and links them: the login window hands over to the
 * accounts window, which gets the record dialog, about box and options dialog, and start shows
 * only the login window.
 */
#include "admin_program.h"

#include "admin/ui/about_box.h"
#include "admin/ui/accounts_window.h"
#include "admin/ui/login_window.h"
#include "admin/ui/record_dialog.h"
#include "common/ui/options_dialog.h"

namespace examora::admin {

AdminProgram::AdminProgram()
    : m_login(std::make_unique<AdminLoginWindow>(m_end)),
      m_accounts(std::make_unique<AccountsWindow>(m_end)),
      m_dialog(new RecordDialog(m_end, m_accounts.get())), m_about(new AboutBox(m_accounts.get())),
      m_options(new OptionsDialog(m_accounts.get()))
{
    m_login->setAccountsWindow(m_accounts.get());
    m_accounts->setRecordDialog(m_dialog);
    m_accounts->setAboutBox(m_about);
    m_accounts->setOptionsDialog(m_options);
}

// Defined here, where the window types are complete, because the unique_ptr members need them to
// delete their objects.
AdminProgram::~AdminProgram() = default;

void AdminProgram::start()
{
    m_login->show();
    m_login->raise();
    m_login->activateWindow();
}

void AdminProgram::setEndProgramHandler(std::function<void()> handler)
{
    m_end.setHandler(std::move(handler));
}

} // namespace examora::admin
