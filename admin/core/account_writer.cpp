/*
 * Writes, denies and deletes account key files. SaveOnePassword runs its checks in a fixed order:
 * write access, field rules, password uniqueness across every other key file, Windows-1251
 * encodability, then encoded size. Only after all of them pass does it replace the file
 * atomically, so a refusal leaves the folder as it was. DenyAccount is a save with the denied
 * status; DeleteAccount removes one file.
 */
#include "account_writer.h"

#include "admin/core/admin_texts.h"
#include "admin/core/record_rules.h"
#include "common/core/accounts.h"
#include "common/core/cp1251.h"
#include "common/core/file_io.h"
#include "common/core/lab_layout.h"
#include "common/core/number_list_codec.h"
#include "common/core/number_list_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace examora::admin {
// Both paths are made absolute first, so a relative and an absolute spelling of one file compare
// equal, and "A.KEY" equals "a.key" on any disk.
bool sameKeyFilePath(const QString& a, const QString& b)
{
    return QFileInfo(a).absoluteFilePath().compare(QFileInfo(b).absoluteFilePath(),
                                                   Qt::CaseInsensitive) == 0;
}

namespace {

// Every field fits Windows-1251; a character it lacks is named for the user.
Result<void> checkEncodable(const QString& userName, const QString& password, const QString& group,
                            const QString& role, const QString& ownerStamp)
{
    // Each field is paired with its caption so the failure names the field in the user's words;
    // the first failing field is the one reported.
    const std::pair<const QString*, const QString*> fields[] = {
        {&kNameField, &userName}, {&kPasswordField, &password}, {&kGroupField, &group},
        {&kRoleField, &role},     {&kOwnerField, &ownerStamp},
    };
    for (const auto& [caption, text] : fields) {
        if (!isCp1251Encodable(*text))
            return Failure{kUnencodableFieldText.arg(*caption, *text)};
    }
    return {};
}

} // namespace

Result<SaveOutcome> SaveOnePassword(const QString& personsFolder, const QString& path,
                                    const QString& role, const QString& userName,
                                    const QString& password, const QString& group,
                                    const QString& ownerStamp)
{
    // Refused before anything is read or written: a clear reason, no half-done save.
    if (!mayWriteFolder(QFileInfo(path).absolutePath()))
        return Failure{kPersonsFolderNotWritableText.arg(QFileInfo(path).absolutePath())};
    if (const Result<void> fields = checkAccountFields(userName, password, group, role, ownerStamp);
        !fields)
        return Failure{fields.reason()};
    for (const QString& other : enumerateAccountFiles(personsFolder)) {
        // The file being saved is skipped, so re-saving a record with its own unchanged password
        // is not a clash.
        if (sameKeyFilePath(other, path))
            continue;
        const AccountRead account = readAccount(other);
        // Uniqueness cannot be vouched for past a key file that cannot be read.
        if (!account.ok)
            return Failure{account.error};
        // PasswordInUse is an outcome, not a failure, so callers can show their own message;
        // nothing has been written at this point.
        if (account.record.password == password)
            return SaveOutcome::PasswordInUse;
    }
    if (const Result<void> encodable = checkEncodable(userName, password, group, role, ownerStamp);
        !encodable)
        return Failure{encodable.reason()};
    // Written in this order: password, role, owner stamp, user name, group, under a new key each
    // save.
    const NumberListEncoding encoding =
        encodeNumberListFile({password, role, ownerStamp, userName, group}, NewFileKey());
    // Whatever the readers would refuse is never written.
    if (encoding.bytes.size() > largestFileSize(FileKind::KeyFile))
        return Failure{kKeyFileTooLargeText.arg(largestFileSize(FileKind::KeyFile))};
    if (const Result<void> written = writeFileAtomically(path, encoding.bytes); !written)
        return Failure{written.reason()};
    return SaveOutcome::Saved;
}

// The record's own password is kept, and the uniqueness check still runs against every other file,
// so a denied account goes on holding its password.
Result<SaveOutcome> DenyAccount(const QString& personsFolder, const AccountRow& record,
                                const QString& ownerStamp)
{
    return SaveOnePassword(personsFolder, record.path, kStatusDenied, record.userName,
                           record.password, record.group, ownerStamp);
}

Result<Deletion> DeleteAccount(const QString& path)
{
    // An empty path or a path that is not a regular file (the fresh row's) is NothingThere, not an
    // error.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return Deletion::NothingThere;
    QFile file(path);
    // The failure names the file with native separators and the error text QFile reports.
    if (!file.remove())
        return Failure{
            QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString())};
    return Deletion::Deleted;
}

} // namespace examora::admin
