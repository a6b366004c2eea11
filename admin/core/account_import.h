#pragma once
// A class list turned into accounts without hand work: one account per CSV
// row (name[,group][,password]); a first row of column headings ("ФИО,Группа,Пароль")
// is the list's header. A missing password is drawn as the
// program's automatic passwords are; every password stays unique across the
// whole persons folder; a row that cannot be created is named with its
// reason and nothing of it is written. Used by examora-cli import-accounts
// and the accounts window's import.

#include "admin/core/account_row.h"
#include "admin/core/admin_session.h"
#include "common/core/result.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class QRandomGenerator;

namespace examora::admin {

struct ImportOptions
{
    QString group;      // for rows that give none
    QString role;       // "Студент" or "Преподаватель"
    QString ownerStamp; // written as the owner path of every account
    int passwordDigits = 10;
};

// The roles an import may give.
bool isImportRole(const QString& role);

struct ImportedAccount
{
    int line = 0; // the CSV line the account came from
    AccountRow record;
};

struct ImportProblem
{
    int line = 0;
    QString reason;
};

// What an import made of the list's rows. A refused import (nothing
// written) is a failed Result<ImportReport> with its reason.
struct ImportReport
{
    QList<ImportedAccount> created;
    QList<ImportProblem> problems; // rows not created
};

// The CSV text: UTF-8 (a byte order mark is skipped), else Windows-1251.
QString decodeCsvText(const QByteArray& bytes);

Result<ImportReport> ImportAccounts(const QString& personsFolder, const QString& csvText,
                                    const ImportOptions& options, QRandomGenerator& random);

// The whole import of the class list at `csvPath` (read bounded, then
// decoded): a list that cannot be read refuses the import with its reason.
// The accounts window and examora-cli import-accounts both go this way.
Result<ImportReport> importClassList(const QString& personsFolder, const QString& csvPath,
                                     const ImportOptions& options, QRandomGenerator& random);

// What the accounts window imports: only students (a teacher may give no
// other role, an administrator changes roles one by one afterwards), owned
// by the user, in the group of the tab shown unless a row names its own.
ImportOptions windowImportOptions(const AdminSession& session,
                                  const std::optional<QString>& groupFilter, int passwordDigits);

// The created accounts with their passwords, as CSV with a header row.
QByteArray importedAccountsCsv(const QList<ImportedAccount>& created);

// One line per row that was not created: "строка N: reason".
QStringList importProblemLines(const QList<ImportProblem>& problems);

// What the administrator program tells after an import, refused or done.
QString importSummary(const Result<ImportReport>& result);

} // namespace examora::admin
