#pragma once
// The statistics program: its windows, created once in this order and kept
// until the end: the results browser `TForm1`, the login dialog `TPassInP`,
// the About box `TAboutBox` and the path settings dialog. start() shows the
// browser maximized; its activation asks for a login, and only an
// administrator's or a teacher's login opens it.

#include <functional>
#include <memory>

namespace examora {
class LoginDialog;
class OptionsDialog;
} // namespace examora

namespace examora::stats {

class AboutBox;
class ResultsWindow;

class StatsProgram
{
public:
    StatsProgram();
    ~StatsProgram();
    StatsProgram(const StatsProgram&) = delete;
    StatsProgram& operator=(const StatsProgram&) = delete;

    void start();
    // What ending the program does (default: the application quits); tests record it.
    void setEndProgramHandler(const std::function<void()>& handler);

    ResultsWindow* resultsWindow() const { return m_window.get(); }
    LoginDialog* login() const { return m_login.get(); }
    AboutBox* aboutBox() const { return m_about.get(); }
    OptionsDialog* optionsDialog() const { return m_options.get(); }

private:
    // Top-level windows have no parent; the program owns them. Destroyed in
    // reverse order of creation.
    std::unique_ptr<ResultsWindow> m_window;
    std::unique_ptr<LoginDialog> m_login;
    std::unique_ptr<AboutBox> m_about;
    std::unique_ptr<OptionsDialog> m_options;
};

} // namespace examora::stats
