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

    // "UserName (Role)", the hint that shows who is logged in.
    QString userHint() const { return userName + QStringLiteral(" (") + role + u')'; }
};

LoginSession& loginSession();

} // namespace examora
