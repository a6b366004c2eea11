/*
 * Implements the platform interface with Qt's standard widgets. Message boxes get the program's
 * own button captions and plain-text content, and file, font, colour and list dialogs turn a
 * cancel into an empty optional. Commands start detached, and documents open through the desktop
 * once a handler for their type is known to exist. Dialogs are parentless and run their own local
 * event loop through exec or a static getter. The key-disk roots are computed once in the
 * constructor from the Unix login name and can be replaced through setKeyDiskRoots.
 */
#include "qt_platform_services.h"

#include "common/core/common_texts.h"

#include "font_dialog.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace examora {
namespace {

QMessageBox::Icon toQtIcon(MessageIcon icon)
{
    // MessageIcon::None, and any value outside the named cases, gives a box without an icon.
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QString startPath(const FileDialogRequest& request)
{
    // An empty folder means the process's current directory; QDir::filePath leaves an absolute
    // fileName as it is.
    return QDir(request.folder.isEmpty() ? QDir::currentPath() : request.folder)
        .filePath(request.fileName);
}

QString loginName()
{
#ifdef Q_OS_UNIX
    // Outside Unix, or when the user id has no password entry, the name is empty.
    if (const passwd* entry = ::getpwuid(::getuid()))
        return QString::fromLocal8Bit(entry->pw_name);
#endif
    return QString();
}

// Whether the desktop names a program for the file's type. The opener that
// Qt starts (xdg-open) is detached and fails silently when there is none, so
// ask first; where the desktop cannot be asked, Qt's own answer stands.
bool desktopHasProgramFor(const QString& path)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // With no xdg-mime on the path there is nothing to ask, so opening is simply attempted.
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (query.isEmpty())
        return true;
    QProcess process;
    process.start(query, {QStringLiteral("query"), QStringLiteral("default"),
                          QMimeDatabase().mimeTypeForFile(path).name()});
    constexpr int kQueryMs = 5000;
    // A query still running after five seconds is killed and reaped before the QProcess goes out
    // of scope, and the file is then treated as openable.
    if (!process.waitForFinished(kQueryMs)) {
        process.kill();
        process.waitForFinished();
        return true;
    }
    return !process.readAllStandardOutput().trimmed().isEmpty();
#else
    Q_UNUSED(path);
    return true;
#endif
}

} // namespace

QtPlatformServices::QtPlatformServices() : m_keyDiskRoots(defaultKeyDiskRoots(loginName())) {}

void widenForTitle(QMessageBox& box)
{
    // Measured in a bold copy of the box font and widened by kTitleBarButtonsWidth: a title 300
    // pixels wide asks for 420.
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int width =
        QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarButtonsWidth;
    // A zero-height spacer spanning every column in a new last row sets the box's minimum width; a
    // box whose layout is not a grid keeps its width.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

MessageAnswer QtPlatformServices::showMessage(const QString& text, const QString& title,
                                              MessageIcon icon, MessageButtons buttons)
{
    QMessageBox box(toQtIcon(icon), title, text);
    // Texts come from files (names, titles, reactions): never taken as markup.
    box.setTextFormat(Qt::PlainText);
    widenForTitle(box);
    // Ok boxes take the short path at the end; the others get Yes and No with the program's
    // captions, plus Cancel for YesNoCancel.
    if (buttons != MessageButtons::Ok) {
        const bool cancel = buttons == MessageButtons::YesNoCancel;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No |
                               (cancel ? QMessageBox::Cancel : QMessageBox::NoButton));
        box.button(QMessageBox::Yes)->setText(kYesCaption);
        box.button(QMessageBox::No)->setText(kNoCaption);
        // YesNoDefaultNo makes No both the Enter and the Escape button; the other Yes/No kinds
        // default to Yes.
        if (buttons == MessageButtons::YesNoDefaultNo) {
            box.setDefaultButton(QMessageBox::No);
            box.setEscapeButton(QMessageBox::No);
        } else {
            box.setDefaultButton(QMessageBox::Yes);
        }
        if (cancel) {
            box.button(QMessageBox::Cancel)->setText(kCancelCaption);
            box.setEscapeButton(QMessageBox::Cancel);
        }
        switch (box.exec()) {
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        default:
            // Any other result, such as closing the box without a button, reads as Cancel where
            // Cancel exists and as No otherwise.
            return cancel ? MessageAnswer::Cancel : MessageAnswer::No;
        }
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::Ok;
}

std::optional<QString> QtPlatformServices::chooseOpenFile(const FileDialogRequest& request)
{
    const QString path =
        QFileDialog::getOpenFileName(nullptr, request.caption, startPath(request), request.filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtPlatformServices::chooseSaveFile(const FileDialogRequest& request)
{
    QFileDialog dialog(nullptr, request.caption, startPath(request), request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<FontSpec> QtPlatformServices::chooseFont(const FontSpec& initial)
{
    FontDialog dialog(initial);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosenFont();
}

std::optional<QColor> QtPlatformServices::chooseColor(const QColor& initial)
{
    const QColor color = QColorDialog::getColor(initial);
    if (!color.isValid())
        return std::nullopt;
    return color;
}

Result<void> QtPlatformServices::startCommandLine(const QString& commandLine,
                                                  const QString& workingFolder)
{
    const auto command = splitCommandLine(commandLine);
    // A line that splitCommandLine cannot turn into a program is reported with the empty-command
    // reason.
    if (!command)
        return Failure{kCommandNotStarted.arg(commandLine, kEmptyCommandLine)};
    QProcess process;
    process.setProgram(command->program);
    process.setArguments(command->arguments);
    process.setWorkingDirectory(workingFolder);
    // startDetached uses the program, arguments and working folder set above, so the started
    // process does not depend on this QProcess, which is destroyed on return.
    if (!process.startDetached())
        return Failure{kCommandNotStarted.arg(commandLine, process.errorString())};
    return {};
}

bool QtPlatformServices::openDocument(const QString& path)
{
    if (!desktopHasProgramFor(path))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

std::optional<QString> QtPlatformServices::chooseKeyDiskFolder(const QStringList& folders)
{
    bool ok = false;
    const QString folder =
        QInputDialog::getItem(nullptr, kKeyDiskTitle, kKeyDiskQuestion, folders, 0, false, &ok);
    if (!ok || folder.isEmpty())
        return std::nullopt;
    return folder;
}

} // namespace examora
