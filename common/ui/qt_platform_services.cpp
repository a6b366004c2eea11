#include "qt_platform_services.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

namespace examora {
namespace {

QMessageBox::Icon toQtIcon(MessageIcon icon)
{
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
    return QDir(request.folder.isEmpty() ? QDir::currentPath() : request.folder)
        .filePath(request.fileName);
}

} // namespace

QtPlatformServices::QtPlatformServices() : m_floppyFolder(QStringLiteral("/media/floppy/")) {}

MessageAnswer QtPlatformServices::showMessage(const QString& text, const QString& title,
                                              MessageIcon icon, MessageButtons buttons)
{
    QMessageBox box(toQtIcon(icon), title, text);
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
        box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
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

std::optional<QFont> QtPlatformServices::chooseFont(const QFont& initial, QColor* color)
{
    Q_UNUSED(color); // Qt's font dialog has no colour; the colour stays as it was
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial);
    if (!ok)
        return std::nullopt;
    return font;
}

std::optional<QColor> QtPlatformServices::chooseColor(const QColor& initial)
{
    const QColor color = QColorDialog::getColor(initial);
    if (!color.isValid())
        return std::nullopt;
    return color;
}

bool QtPlatformServices::startCommandLine(const QString& commandLine, const QString& workingFolder)
{
    const auto command = splitCommandLine(commandLine);
    if (!command)
        return false;
    return QProcess::startDetached(command->program, command->arguments, workingFolder);
}

bool QtPlatformServices::openDocument(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString QtPlatformServices::floppyFolder() const
{
    return m_floppyFolder;
}

} // namespace examora
