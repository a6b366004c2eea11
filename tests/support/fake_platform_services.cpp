/*
 * Implements the scripted fake of the platform services. Each call records what it was asked and
 * answers from a queue or a next-value that the test set beforehand; an empty queue means a
 * cancelled dialog. A file-scope pointer remembers the installed fake, so fakePlatform() can check
 * that it is still the object the services registry holds. installFakePlatformServices() must run
 * before fakePlatform(), as the window-test main does.
 */
#include "fake_platform_services.h"

#include <gtest/gtest.h>

namespace examora {
namespace {
// Does not own the object: after setPlatformServices the registry owns it, and this pointer only
// lets fakePlatform() find it and compare it.
FakePlatformServices* g_fake = nullptr;
}

MessageAnswer FakePlatformServices::showMessage(const QString& text, const QString& title,
                                                MessageIcon icon, MessageButtons buttons)
{
    messages.append({text, title, icon, buttons});
    // whileShowing runs before the Ok shortcut below, so it fires for plain Ok boxes too.
    // whileAsking fires only for boxes that ask a question.
    if (whileShowing)
        whileShowing();
    // Ok-only boxes need no script: they return Ok without taking anything from answers.
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    if (whileAsking)
        whileAsking();
    if (answers.isEmpty()) {
        // A question the test did not script is a question it did not expect.
        ADD_FAILURE() << "unexpected question \"" << text.toStdString() << "\" ("
                      << title.toStdString() << ")";
        // An unscripted question fails the test and then gets No, so the window code under test
        // still takes a definite branch.
        return MessageAnswer::No;
    }
    return answers.dequeue();
}

std::optional<QString> FakePlatformServices::chooseOpenFile(const FileDialogRequest& request)
{
    fileRequests.append(request);
    // An empty queue and a queued nullopt both read as a cancelled dialog.
    return openFiles.isEmpty() ? std::nullopt : openFiles.dequeue();
}

std::optional<QString> FakePlatformServices::chooseSaveFile(const FileDialogRequest& request)
{
    fileRequests.append(request);
    // Open and save requests go into the same fileRequests list, in call order.
    return saveFiles.isEmpty() ? std::nullopt : saveFiles.dequeue();
}

std::optional<FontSpec> FakePlatformServices::chooseFont(const FontSpec& initial)
{
    fontRequests.append(initial);
    return nextFont;
}

// The initial colour is neither recorded nor used; the dialog always yields nextColor.
std::optional<QColor> FakePlatformServices::chooseColor(const QColor&)
{
    return nextColor;
}

std::optional<QString> FakePlatformServices::chooseKeyDiskFolder(const QStringList& folders)
{
    keyDiskChoices.append(folders);
    return nextKeyDiskFolder;
}

Result<void> FakePlatformServices::startCommandLine(const QString& commandLine, const QString&)
{
    // While commandFailure is set, every start fails with that reason and the command line is not
    // recorded in startedCommandLines.
    if (commandFailure)
        return Failure{*commandFailure};
    startedCommandLines.append(commandLine);
    return {};
}

bool FakePlatformServices::openDocument(const QString& path)
{
    openedDocuments.append(path);
    return documentsOpen;
}

void FakePlatformServices::reset()
{
    // Assigning a fresh object clears every script and record but keeps this object's address, so
    // g_fake and the registry still point at it. Only the floppy folder is carried over.
    const QString floppy = m_floppyFolder;
    *this = FakePlatformServices();
    m_floppyFolder = floppy;
}

FakePlatformServices& installFakePlatformServices()
{
    auto fake = std::make_unique<FakePlatformServices>();
    // The raw pointer is taken before ownership moves into the registry.
    g_fake = fake.get();
    setPlatformServices(std::move(fake));
    return *g_fake;
}

FakePlatformServices& fakePlatform()
{
    // Aborts both when nothing was installed and when another implementation has since replaced
    // the fake in the registry.
    if (!g_fake || &platformServices() != g_fake)
        qFatal("the fake platform services are not installed");
    return *g_fake;
}

} // namespace examora
