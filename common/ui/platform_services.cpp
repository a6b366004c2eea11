/*
 * Keeps one process-wide PlatformServices instance that is created lazily as a QtPlatformServices
 * on first use. setPlatformServices can swap in another instance and hands back the old one. The
 * non-virtual helpers are built on showMessage and keyDiskRoots.
 */
#include "platform_services.h"

#include "qt_platform_services.h"

#include <QCoreApplication>
#include <QProcess>

namespace examora {
namespace {

std::unique_ptr<PlatformServices>& installedServices()
{
    // An instance installed before the first platformServices() call means no Qt instance is ever
    // created.
    static std::unique_ptr<PlatformServices> services;
    return services;
}

} // namespace

bool PlatformServices::askYesNo(const QString& text, const QString& title)
{
    return showMessage(text, title, MessageIcon::Question, MessageButtons::YesNo) ==
           MessageAnswer::Yes;
}

void PlatformServices::showError(const QString& text)
{
    showMessage(text, QCoreApplication::applicationName(), MessageIcon::Error);
}

QStringList PlatformServices::keyDiskFolders() const
{
    return listKeyDiskVolumes(keyDiskRoots());
}

PlatformServices& platformServices()
{
    auto& services = installedServices();
    if (!services)
        services = std::make_unique<QtPlatformServices>();
    return *services;
}

std::unique_ptr<PlatformServices> setPlatformServices(std::unique_ptr<PlatformServices> services)
{
    std::swap(installedServices(), services);
    // The returned pointer is null when nothing had been created yet.
    return services;
}

std::optional<CommandLine> splitCommandLine(const QString& commandLine)
{
    QStringList words = QProcess::splitCommand(commandLine);
    // An empty or blank line gives no program. For example, the line prog "a b" splits into
    // program prog and the one argument a b.
    if (words.isEmpty())
        return std::nullopt;
    CommandLine result;
    result.program = words.takeFirst();
    result.arguments = words;
    return result;
}

} // namespace examora
