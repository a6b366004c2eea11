/*
 * Creates the five windows and gives the main window pointers to the other four, which it does not
 * own. The login dialog's loginFinished goes to admitUser, and start() also goes through
 * admitUser.
 */
#include "editor_program.h"

#include "about_box.h"
#include "access_overview.h"
#include "main_window.h"
#include "preview_window.h"

#include "common/ui/login_dialog.h"

namespace examora::editor {

EditorProgram::EditorProgram()
    : m_main(std::make_unique<EditorMainWindow>()), m_login(std::make_unique<LoginDialog>()),
      m_about(std::make_unique<AboutBox>()), m_preview(std::make_unique<PreviewWindow>()),
      m_overview(std::make_unique<AccessOverviewDialog>())
{
    m_main->setLoginDialog(m_login.get());
    m_main->setAboutBox(m_about.get());
    m_main->setPreviewWindow(m_preview.get());
    m_main->setAccessOverview(m_overview.get());
    connect(m_login.get(), &LoginDialog::loginFinished, m_main.get(), &EditorMainWindow::admitUser);
}

// Defined here, where the window classes are complete, so the unique_ptr members can delete them.
EditorProgram::~EditorProgram() = default;

void EditorProgram::setEndProgramHandler(const std::function<void()>& handler)
{
    m_main->setEndProgramHandler(handler);
    m_login->setEndProgramHandler(handler);
}

void EditorProgram::start()
{
    m_main->admitUser();
}

} // namespace examora::editor
