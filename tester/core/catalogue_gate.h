#pragma once
// What the catalogue window lets the user do. Its commands (start a test,
// change the user, leave) are live only while it lists the tests of an admitted
// user: not while the login dialog is open, and not while an attempt runs,
// so there is one attempt at a time and it is finished by the user who
// started it.

namespace examora::tester {

class CatalogueGate
{
public:
    enum class Phase
    {
        LoggingIn,
        Listing,
        AttemptRunning
    };

    void loginShown() { m_phase = Phase::LoggingIn; }
    void userAdmitted() { m_phase = Phase::Listing; }
    void attemptStarted() { m_phase = Phase::AttemptRunning; }
    // The attempt is over: back to the list (rebuilt by the caller).
    void attemptEnded() { m_phase = Phase::Listing; }

    Phase phase() const { return m_phase; }
    // Starting a test, changing the user and leaving the program; the window
    // is shown (on the screen) only then.
    bool commandsLive() const { return m_phase == Phase::Listing; }

private:
    Phase m_phase = Phase::LoggingIn;
};

} // namespace examora::tester
