/*
 * Runs the question bank commands: each one first regenerates, so the document matches the
 * controls, then asks for a file through the platform services, starting in the test's current
 * tests folder. An import is previewed against the current variant; when the preview is ready, the
 * author is asked to agree before applyImport changes the test, and then the tabs and the text are
 * refreshed. An export writes the bytes from exportBank in one atomic write and reports the
 * question count, the path and the notes.
 */
#include "bank_commands.h"

#include "common/core/file_io.h"
#include "common/core/folder_listing.h"
#include "common/picture/picture_decoding.h"
#include "common/ui/platform_services.h"
#include "editor/core/banks/bank_export.h"
#include "editor/core/banks/bank_import.h"
#include "editor/core/banks/bank_readers.h"
#include "editor/core/editor_texts.h"

namespace examora::editor {

using namespace banks;

bool BankCommands::importQuestions()
{
    m_host.regenerate();
    FileDialogRequest request;
    request.caption = kImportTitle;
    request.folder = m_host.editor().document().currentTestsFolder;
    request.filter = kBankOpenFilter;
    const std::optional<QString> path = platformServices().chooseOpenFile(request);
    // The dialog was cancelled.
    if (!path)
        return false;
    ImportOptions options;
    // pictureNaturalSize is the function the import uses to size pictures.
    options.pictureSize = pictureNaturalSize;
    const ImportPreview preview = previewImport(*path, options, m_host.editor().document().variant);
    switch (preview.status) {
    case ImportPreview::Status::Unreadable:
        platformServices().showMessage(preview.message, kImportTitle, MessageIcon::Error);
        return false;
    case ImportPreview::Status::Nothing:
        platformServices().showMessage(preview.message, kImportTitle, MessageIcon::Warning);
        return false;
    case ImportPreview::Status::Ready:
        break;
    }
    // A No leaves the test untouched.
    if (!platformServices().askYesNo(preview.message, kImportTitle))
        return false;
    const ImportOutcome outcome = applyImport(m_host.editor(), preview.plan, false, options);
    // The import changed the document, so the tabs are filled again before the new text is shown.
    m_host.loadControls();
    m_host.showGeneration();
    platformServices().showMessage(importDoneText(fileNameOf(*path), outcome), kImportTitle,
                                   MessageIcon::Information);
    return true;
}

void BankCommands::exportQuestions()
{
    m_host.regenerate();
    const TestEditor& editor = m_host.editor();
    FileDialogRequest request;
    request.caption = kExportTitle;
    request.folder = editor.document().currentTestsFolder;
    request.filter = kBankSaveFilter;
    request.defaultSuffix = QStringLiteral("xml");
    const std::optional<QString> path = platformServices().chooseSaveFile(request);
    if (!path)
        return;
    // The bank's format is chosen from the chosen path.
    const BankFile bank =
        exportBank(exportFormatFor(*path), editor.text(), editor.document().currentTestsFolder);
    // When the write fails, its reason is shown and no success message follows.
    if (const Result<void> written = writeFileAtomically(*path, bank.bytes); !written) {
        platformServices().showMessage(written.reason(), kExportTitle, MessageIcon::Error);
        return;
    }
    // The question count fills the first placeholder and the path the second; the note lines are
    // added after them.
    QString text = kExportDone.arg(bank.questions).arg(*path);
    for (const QString& line : reportLines(fileNameOf(*path), bank.notes))
        text += u'\n' + line;
    platformServices().showMessage(text, kExportTitle, MessageIcon::Information);
}

} // namespace examora::editor
