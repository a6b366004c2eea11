// new-test: the TestText of a new test as the editor holds it after start.
// check-test: a test file opened as the editor opens it for an administrator,
// printed as the text the editor holds after the open.

#include "cli_io.h"
#include "commands.h"
#include "installation.h"

#include "common/core/accounts.h"
#include "common/picture/picture_decoding.h"
#include "editor/core/test_editor.h"

#include <QFileInfo>

using namespace examora;
using namespace examora::editor;

namespace examora::cli {

namespace {

// The editor's start in the current installation folder, logged in as an administrator.
EditorEnvironment installationEnvironment()
{
    // The installation is optional and path file errors only warn, so the editor still starts
    // outside any installation, with an unreadable path file named and the defaults used.
    const Result<DataFolders> installation =
        openInstallation(Installation::Optional, PathFileErrors::Warn);
    // An installation folder that cannot be entered is named; the command
    // goes on without its folders.
    if (!installation)
        writeErrLine(installation.reason());
    // On failure the environment takes the folders of a default-constructed DataFolders.
    const DataFolders folders = installation ? *installation : DataFolders();
    EditorEnvironment environment;
    // The role is set before the editor is built, which gives check-test the administrator's view
    // of a test file.
    environment.user.role = kRoleAdministrator;
    environment.personsFolder = folders.personsFolder;
    environment.testsFolder = folders.testsFolder;
    environment.pictureCheck = pictureDecodes;
    return environment;
}

// Key files the editor could not read are warnings on standard error; they never change the exit
// code.
void reportUnreadableKeyFiles(const TestEditor& editor)
{
    for (const QString& file : editor.unreadableKeyFiles())
        writeErrLine(QStringLiteral("предупреждение: пропущен файл учётной записи ") + file);
}

void printText(const QStringList& text)
{
    for (const QString& line : text)
        writeOutLine(line);
}

// Every warning goes to standard error, so standard output holds only the test text. Cut lines and
// dropped message rows are stored 0-based and printed with 1 added.
void reportOpenWarnings(const TestEditor& editor, const OpenOutcome& outcome)
{
    const GenerationResult& generation = editor.lastGeneration();
    for (const CutLine& cut : generation.cutLines)
        writeErrLine(QStringLiteral("предупреждение: строка %1 обрезана до 63 символов: %2")
                         .arg(cut.lineIndex + 1)
                         .arg(cut.fullLine));
    const QuestionMap& map = editor.document().map;
    // Checks of the map against the variants are made only outside random mode.
    if (!map.randomMode()) {
        for (const QString& id : map.idsWithoutVariant(generation.variantIds))
            writeErrLine(
                QStringLiteral("предупреждение: в карте вопросов id \"%1\", но такого варианта нет")
                    .arg(id));
        for (const QString& id : map.variantsNotInMap(generation.variantIds))
            writeErrLine(
                QStringLiteral("предупреждение: вариант %1 не стоит ни в одной строке карты")
                    .arg(id));
    }
    const ScoreMessages& messages = editor.document().messages;
    for (int row : generation.droppedMessageRows) {
        // droppedMessageRows index the rows of the document's score messages, so each row's three
        // fields can be shown.
        const ScoreMessageRow& message = messages.rows[row];
        writeErrLine(
            QStringLiteral("предупреждение: сообщение об оценке в строке %1 пропущено (пустое "
                           "поле или граница не число): %2 / %3 / %4")
                .arg(row + 1)
                .arg(message.text, message.lower, message.upper));
    }
    // Rows past the twelfth come from the open outcome rather than the document, and they carry no
    // row number.
    for (const ScoreMessageRow& message : outcome.lostMessageRows)
        writeErrLine(
            QStringLiteral(
                "предупреждение: сообщение об оценке после 12-й строки пропущено: %1 / %2 / %3")
                .arg(message.text, message.lower, message.upper));
}

} // namespace

int runNewTest(QStringList args)
{
    if (!args.isEmpty())
        return usageError(QStringLiteral("new-test"));
    // new-test takes no arguments; the text printed is what the editor holds right after
    // construction.
    const TestEditor editor(installationEnvironment());
    reportUnreadableKeyFiles(editor);
    printText(editor.text());
    return kExitOk;
}

int runCheckTest(QStringList args)
{
    if (args.size() != 1)
        return usageError(QStringLiteral("check-test"));
    // The path is made absolute before installationEnvironment runs, because that call may enter
    // the installation folder and change the current directory.
    const QString testFile = QFileInfo(args.first()).absoluteFilePath();
    TestEditor editor(installationEnvironment());
    reportUnreadableKeyFiles(editor);
    const OpenOutcome outcome = editor.openTestFile(testFile);
    // A file that does not open prints only the full message; no warnings or text follow.
    if (!outcome.opened()) {
        writeErrLine(outcome.fullMessage());
        return kExitFailure;
    }
    reportOpenWarnings(editor, outcome);
    printText(editor.text());
    return kExitOk;
}

} // namespace examora::cli
