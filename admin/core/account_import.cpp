/*
 * Turns CSV class-list text into key files, one account per row, and reports for each row whether
 * it was created or refused. ImportAccounts first checks the role and the folder's write access,
 * then reads every existing key file's password into a set. Each row then goes through
 * recordFromFields for its fields and gets a drawn password when it gave none. SaveOnePassword
 * writes it, and its password joins the set so later rows of the same list cannot reuse it. A
 * failing row is recorded with its CSV line and the loop moves on, so one bad row never stops the
 * rest. importClassList reads and decodes a file before handing the text to ImportAccounts, while
 * importSummary and importedAccountsCsv render the resulting report.
 */
#include "account_import.h"

#include "admin/core/account_writer.h"
#include "admin/core/admin_texts.h"
#include "admin/core/new_account.h"
#include "common/core/accounts.h"
#include "common/core/cp1251.h"
#include "common/core/csv.h"
#include "common/core/file_io.h"
#include "common/core/folder_listing.h"
#include "common/core/lab_layout.h"

#include <QSet>
#include <QStringDecoder>

namespace examora::admin {
namespace {

// A row may give at most name, group and password; recordFromFields refuses a fourth field, and
// isHeaderRow checks against the heading list's own size.
constexpr int kMaxFields = 3;
// Draws of a fresh automatic password before giving up on a crowded folder.
constexpr int kMaxPasswordDraws = 1000;

// Collects the password of every key file in the folder into one set, so duplicate checks during
// the import are lookups rather than rereads; the first unreadable file fails the whole
// collection, naming that file and its error.
Result<QSet<QString>> readUsedPasswords(const QString& personsFolder)
{
    QSet<QString> used;
    for (const QString& path : enumerateAccountFiles(personsFolder)) {
        const AccountRead account = readAccount(path);
        // Uniqueness cannot be vouched for past a key file that cannot be read.
        if (!account.ok)
            return Failure{kImportUnreadableKeyFile.arg(fileNameOf(path), account.error)};
        used.insert(account.record.password);
    }
    return used;
}

// Tries up to kMaxPasswordDraws results of AutoPassword(digits) and returns the first not in
// `used`; nullopt means every draw collided. The set is not updated here: the caller adds the
// password only after the save succeeds.
std::optional<QString> freePassword(int digits, const QSet<QString>& used, QRandomGenerator& random)
{
    for (int draw = 0; draw < kMaxPasswordDraws; ++draw) {
        const QString password = AutoPassword(digits, random);
        if (!used.contains(password))
            return password;
    }
    return std::nullopt;
}

// The row's account, or the reason it cannot be made.
Result<AccountRow> recordFromFields(const QStringList& fields, const ImportOptions& options)
{
    // Checked before any field is read, so a row with extra columns is refused whole instead of
    // losing them.
    if (fields.size() > kMaxFields)
        return Failure{kImportTooManyFields};
    // Every field is checked, so a line break anywhere in the row refuses it.
    for (const QString& field : fields) {
        if (field.contains(u'\n'))
            return Failure{kImportMultilineField};
    }
    AccountRow record;
    // value(0) yields an empty string when the row has no fields at all, so an empty row ends as
    // kImportNoName instead of an out-of-range index.
    record.userName = fields.value(0).trimmed();
    if (record.userName.isEmpty())
        return Failure{kImportNoName};
    // A missing or blank group falls back to options.group, which may itself be empty; e.g. row
    // "Smith,,123" with options.group "10A" gets group "10A".
    record.group = fields.value(1).trimmed();
    if (record.group.isEmpty())
        record.group = options.group;
    // The password fields of the programs turn letters into capitals.
    record.password = fields.value(2).trimmed().toUpper();
    // The role always comes from the options, never from the row.
    record.role = options.role;
    return record;
}

// The row's account written with a password nobody else holds, or why the
// row was not created.
Result<AccountRow> createAccount(const QStringList& fields, const QString& personsFolder,
                                 const ImportOptions& options, const QSet<QString>& used,
                                 QRandomGenerator& random)
{
    // A refused row is passed back unchanged, keeping recordFromFields's reason.
    Result<AccountRow> record = recordFromFields(fields, options);
    if (!record)
        return record;
    // An empty password after trimming means the row gave none, so one is drawn; a given password
    // is kept, uppercased.
    if (record->password.isEmpty()) {
        const std::optional<QString> drawn = freePassword(options.passwordDigits, used, random);
        if (!drawn)
            return Failure{kImportNoFreePassword};
        record->password = *drawn;
    }
    // Only a password the row gave itself can hit this, since a drawn one was already checked
    // against `used`, which holds the folder's passwords plus those created earlier in this
    // import.
    if (used.contains(record->password))
        return Failure{kImportPasswordInUse.arg(record->password)};
    // The path is set before saving so the returned record names the file that SaveOnePassword
    // writes.
    record->path = NewKeyFileName(personsFolder, random);
    const Result<SaveOutcome> saved =
        SaveOnePassword(personsFolder, record->path, record->role, record->userName,
                        record->password, record->group, options.ownerStamp);
    // SaveOnePassword rereads the folder itself, so a password another key file took after
    // readUsedPasswords ran is still caught, and it is reported with the same text as a clash
    // found above.
    if (!saved)
        return Failure{saved.reason()};
    if (*saved == SaveOutcome::PasswordInUse)
        return Failure{kImportPasswordInUse.arg(record->password)};
    return record;
}

// A first row whose every field is its column's heading (an empty one
// allowed after the name) heads the list.
bool isHeaderRow(const QStringList& fields)
{
    // A row with more fields than there are heading columns cannot be a header; this also keeps
    // the kImportColumnHeadings index in range.
    if (fields.isEmpty() || fields.size() > kImportColumnHeadings.size())
        return false;
    for (qsizetype column = 0; column < fields.size(); ++column) {
        const QString field = fields[column].trimmed();
        // Only the name column must carry a heading: "name,,password" is a header, while ",group"
        // is not, because an empty name matches no heading. Each field must equal a whole heading,
        // ignoring case.
        if (field.isEmpty() && column > 0)
            continue;
        if (!kImportColumnHeadings[column].contains(field, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

} // namespace

// Administrators are never made by an import; ImportAccounts refuses any other role before
// touching the folder.
bool isImportRole(const QString& role)
{
    return role == kRoleStudent || role == kRoleTeacher;
}

QString decodeCsvText(const QByteArray& bytes)
{
    // The whole buffer is decoded at once: any invalid UTF-8 sequence sets hasError, and then all
    // of it is decoded by decodeCp1251 instead, never a mix of the two.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text;
    return decodeCp1251(bytes);
}

// The refusals that return a failed Result (wrong role, unwritable folder, unreadable key file)
// all come before any row is written. Past them, every row lands in created or problems, except a
// skipped header row.
Result<ImportReport> ImportAccounts(const QString& personsFolder, const QString& csvText,
                                    const ImportOptions& options, QRandomGenerator& random)
{
    if (!isImportRole(options.role))
        return Failure{kImportWrongRole.arg(options.role, kRoleStudent, kRoleTeacher)};
    if (!mayWriteFolder(personsFolder))
        return Failure{kPersonsFolderNotWritableText.arg(personsFolder)};
    Result<QSet<QString>> used = readUsedPasswords(personsFolder);
    if (!used)
        return Failure{used.reason()};
    ImportReport report;
    const QList<CsvRecord> rows = parseCsv(csvText);
    for (const CsvRecord& row : rows) {
        // Only the very first parsed record may be a header, recognised by address since rows are
        // iterated by reference; a heading row further down is imported like any other row.
        if (&row == &rows.first() && isHeaderRow(row.fields))
            continue;
        const Result<AccountRow> record =
            createAccount(row.fields, personsFolder, options, *used, random);
        if (!record) {
            report.problems.append({row.line, record.reason()});
            continue;
        }
        // Adding the saved password makes a later row giving the same password fail at the check
        // in createAccount without rereading the folder.
        used->insert(record->password);
        report.created.append({row.line, *record});
    }
    return report;
}

// The header uses fixed English column names, not kImportColumnHeadings; the key file column holds
// only the file name, and passwords are written in plain text.
QByteArray importedAccountsCsv(const QList<ImportedAccount>& created)
{
    QByteArray out;
    appendCsvRecord(out,
                    {QStringLiteral("name"), QStringLiteral("group"), QStringLiteral("password"),
                     QStringLiteral("role"), QStringLiteral("key_file")});
    for (const ImportedAccount& account : created) {
        const AccountRow& record = account.record;
        appendCsvRecord(out, {record.userName, record.group, record.password, record.role,
                              fileNameOf(record.path)});
    }
    return out;
}

QStringList importProblemLines(const QList<ImportProblem>& problems)
{
    QStringList lines;
    for (const ImportProblem& problem : problems)
        lines.append(kImportProblemLine.arg(problem.line).arg(problem.reason));
    return lines;
}

// A list that readWholeFile cannot read (as FileKind::ClassList) fails the import with its error
// before any check or write.
Result<ImportReport> importClassList(const QString& personsFolder, const QString& csvPath,
                                     const ImportOptions& options, QRandomGenerator& random)
{
    const FileContent csv = readWholeFile(csvPath, FileKind::ClassList);
    if (!csv.ok)
        return Failure{csv.error};
    return ImportAccounts(personsFolder, decodeCsvText(csv.bytes), options, random);
}

ImportOptions windowImportOptions(const AdminSession& session,
                                  const std::optional<QString>& groupFilter, int passwordDigits)
{
    // Fields in ImportOptions order: group, role, owner stamp, digits. With no group filter the
    // default group is empty, and the user's key file path as owner stamp makes the imported
    // records his under ownedByViewer.
    return {groupFilter.value_or(QString()), kRoleStudent, session.currentKeyPath, passwordDigits};
}

// A refused import yields only the failure text; otherwise the created count, then the problem
// lines under their heading when any row failed.
QString importSummary(const Result<ImportReport>& result)
{
    if (!result)
        return kImportFailed.arg(result.reason());
    QString text = kImportCreated.arg(result->created.size());
    if (!result->problems.isEmpty())
        text += kImportSkippedHeading + importProblemLines(result->problems).join(u'\n');
    return text;
}

} // namespace examora::admin
