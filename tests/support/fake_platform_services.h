#pragma once
// Platform services for window tests: every message is recorded, and
// questions, dialogs and command lines are answered from a script.

#include "common/ui/platform_services.h"

#include <QList>
#include <QQueue>
#include <QStringList>

#include <functional>
#include <optional>

namespace examora {

struct RecordedMessage
{
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

class FakePlatformServices : public PlatformServices
{
public:
    MessageAnswer showMessage(const QString& text, const QString& title, MessageIcon icon,
                              MessageButtons buttons) override;
    std::optional<QString> chooseOpenFile(const FileDialogRequest& request) override;
    std::optional<QString> chooseSaveFile(const FileDialogRequest& request) override;
    std::optional<FontSpec> chooseFont(const FontSpec& initial) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;
    Result<void> startCommandLine(const QString& commandLine,
                                  const QString& workingFolder) override;
    bool openDocument(const QString& path) override;
    // The fixed folder is m_floppyFolder; m_keyDiskParents add volumes.
    KeyDiskRoots keyDiskRoots() const override { return {m_keyDiskParents, {m_floppyFolder}}; }
    std::optional<QString> chooseKeyDiskFolder(const QStringList& folders) override;

    // Script: answers for Yes/No questions (a question with no answer left
    // fails the test and is answered No), file names for the next dialogs
    // (nothing = cancelled), a font and a colour.
    QQueue<MessageAnswer> answers;
    QQueue<std::optional<QString>> openFiles;
    QQueue<std::optional<QString>> saveFiles;
    std::optional<FontSpec> nextFont;
    std::optional<QColor> nextColor;
    // Runs while a Yes/No question is open, before it is answered (what a
    // timer or another machine does meanwhile).
    std::function<void()> whileAsking;
    // Runs while any message box is open, an Ok box included.
    std::function<void()> whileShowing;
    std::optional<QString> nextKeyDiskFolder; // nothing = cancelled
    bool documentsOpen = true;                // false: no program opens a document
    std::optional<QString> commandFailure;    // the reason a command line does not start

    // Records.
    QList<RecordedMessage> messages;
    QList<FileDialogRequest> fileRequests;
    QList<FontSpec> fontRequests; // the font each font dialog opened with
    QStringList startedCommandLines;
    QStringList openedDocuments;
    QList<QStringList> keyDiskChoices; // the volumes offered each time

    QString m_floppyFolder = QStringLiteral("/nonexistent-floppy/");
    QStringList m_keyDiskParents;

    void reset();
};

// Installs a fresh fake and returns it (owned by the services registry).
FakePlatformServices& installFakePlatformServices();
// The fake in force; aborts when another implementation is installed.
FakePlatformServices& fakePlatform();

} // namespace examora
