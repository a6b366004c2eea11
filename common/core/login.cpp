/*
 * Runs one login attempt. It looks the password up among the persons folder's key files, writes
 * the result into the given session, and returns an outcome with any message to show. Whether the
 * role may use a program is a separate check that each program makes afterwards.
 */
#include "login.h"

#include "common/core/common_texts.h"

#include "accounts.h"

#include <QDir>
#include <QFileInfo>

namespace examora {

bool isRoleAdmitted(LoginProgram program, const QString& role)
{
    // Administrators and teachers pass for every program, and students pass only for the tester,
    // so any other role text, Denied included, is refused.
    if (role == kRoleAdministrator || role == kRoleTeacher)
        return true;
    return program == LoginProgram::Tester && role == kRoleStudent;
}

QString noKeyFilesText(const QString& personsFolder)
{
    // An empty folder setting means the current directory, shown as an absolute native path so the
    // user sees which folder was searched.
    const QString shown = QDir::toNativeSeparators(
        QFileInfo(personsFolder.isEmpty() ? QStringLiteral(".") : personsFolder)
            .absoluteFilePath());
    return kNoKeyFilesText.arg(shown);
}

LoginOutcome attemptLogin(const QString& personsFolder, const QString& enteredPassword,
                          LoginSession& session)
{
    LoginOutcome outcome;
    session.enteredPassword = enteredPassword;
    // Cleared before the lookup so that a failed attempt never keeps the key file of an earlier
    // login.
    session.keyFileName.clear();

    const AccountLookup lookup = FindAccountByPassword(personsFolder, enteredPassword);
    switch (lookup.status) {
    case AccountLookup::Status::NoKeyFiles:
        outcome.result = LoginOutcome::Result::NoKeyFiles;
        outcome.message = LoginMessage{noKeyFilesText(personsFolder), kNoKeyFilesTitle};
        return outcome;
    case AccountLookup::Status::NotFound:
        outcome.result = LoginOutcome::Result::WrongPassword;
        outcome.message = LoginMessage{kWrongPasswordText, kWrongPasswordTitle};
        return outcome;
    case AccountLookup::Status::Found:
        break;
    }

    const AccountRecord& account = lookup.record;
    enterAccount(session, account);
    if (account.role == kStatusDenied) {
        // enterAccount has already filled the session, new login number included, but a Denied
        // account keeps no key file.
        session.keyFileName.clear();
        outcome.result = LoginOutcome::Result::AccountDenied;
        outcome.message = LoginMessage{kDeniedText, kDeniedTitle};
        return outcome;
    }
    outcome.result = LoginOutcome::Result::AccountFound;
    return outcome;
}

} // namespace examora
