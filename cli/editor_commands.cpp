// new-test: the TestText of a new test as the editor holds it after start.
// check-test: a test file opened as the editor opens it for an administrator,
// printed as the text the editor holds after the open.

#include "cli_io.h"
#include "commands.h"

#include "common/core/accounts.h"
#include "common/core/installation_folders.h"
#include "editor/core/test_editor.h"

using namespace examora;
using namespace examora::editor;

namespace examora::cli {

namespace {

// The editor's start in the current installation folder, logged in as an administrator.
EditorEnvironment installationEnvironment()
{
    const FolderResolution resolution = ResolveDataFolders(currentRunFolder());
    if (!resolution.error.isEmpty())
        writeErrLine(resolution.error);
    EditorEnvironment environment;
    environment.user.role = kRoleAdministrator;
    environment.personsFolder = resolution.folders.personsFolder;
    environment.testsFolder = resolution.folders.testsFolder;
    return environment;
}

void reportUnreadableKeyFiles(const TestEditor& editor)
{
    for (const QString& file : editor.unreadableKeyFiles())
        writeErrLine(QStringLiteral("warning: key file skipped: ") + file);
}

void printText(const QStringList& text)
{
    for (const QString& line : text)
        writeOutLine(line);
}

void reportOpenWarnings(const TestEditor& editor, const OpenOutcome& outcome)
{
    const GenerationResult& generation = editor.lastGeneration();
    for (const CutLine& cut : generation.cutLines)
        writeErrLine(QStringLiteral("warning: line %1 cut to 63 characters: %2")
                         .arg(cut.lineIndex + 1)
                         .arg(cut.fullLine));
    const QuestionMap& map = editor.document().map;
    if (!map.randomMode()) {
        for (const QString& id : map.idsWithoutVariant(generation.variantIds))
            writeErrLine(
                QStringLiteral("warning: the map names id \"%1\", which is no variant").arg(id));
        for (const QString& id : map.variantsNotInMap(generation.variantIds))
            writeErrLine(QStringLiteral("warning: variant %1 stands in no map row").arg(id));
    }
    const ScoreMessages& messages = editor.document().messages;
    for (int row : generation.droppedMessageRows) {
        const ScoreMessageRow& message = messages.rows[row];
        writeErrLine(QStringLiteral("warning: score message row %1 dropped (a field is empty or "
                                    "a bound is no number): %2 / %3 / %4")
                         .arg(row + 1)
                         .arg(message.text, message.lower, message.upper));
    }
    for (const ScoreMessageRow& message : outcome.lostMessageRows)
        writeErrLine(QStringLiteral("warning: score message beyond row 12 dropped: %1 / %2 / %3")
                         .arg(message.text, message.lower, message.upper));
}

} // namespace

int runNewTest(QStringList args)
{
    if (!args.isEmpty()) {
        writeErrLine(QStringLiteral("usage: examora-cli new-test"));
        return kExitUsage;
    }
    const TestEditor editor(installationEnvironment());
    reportUnreadableKeyFiles(editor);
    printText(editor.text());
    return kExitOk;
}

int runCheckTest(QStringList args)
{
    if (args.size() != 1) {
        writeErrLine(QStringLiteral("usage: examora-cli check-test FILE"));
        return kExitUsage;
    }
    TestEditor editor(installationEnvironment());
    reportUnreadableKeyFiles(editor);
    const OpenOutcome outcome = editor.openTestFile(args.first());
    if (!outcome.opened()) {
        writeErrLine(outcome.fullMessage());
        return kExitFailure;
    }
    reportOpenWarnings(editor, outcome);
    printText(editor.text());
    return kExitOk;
}

} // namespace examora::cli
