#pragma once
// A class list turned into accounts without hand work: one account per CSV
// row (name[,group][,password]); a first row of column headings ("ФИО,Группа,Пароль")
// is the list's header. A missing password is drawn as the
// program's automatic passwords are; every password stays unique across the
// whole persons folder; a row that cannot be created is named with its
// reason and nothing of it is written. Used by examora-cli import-accounts
// and the accounts window's import.

#include "admin/core/account_row.h"

#include <QByteArray>
#include <QList>
#include <QString>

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

struct ImportResult
{
    QList<ImportedAccount> created;
    QList<ImportProblem> problems; // rows not created
    QString error;                 // the whole import was refused: nothing written
};

// The CSV text: UTF-8 (a byte order mark is skipped), else Windows-1251.
QString decodeCsvText(const QByteArray& bytes);

ImportResult ImportAccounts(const QString& personsFolder, const QString& csvText,
                            const ImportOptions& options, QRandomGenerator& random);

// The created accounts with their passwords, as CSV with a header row.
QByteArray importedAccountsCsv(const QList<ImportedAccount>& created);

// One line per row that was not created: "строка N: reason".
QStringList importProblemLines(const QList<ImportProblem>& problems);

// What the administrator program tells after an import.
QString importSummary(const ImportResult& result);

} // namespace examora::admin
