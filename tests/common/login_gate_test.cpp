/*
 * Checks LoginGate, which decides per program whether a logged-in role may use the commands. The
 * gate serves each login once, identified by a number or by a LoginSession, and reports repeats as
 * SameLogin. Showing the login again or refusing a role returns the gate to the logging-in phase.
 * Between busyStarted and busyEnded it answers Busy without looking at the session.
 */
#include "common/core/accounts.h"
#include "common/core/login.h"
#include "common/core/login_gate.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace examora;

namespace {

using Admission = LoginGate::Admission;
using Phase = LoginGate::Phase;

TEST(LoginGate, CommandsAreLiveOnlyForAnAdmittedRole)
{
    struct Case
    {
        LoginProgram program;
        QString role;
        Admission admission;
    };
    // The Tester admits students but not denied accounts, the Editor admits teachers, Statistics
    // admits administrators but not an empty role, and Administration admits teachers but not
    // students.
    const Case cases[] = {
        {LoginProgram::Tester, kRoleStudent, Admission::NewLogin},
        {LoginProgram::Tester, kStatusDenied, Admission::Refused},
        {LoginProgram::Editor, kRoleTeacher, Admission::NewLogin},
        {LoginProgram::Editor, kRoleStudent, Admission::Refused},
        {LoginProgram::Statistics, kRoleAdministrator, Admission::NewLogin},
        {LoginProgram::Statistics, "", Admission::Refused},
        {LoginProgram::Administration, kRoleTeacher, Admission::NewLogin},
        {LoginProgram::Administration, kRoleStudent, Admission::Refused},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.role.toStdString() + " in program " +
                     std::to_string(static_cast<int>(each.program)));
        LoginGate gate(each.program);
        EXPECT_FALSE(gate.commandsLive()); // nobody is admitted before a login
        EXPECT_EQ(gate.admit(each.role, 1), each.admission);
        EXPECT_EQ(gate.commandsLive(), each.admission == Admission::NewLogin);
    }
}

TEST(LoginGate, EachLoginIsServedOnce)
{
    LoginGate gate(LoginProgram::Statistics);
    EXPECT_EQ(gate.admit(kRoleTeacher, 7), Admission::NewLogin);
    // A repeated number is the same login seen again, while a new number is a new login even for
    // the same user.
    EXPECT_EQ(gate.admit(kRoleTeacher, 7), Admission::SameLogin); // another activation
    EXPECT_EQ(gate.admit(kRoleTeacher, 8), Admission::NewLogin);  // the same user again

    // Showing the login (a change of user) closes the gate: the login that
    // comes back is served again, even when it is the one served before.
    gate.loginShown();
    EXPECT_FALSE(gate.commandsLive());
    EXPECT_EQ(gate.admit(kRoleTeacher, 8), Admission::NewLogin);

    // A role the program does not admit closes the gate as well.
    EXPECT_EQ(gate.admit(kRoleStudent, 9), Admission::Refused);
    // A refusal puts the gate back into LoggingIn, so the earlier login number 8 counts as new
    // when it returns.
    EXPECT_EQ(gate.phase(), Phase::LoggingIn);
    EXPECT_EQ(gate.admit(kRoleTeacher, 8), Admission::NewLogin);
}

TEST(LoginGate, WhileBusyTheSessionIsNotLookedAt)
{
    LoginGate gate(LoginProgram::Tester);
    ASSERT_EQ(gate.admit(kRoleStudent, 1), Admission::NewLogin);
    gate.busyStarted();
    EXPECT_FALSE(gate.commandsLive());
    // While busy, the role and number are not looked at, so even an empty role gets Busy.
    EXPECT_EQ(gate.admit(QString(), 2), Admission::Busy);
    EXPECT_EQ(gate.phase(), Phase::Busy);
    gate.busyEnded();
    EXPECT_TRUE(gate.commandsLive());
    // Number 1 was served before the busy period, so it is still the same login afterwards.
    EXPECT_EQ(gate.admit(kRoleStudent, 1), Admission::SameLogin);
}

TEST(LoginGate, TwoAccountsWithOneNameAndRoleAreTwoLogins)
{
    TempFolder persons;
    persons.writeEncoded("10000001.KEY", {"1111", kRoleTeacher, "", "Петрова", "Кафедра"});
    persons.writeEncoded("10000002.KEY", {"2222", kRoleTeacher, "", "Петрова", "Кафедра"});
    LoginSession session;
    LoginGate gate(LoginProgram::Editor);
    ASSERT_EQ(attemptLogin(persons.path(), "1111", session).result,
              LoginOutcome::Result::AccountFound);
    // This overload takes the session itself. Two accounts with the same name and role, from
    // different key files, count as two logins even though the hint shown to the user is
    // identical.
    EXPECT_EQ(gate.admit(session), Admission::NewLogin);
    ASSERT_EQ(attemptLogin(persons.path(), "2222", session).result,
              LoginOutcome::Result::AccountFound);
    EXPECT_EQ(session.userHint(), "Петрова (Преподаватель)"); // what the window shows
    EXPECT_EQ(gate.admit(session), Admission::NewLogin);

    // A wrong password leaves the login in force as it was.
    EXPECT_EQ(attemptLogin(persons.path(), "3333", session).result,
              LoginOutcome::Result::WrongPassword);
    // The failed attempt leaves the session as the second account set it, so the gate sees no
    // change.
    EXPECT_EQ(gate.admit(session), Admission::SameLogin);
}

} // namespace
