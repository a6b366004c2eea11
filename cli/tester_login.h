#pragma once
// The login of the tester's commands: the account found by its password as
// the login window finds it, admitted as the tester admits it.

#include "common/core/installation_folders.h"
#include "common/core/login_session.h"
#include "common/core/result.h"

namespace examora::cli {

struct TesterLogin
{
    DataFolders folders;
    LoginSession session;
};

// The installation folder entered and the user logged in; the reason
// instead without an installation folder or when the password finds no
// admitted account.
Result<TesterLogin> loginInInstallation(const QString& password);

} // namespace examora::cli
