// import: a question bank (GIFT, Aiken, Moodle XML) written as a new test,
// its pictures beside it. export: a test's variants as a GIFT or Moodle XML
// bank. Both name every question they leave out or change on standard error,
// "file:line: what", and end with 1 when a question was left out.

#include "cli_io.h"
#include "commands.h"

#include "common/core/accounts.h"
#include "common/core/file_io.h"
#include "common/core/folder_listing.h"
#include "common/core/number_list_file.h"
#include "common/picture/picture_decoding.h"
#include "editor/core/banks/bank_export.h"
#include "editor/core/banks/bank_import.h"
#include "editor/core/banks/bank_readers.h"
#include "editor/core/editor_texts.h"
#include "editor/core/field_limits.h"
#include "editor/core/test_editor.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

using namespace examora;
using namespace examora::editor;
using namespace examora::editor::banks;

namespace examora::cli {

namespace {

// The names are compared exactly as given. Aiken is accepted only for import, so "--to aiken"
// yields nullopt and a usage error.
std::optional<BankFormat> formatNamed(const QString& name, bool forExport)
{
    if (name == u"gift")
        return BankFormat::Gift;
    if (name == u"moodlexml")
        return BankFormat::MoodleXml;
    if (name == u"aiken" && !forExport)
        return BankFormat::Aiken;
    return std::nullopt;
}

// A comma is read as the decimal point, so "0,5" becomes 0.5. Text that does not parse, or parses
// to infinity or NaN, is refused.
std::optional<double> markValue(const QString& text)
{
    QString number = text;
    number.replace(u',', u'.');
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Every note becomes lines from reportLines, all written to standard error in the "file:line:
// what" form.
void writeReport(const QString& fileName, const QList<BankNote>& notes)
{
    for (const QString& line : reportLines(fileName, notes))
        writeErrLine(line);
}

} // namespace

int runImport(QStringList args)
{
    const QString command = QStringLiteral("import");
    QString from;
    QString markText;
    QString title;
    QString output;
    if (!takeOption(args, QStringLiteral("--from"), &from) ||
        !takeOption(args, QStringLiteral("--mark"), &markText) ||
        !takeOption(args, QStringLiteral("--title"), &title) ||
        !takeOption(args, QStringLiteral("-o"), &output))
        return usageError(command);
    ImportOptions options;
    options.nearest = takeFlag(args, QStringLiteral("--nearest"));
    options.replaceUnencodable = takeFlag(args, QStringLiteral("--replace-unencodable"));
    // Names are used as help unless --no-names is given.
    options.namesAsHelp = !takeFlag(args, QStringLiteral("--no-names"));
    const std::optional<BankFormat> format = formatNamed(from, false);
    // The flags are taken first. Then exactly one bank path must remain, and one starting with '-'
    // is an unknown option, not a file.
    if (!format || output.isEmpty() || args.size() != 1 || args.first().startsWith(u'-'))
        return usageError(command);
    // An empty or absent --mark leaves options.mark unset. A mark that is not a finite number is a
    // usage error.
    if (!markText.isEmpty()) {
        options.mark = markValue(markText);
        if (!options.mark)
            return usageError(command);
    }
    if (title.size() > FieldLimits::kWholeLine) {
        writeErrLine(QStringLiteral("название длиннее %1 символов").arg(FieldLimits::kWholeLine));
        return kExitUsage;
    }
    options.pictureSize = pictureNaturalSize;

    const QString bankPath = args.first();
    const QString bankName = QFileInfo(bankPath).fileName();
    const FileContent content = readWholeFile(bankPath, kBankFileKind);
    if (!content.ok) {
        writeErrLine(bankPath + QStringLiteral(": ") + content.error);
        return kExitFailure;
    }
    const BankReadResult bank = readBank(*format, content.bytes);
    // A bank that cannot be read is reported with its line number, and nothing is written.
    if (!bank.ok) {
        writeErrLine(kBankLine.arg(bankName).arg(bank.errorLine).arg(bank.error));
        writeErrLine(kBankCannotRead);
        return kExitFailure;
    }

    // The output name goes through testFileNameForSaving and is made absolute. Its folder becomes
    // the tests folder, so the pictures are written beside the test.
    const QString testPath = QFileInfo(testFileNameForSaving(output)).absoluteFilePath();
    EditorEnvironment environment;
    environment.user.role = kRoleAdministrator;
    environment.testsFolder = folderOf(testPath);
    environment.pictureCheck = pictureDecodes;
    TestEditor editor(environment);
    // The plan is built against the variant of the editor's fresh document, and its notes are
    // reported before anything is applied.
    const ImportPlan plan = planImport(bank, options, editor.document().variant);
    writeReport(bankName, plan.notes);
    // When every question was left out, the command exits with 1 before any file is written.
    if (plan.variants.isEmpty()) {
        writeErrLine(kImportNothing);
        return kExitFailure;
    }
    // The title goes into the design before the import is applied, and generate() refreshes the
    // document with it.
    if (!title.isEmpty()) {
        editor.document().design.title = title;
        editor.generate();
    }
    const ImportOutcome outcome = applyImport(editor, plan, true, options);
    writeReport(bankName, outcome.notes);
    // Text that the test file cannot encode stops the command before saving, so no test file
    // appears.
    if (!editor.lastGeneration().unencodable.isEmpty()) {
        writeErrLine(unencodableWarningText(editor.lastGeneration().unencodable));
        return kExitFailure;
    }
    const Result<SavedTest> saved = editor.saveTestFile(testPath);
    if (!saved) {
        writeErrLine(testPath + QStringLiteral(": ") + saved.reason());
        return kExitFailure;
    }
    if (!saved->warning.isEmpty())
        writeErrLine(saved->warning);
    writeOutLine(kImportDone.arg(outcome.ids.size()));
    // The test is saved even when questions were skipped, but the exit code is then 1.
    return plan.skipped == 0 ? kExitOk : kExitFailure;
}

int runExport(QStringList args)
{
    const QString command = QStringLiteral("export");
    QString to;
    QString output;
    if (!takeOption(args, QStringLiteral("--to"), &to) ||
        !takeOption(args, QStringLiteral("-o"), &output))
        return usageError(command);
    const std::optional<BankFormat> format = formatNamed(to, true);
    if (!format || args.size() != 1 || args.first().startsWith(u'-'))
        return usageError(command);
    const QString testPath = QFileInfo(args.first()).absoluteFilePath();
    const NumberListFile test = readNumberListFile(testPath, FileKind::TestFile);
    if (!test.ok()) {
        writeErrLine(testPath + QStringLiteral(": ") + test.error);
        return kExitFailure;
    }
    const BankFile bank = exportBank(*format, test.lines, folderOf(testPath));
    writeReport(QFileInfo(testPath).fileName(), bank.notes);
    // Without -o the bank goes to standard output. With -o it is written atomically, so a failed
    // write leaves no partial bank.
    if (output.isEmpty()) {
        writeOut(bank.bytes);
    } else {
        if (const Result<void> written = writeFileAtomically(output, bank.bytes); !written) {
            writeErrLine(output + QStringLiteral(": ") + written.reason());
            return kExitFailure;
        }
    }
    // Only Refused notes mark a question as left out. Changed questions still exit with 0. The
    // bank has already been written either way.
    bool leftOut = false;
    for (const BankNote& note : bank.notes)
        leftOut = leftOut || note.kind == BankNote::Kind::Refused;
    return leftOut ? kExitFailure : kExitOk;
}

} // namespace examora::cli
