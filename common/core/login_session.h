#pragma once
// The process-wide result of the last login, kept until the program ends.

#include "common/core/accounts.h"

#include <QString>

namespace examora {

struct LoginSession
{
    QString enteredPassword;
    QString keyFileName; // without folder; empty when nobody matched or the account is Denied
    QString role;
    QString ownerPath;
    QString userName;
    QString group;
    // Which login filled the session: every login that finds an account takes
    // the next number, so two logins of the same user are two logins.
    quint64 loginNumber = 0;

    // "UserName (Role)", the hint that shows who is logged in.
    QString userHint() const { return userName + QStringLiteral(" (") + role + u')'; }
};

LoginSession& loginSession();

// The number of the next login (process-wide, never 0).
quint64 nextLoginNumber();

// What a login that found `account` leaves in the session: its key file,
// role, owner path, name and group, under a new login number.
void enterAccount(LoginSession& session, const AccountRecord& account);

} // namespace examora
