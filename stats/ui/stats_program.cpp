/*
 * Creates the four top-level windows in member order, hands the three dialogs to the results
 * window, and shows that window maximized on start().
 */
#include "stats_program.h"

#include "stats/ui/about_box.h"
#include "stats/ui/results_window.h"

#include "common/ui/login_dialog.h"
#include "common/ui/options_dialog.h"

namespace examora::stats {

StatsProgram::StatsProgram()
    : m_window(std::make_unique<ResultsWindow>()), m_login(std::make_unique<LoginDialog>()),
      m_about(std::make_unique<AboutBox>()), m_options(std::make_unique<OptionsDialog>())
{
    m_window->setDialogs(m_login.get(), m_about.get(), m_options.get());
}

StatsProgram::~StatsProgram() = default;

void StatsProgram::start()
{
    m_window->showMaximized();
}

void StatsProgram::setEndProgramHandler(const std::function<void()>& handler)
{
    m_window->setEndProgramHandler(handler);
    // The login dialog gets the same handler, so both windows run the same end-of-program action.
    m_login->setEndProgramHandler(handler);
}

} // namespace examora::stats
