#pragma once
// The tester program: its five windows, created once in this order and kept
// until the end: the catalogue `TForm1` (the main window), the login dialog
// `TPassInP` (creating it resolves the data folders), the test window
// `TForm3`, the information window `TForm2` and the results window `TForm4`.
// start() puts the catalogue off the screen and shows the login dialog; a
// login rebuilds the catalogue; a chosen test runs in the test window; its
// end brings the catalogue back, rebuilt.
// The windows take everything through one TesterBackend, chosen at start for
// the installation in the current directory: its folders directly, or the
// broker of a protected installation.

#include <QDateTime>
#include <QObject>

#include <functional>
#include <memory>

namespace examora {
class LoginDialog;
}

namespace examora::tester {

class CatalogueWindow;
class InfoWindow;
class TesterBackend;
class ResultsWindow;
class TestWindow;

class TesterProgram : public QObject
{
    Q_OBJECT
public:
    TesterProgram();
    ~TesterProgram() override;

    void start();
    // What ending the program does (default: leave the event loop); tests record it.
    void setEndProgramHandler(const std::function<void()>& handler);

    // The clock of both windows (tests fix it).
    void setClock(const std::function<QDateTime()>& clock);

    // True when the attempts go through the broker of a protected installation.
    bool protectedMode() const;

    CatalogueWindow* catalogue() const { return m_catalogue.get(); }
    LoginDialog* login() const { return m_login.get(); }
    TestWindow* testWindow() const { return m_test.get(); }
    InfoWindow* infoWindow() const { return m_info.get(); }
    ResultsWindow* resultsWindow() const { return m_results.get(); }

private:
    std::unique_ptr<TesterBackend> m_backend;
    // Top-level windows have no parent; the program owns them. Destroyed in
    // reverse order of creation.
    std::unique_ptr<CatalogueWindow> m_catalogue;
    std::unique_ptr<LoginDialog> m_login;
    std::unique_ptr<InfoWindow> m_info;
    std::unique_ptr<ResultsWindow> m_results;
    std::unique_ptr<TestWindow> m_test;
};

} // namespace examora::tester
