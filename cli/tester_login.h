#pragma once
// The login of the tester's commands: the account found by its password as
// the login window finds it, admitted as the tester admits it.

#include "common/core/installation_folders.h"
#include "common/core/login_session.h"

#include <optional>

namespace examora::cli {

// Nothing (and the reason on standard error) when the password finds no
// admitted account.
std::optional<LoginSession> testerLogin(const DataFolders& folders, const QString& password);

} // namespace examora::cli
