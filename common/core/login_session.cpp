/*
 * Holds the single process-wide session and numbers each login that finds an account.
 */
#include "login_session.h"

namespace examora {

LoginSession& loginSession()
{
    static LoginSession session;
    return session;
}

quint64 nextLoginNumber()
{
    static quint64 last = 0;
    // Pre-increment: the first number is 1, which leaves 0 for a session never filled.
    return ++last;
}

void enterAccount(LoginSession& session, const AccountRecord& account)
{
    session.keyFileName = account.keyFileName;
    session.role = account.role;
    session.ownerPath = account.ownerPath;
    session.userName = account.userName;
    session.group = account.group;
    session.loginNumber = nextLoginNumber();
}

} // namespace examora
