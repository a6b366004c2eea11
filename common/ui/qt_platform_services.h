#pragma once
// The platform services on Qt's own dialogs and message boxes.

#include "platform_services.h"

class QMessageBox;

namespace examora {

// Room a window manager's title bar takes besides the title (icon and buttons).
constexpr int kTitleBarButtonsWidth = 120;
// Makes a message box wide enough for its title (a long test title included),
// which the window manager would otherwise cut.
void widenForTitle(QMessageBox& box);

class QtPlatformServices : public PlatformServices
{
public:
    QtPlatformServices();

    MessageAnswer showMessage(const QString& text, const QString& title, MessageIcon icon,
                              MessageButtons buttons) override;
    std::optional<QString> chooseOpenFile(const FileDialogRequest& request) override;
    std::optional<QString> chooseSaveFile(const FileDialogRequest& request) override;
    std::optional<FontSpec> chooseFont(const FontSpec& initial) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;
    Result<void> startCommandLine(const QString& commandLine,
                                  const QString& workingFolder) override;
    bool openDocument(const QString& path) override;
    KeyDiskRoots keyDiskRoots() const override { return m_keyDiskRoots; }
    std::optional<QString> chooseKeyDiskFolder(const QStringList& folders) override;

    void setKeyDiskRoots(const KeyDiskRoots& roots) { m_keyDiskRoots = roots; }

private:
    KeyDiskRoots m_keyDiskRoots;
};

} // namespace examora
