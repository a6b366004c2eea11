#pragma once
// Everything the programs take from the operating system goes through this
// interface: message boxes, file, font and colour dialogs, starting a help
// command line, opening a document, the floppy drive. Windows and dialogs
// never call QMessageBox or a QFileDialog themselves; tests install a fake
// that records every message and answers from a script.

#include "common/core/key_disk.h"
#include "common/core/result.h"
#include "common/core/test_format.h"

#include <QColor>
#include <QString>

#include <memory>
#include <optional>

namespace examora {

enum class MessageIcon
{
    None,
    Error,
    Warning,
    Question,
    Information
};
// YesNoDefaultNo: a Yes/No question whose Enter (and Escape) answer No,
// for questions whose Yes cannot be undone.
enum class MessageButtons
{
    Ok,
    YesNo,
    YesNoCancel,
    YesNoDefaultNo
};
enum class MessageAnswer
{
    Ok,
    Yes,
    No,
    Cancel
};

struct FileDialogRequest
{
    QString caption;
    QString folder;   // where the dialog starts
    QString filter;   // e.g. "Тесты (*.TST)"
    QString fileName; // preselected name
    QString defaultSuffix;
};

class PlatformServices
{
public:
    virtual ~PlatformServices() = default;

    virtual MessageAnswer showMessage(const QString& text, const QString& title, MessageIcon icon,
                                      MessageButtons buttons = MessageButtons::Ok) = 0;
    // A Yes/No question with the question icon; true for Yes.
    bool askYesNo(const QString& text, const QString& title);
    // The standard error box for an unexpected failure.
    void showError(const QString& text);

    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> chooseOpenFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> chooseSaveFile(const FileDialogRequest& request) = 0;
    // The font dialog: face (the test's own family names), size, one style and
    // colour. OK without a change gives back `initial` exactly.
    virtual std::optional<FontSpec> chooseFont(const FontSpec& initial) = 0;
    virtual std::optional<QColor> chooseColor(const QColor& initial) = 0;

    // Starts a command line in its own window without waiting and without a
    // shell: the line is split into a program and its arguments.
    // A line that could not be started gives the reason, for the user.
    virtual Result<void> startCommandLine(const QString& commandLine,
                                          const QString& workingFolder) = 0;
    // Opens a document with the program associated with its type.
    virtual bool openDocument(const QString& path) = 0;
    // Where the removable volumes that stand for drive A: are mounted.
    virtual KeyDiskRoots keyDiskRoots() const = 0;
    // The mounted removable volumes, each a folder ending in "/".
    QStringList keyDiskFolders() const;
    // Asks which of several volumes to write the key disk on; nothing when
    // the user cancelled.
    virtual std::optional<QString> chooseKeyDiskFolder(const QStringList& folders) = 0;
};

// The services in force; a Qt implementation unless a test installed another.
PlatformServices& platformServices();
// Installs services (tests); returns the previous ones.
std::unique_ptr<PlatformServices> setPlatformServices(std::unique_ptr<PlatformServices> services);

// The program and arguments of a command line, split as a shell would
// without running one (quotes group words; nothing is expanded).
struct CommandLine
{
    QString program;
    QStringList arguments;
};
std::optional<CommandLine> splitCommandLine(const QString& commandLine);

} // namespace examora
