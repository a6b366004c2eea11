/*
 * Tracks a main window's phase around logins and decides on each activation whether the current
 * login is refused, new, already served, or ignored while the window is busy.
 */
#include "login_gate.h"

namespace examora {

LoginGate::Admission LoginGate::admit(const QString& role, quint64 loginNumber)
{
    if (m_phase == Phase::Busy)
        return Admission::Busy;
    if (!isRoleAdmitted(m_program, role)) {
        loginShown();
        return Admission::Refused;
    }
    // Only the same number while already serving counts as the same login; after loginShown it is
    // always new.
    const bool served = m_phase == Phase::Serving && m_servedLogin == loginNumber;
    m_phase = Phase::Serving;
    m_servedLogin = loginNumber;
    return served ? Admission::SameLogin : Admission::NewLogin;
}

void LoginGate::loginShown()
{
    m_phase = Phase::LoggingIn;
    m_servedLogin.reset();
}

void LoginGate::busyStarted()
{
    m_phase = Phase::Busy;
}

void LoginGate::busyEnded()
{
    m_phase = Phase::Serving;
}

} // namespace examora
