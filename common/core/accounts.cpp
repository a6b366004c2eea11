/*
 * Turns the key files of the PersonsFolder into account records. Files are listed by pattern, each
 * is read through the number-list reader, and its decoded lines are mapped by position onto the
 * record fields. The password lookup reads every key file in listing order and stops at the first
 * exact match.
 */
#include "accounts.h"

#include "folder_listing.h"
#include "number_list_file.h"

#include <QFileInfo>

namespace examora {
namespace {

// An index past the end gives an empty string, so a file with fewer lines yields empty trailing
// fields.
QString lineOrEmpty(const QStringList& lines, int index)
{
    return index < lines.size() ? lines[index] : QString();
}

AccountRecord recordFromLines(const QString& keyFileName, const QStringList& lines)
{
    AccountRecord record;
    record.keyFileName = keyFileName;
    record.password = lineOrEmpty(lines, 0);
    record.role = lineOrEmpty(lines, 1);
    record.ownerPath = lineOrEmpty(lines, 2);
    record.userName = lineOrEmpty(lines, 3);
    record.group = lineOrEmpty(lines, 4);
    return record;
}

} // namespace

QStringList enumerateAccountFiles(const QString& personsFolder)
{
    QStringList paths;
    for (const QString& name : listMatchingFiles(personsFolder + kKeyFilePattern)) {
        const QString path = personsFolder + name;
        // A listed name is kept only if a regular file exists at folder + name.
        if (QFileInfo(path).isFile())
            paths.append(path);
    }
    return paths;
}

namespace {

// Five decoded lines are asked for: password, role, owner path, user name, group.
constexpr int kAccountLines = 5;

AccountRead accountFromFile(const NumberListFile& file, const QString& path)
{
    AccountRead result;
    // On failure `ok` stays false, the record stays default, and the reader's error is passed on.
    if (!file.ok()) {
        result.error = file.error;
        return result;
    }
    result.ok = true;
    result.record = recordFromLines(fileNameOf(path), file.lines);
    return result;
}

} // namespace

AccountRead readAccount(const QString& path)
{
    return accountFromFile(readNumberListFile(path, FileKind::KeyFile, kAccountLines), path);
}

AccountRead decodeAccount(const QByteArray& content, const QString& path)
{
    return accountFromFile(decodeNumberListContent(content, path, kAccountLines), path);
}

AccountLookup FindAccountByPassword(const QString& personsFolder, const QString& entered)
{
    AccountLookup result;
    const QStringList paths = enumerateAccountFiles(personsFolder);
    if (paths.isEmpty()) {
        result.status = AccountLookup::Status::NoKeyFiles;
        return result;
    }
    for (const QString& path : paths) {
        const AccountRead account = readAccount(path);
        if (!account.ok) {
            // The bad file is recorded and skipped, so the accounts after it can still be found.
            result.skipped.append({fileNameOf(path), account.error});
            continue;
        }
        // The match is exact, and the first one in listing order wins. `skipped` then holds only
        // the files read before it.
        if (account.record.password == entered) {
            result.status = AccountLookup::Status::Found;
            result.record = account.record;
            return result;
        }
    }
    // Nothing matched: the status stays NotFound.
    return result;
}

std::optional<QString> readKeyFloppyFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    const NumberListFile file = readNumberListFile(path, FileKind::KeyFloppy, 1);
    if (!file.ok())
        return std::nullopt;
    return lineOrEmpty(file.lines, 0);
}

QStringList accountLines(const AccountRecord& record)
{
    // Same order as recordFromLines, so decoding these lines gives back every field except
    // keyFileName.
    return {record.password, record.role, record.ownerPath, record.userName, record.group};
}

} // namespace examora
