#pragma once
// The platform services on Qt's own dialogs and message boxes.

#include "platform_services.h"

namespace examora {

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
    bool startCommandLine(const QString& commandLine, const QString& workingFolder) override;
    bool openDocument(const QString& path) override;
    QString floppyFolder() const override;

    void setFloppyFolder(const QString& folder) { m_floppyFolder = folder; }

private:
    QString m_floppyFolder;
};

} // namespace examora
