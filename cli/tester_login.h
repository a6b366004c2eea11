#pragma once
// The login of the tester's commands: the account found by its password as
// the login window finds it, admitted as the tester admits it.

#include "common/core/installation_folders.h"
#include "common/core/login_session.h"

#include <optional>

namespace examora::cli {

struct TesterLogin
{
    DataFolders folders;
    LoginSession session;
};

// The installation folder entered and the user logged in; nothing (and the
// reason on standard error) without an installation folder or when the
// password finds no admitted account.
std::optional<TesterLogin> loginInInstallation(const QString& password);

} // namespace examora::cli
