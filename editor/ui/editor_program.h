#pragma once
// The editor program: its windows, created once in this order and kept until
// the end: the main window `TForm1`, the login dialog `TPassInP`, the About
// box `TAboutBox`, the preview `TForm3` and the access overview `TForm4`.
// start() keeps the main window hidden and shows the login dialog;
// an administrator's or a teacher's login brings the main window up.

#include <QObject>

#include <functional>
#include <memory>

namespace examora {
class LoginDialog;
}

namespace examora::editor {

class AboutBox;
class AccessOverviewDialog;
class EditorMainWindow;
class PreviewWindow;

class EditorProgram : public QObject
{
    Q_OBJECT
public:
    EditorProgram();
    ~EditorProgram() override;

    void start();
    // What ending the program does (default: leave the event loop); tests record it.
    void setEndProgramHandler(const std::function<void()>& handler);

    EditorMainWindow* mainWindow() const { return m_main.get(); }
    LoginDialog* login() const { return m_login.get(); }
    AboutBox* aboutBox() const { return m_about.get(); }
    PreviewWindow* preview() const { return m_preview.get(); }
    AccessOverviewDialog* accessOverview() const { return m_overview.get(); }

private:
    // Top-level windows have no parent; the program owns them.
    std::unique_ptr<EditorMainWindow> m_main;
    std::unique_ptr<LoginDialog> m_login;
    std::unique_ptr<AboutBox> m_about;
    std::unique_ptr<PreviewWindow> m_preview;
    std::unique_ptr<AccessOverviewDialog> m_overview;
};

} // namespace examora::editor
