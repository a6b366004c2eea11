#pragma once
// User key files: one account per file "*.KEY" in the PersonsFolder, lines
// 2..6 encoded: password, role, owner path, user name, group.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace examora {

inline const QString kRoleAdministrator = QStringLiteral("Администратор");
inline const QString kRoleTeacher = QStringLiteral("Преподаватель");
inline const QString kRoleStudent = QStringLiteral("Студент");
inline const QString kStatusDenied = QStringLiteral("Нет доступа");
inline const QString kKeyFilePattern = QStringLiteral("*.KEY");

struct AccountRecord
{
    QString keyFileName; // e.g. "12345678.KEY", without folder
    QString password;
    QString role;
    QString ownerPath;
    QString userName;
    QString group;
};

// Full paths of the key files in the PersonsFolder, in enumeration order;
// names whose file does not exist at folder + name are skipped.
QStringList enumerateAccountFiles(const QString& personsFolder);

struct AccountRead
{
    bool ok = false;
    AccountRecord record;
    QString error; // an unreadable file or a first line that is no whole number
};

// Reads and decodes the whole record; a file that ends early gives empty fields.
AccountRead readAccount(const QString& path);
// The same for file content already read.
AccountRead decodeAccount(const QByteArray& content, const QString& path);

// A key file that could not be read or decoded, with the reason.
struct SkippedKeyFile
{
    QString fileName; // without folder
    QString reason;
    bool operator==(const SkippedKeyFile&) const = default;
};

struct AccountLookup
{
    enum class Status
    {
        Found,
        NotFound,
        NoKeyFiles, // the folder holds no key file at all (or does not exist)
    } status = Status::NotFound;
    AccountRecord record;
    // Bad key files met before the match (all of them when nothing matched).
    QList<SkippedKeyFile> skipped;
};

// The first account in enumeration order whose password equals `entered`
// exactly. A key file that cannot be read or whose first line is no whole
// number is skipped, so one bad file never locks out the accounts after it.
AccountLookup FindAccountByPassword(const QString& personsFolder, const QString& entered);

// The password stored on a key floppy file, or nothing when the file is
// missing, unreadable or its first line is no whole number.
std::optional<QString> readKeyFloppyFile(const QString& path);

// The six text lines of a key file (password first).
QStringList accountLines(const AccountRecord& record);

} // namespace examora
