#pragma once
// What a program's main window lets the user do around a login. Its data
// commands are live only while it serves an admitted user: not while the
// login window is shown, and not while the window is busy with something
// that must end first (the tester's attempt). Each activation of the window
// asks the gate about the session: a login the window has not served yet
// gets one fresh start (a list, a pass), later activations change nothing.
// Logins are told apart by their number, so a second login of the same
// user is a new login and two accounts that share a name and a role are
// never taken for one.

#include "common/core/login.h"
#include "common/core/login_session.h"

#include <optional>

namespace examora {

class LoginGate
{
public:
    enum class Phase
    {
        LoggingIn, // nobody admitted: only the login and leaving
        Serving,   // an admitted user: the commands are live
        Busy,      // an admitted user, but the window waits for something to end
    };

    enum class Admission
    {
        Refused,   // the role may not use the program: the login is shown
        NewLogin,  // a login not served yet: the window starts afresh for it
        SameLogin, // the login being served: nothing to do
        Busy,      // the window is busy: the session is not looked at
    };

    explicit LoginGate(LoginProgram program) : m_program(program) {}

    // The window is active with `session`.
    Admission admit(const LoginSession& session)
    {
        return admit(session.role, session.loginNumber);
    }
    Admission admit(const QString& role, quint64 loginNumber);

    // The login window is shown (again): the commands are inert until a login admits a user.
    void loginShown();
    void busyStarted();
    // Back to the admitted user.
    void busyEnded();

    Phase phase() const { return m_phase; }
    bool commandsLive() const { return m_phase == Phase::Serving; }

private:
    LoginProgram m_program;
    Phase m_phase = Phase::LoggingIn;
    std::optional<quint64> m_servedLogin;
};

} // namespace examora
