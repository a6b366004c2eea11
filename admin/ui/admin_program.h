#pragma once
// The administrator program: its windows, created once in a fixed order
// (the login window, which resolves the folders, the accounts window, the
// record dialog, the about box and the path settings dialog), and how it
// ends. Only the login window is shown at first.

#include "common/ui/program_end.h"

#include <functional>
#include <memory>

namespace examora {
class OptionsDialog;
}

namespace examora::admin {

class AboutBox;
class AccountsWindow;
class AdminLoginWindow;
class RecordDialog;

class AdminProgram
{
public:
    AdminProgram();
    ~AdminProgram();
    AdminProgram(const AdminProgram&) = delete;
    AdminProgram& operator=(const AdminProgram&) = delete;

    void start();
    // What ending the program does; the request is also recorded.
    void setEndProgramHandler(std::function<void()> handler);
    bool endRequested() const { return m_end.requested(); }

    AdminLoginWindow* loginWindow() const { return m_login.get(); }
    AccountsWindow* accountsWindow() const { return m_accounts.get(); }
    RecordDialog* recordDialog() const { return m_dialog; }
    AboutBox* aboutBox() const { return m_about; }

private:
    ProgramEnd m_end;
    std::unique_ptr<AdminLoginWindow> m_login;
    std::unique_ptr<AccountsWindow> m_accounts;
    // Owned by the accounts window.
    RecordDialog* m_dialog;
    AboutBox* m_about;
    OptionsDialog* m_options;
};

} // namespace examora::admin
