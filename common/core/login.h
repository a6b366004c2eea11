#pragma once
// A login attempt: the entered password is looked up among the user key
// files, the process-wide LoginSession is updated, and the outcome tells the
// login window what to show and whether it steps aside so that the program's
// main window can admit or refuse the Role found. The login itself admits
// nobody; each program decides with isRoleAdmitted.

#include "common/core/common_texts.h" // the login messages
#include "common/core/key_disk.h"     // kKeyFloppyFileName, readFloppyPassword
#include "common/core/login_session.h"

#include <QString>

#include <optional>

namespace examora {

// The message when the persons folder holds no key file at all: a wrong
// path in the settings rather than a wrong password. Names the folder.
QString noKeyFilesText(const QString& personsFolder);

// The programs (and the administrator program's accounts window, which has
// its own login) and whom they admit.
enum class LoginProgram
{
    Tester,         // administrators, teachers and students
    Editor,         // administrators and teachers
    Statistics,     // administrators and teachers
    Administration, // the accounts window: administrators and teachers
};

// True when a user with `role` may use `program`; a Denied account never may.
bool isRoleAdmitted(LoginProgram program, const QString& role);

// A message box to show: always with the error icon.
struct LoginMessage
{
    QString text;
    QString title;
};

struct LoginOutcome
{
    enum class Result
    {
        AccountFound,  // the session holds the account; the window steps aside
        AccountDenied, // the account is Denied: message, then the window steps aside
        WrongPassword, // no account has the password: message, the window stays
        NoKeyFiles,    // the persons folder holds no key file: message, the window stays
    };
    Result result = Result::WrongPassword;
    std::optional<LoginMessage> message; // every result but AccountFound

    // True when the login window steps aside and the main window decides.
    bool finished() const
    {
        return result == Result::AccountFound || result == Result::AccountDenied;
    }
};

// One login attempt with `enteredPassword` against the key files of
// `personsFolder`. Updates `session`: EnteredPassword always, KeyFileName
// emptied; on a match KeyFileName, Role, OwnerPath, UserName and Group are
// taken from the account (KeyFileName emptied again for a Denied account).
// Without a match the other values stay as they were. Key files that cannot
// be read are skipped.
LoginOutcome attemptLogin(const QString& personsFolder, const QString& enteredPassword,
                          LoginSession& session);

} // namespace examora
