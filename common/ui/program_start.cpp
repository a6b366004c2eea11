/*
 * Prepares a Qt program before its windows exist. It installs Qt's own translations, moves the
 * working directory into the installation folder and, when the environment asks for it, installs
 * an application-wide event filter that ends the program the first time the login window appears.
 * Each problem met on the way is written as one line to standard error, and start-up goes on.
 */
#include "program_start.h"

#include "common/core/common_texts.h"

#include "common/core/installation_folders.h"
#include "common/core/installation_home.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QMetaObject>
#include <QTranslator>
#include <QWidget>

#include <cstdio>

namespace examora {
namespace {

void writeErrorLine(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
}

// Ends the program once a window with the given objectName is shown.
class LoginShownWatcher : public QObject
{
public:
    LoginShownWatcher(QObject* parent, const QString& loginObjectName,
                      PersonsFolderText personsFolder)
        : QObject(parent), m_loginObjectName(loginObjectName),
          m_personsFolder(std::move(personsFolder))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Installed on the application, the filter sees the events of every object. These checks
        // pick the first Show of a top-level widget whose objectName matches, and m_seen keeps
        // later shows from writing the line or queueing another exit.
        if (event->type() == QEvent::Show && watched->objectName() == m_loginObjectName &&
            watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow() && !m_seen) {
            m_seen = true;
            // The persons folder comes from the given callback when one was passed; otherwise
            // ResolveDataFolders is asked for it at the moment the login appears.
            writeErrorLine(kLoginShownLine.arg(
                QDir::currentPath(),
                m_personsFolder ? m_personsFolder()
                                : ResolveDataFolders(currentRunFolder()).folders.personsFolder));
            // Queued: the login may be shown before the event loop runs.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { QCoreApplication::exit(0); },
                Qt::QueuedConnection);
        }
        // The event is never consumed, so the window is shown as usual.
        return false;
    }

private:
    QString m_loginObjectName;
    PersonsFolderText m_personsFolder;
    bool m_seen = false;
};

} // namespace

QTranslator* loadQtTranslations(QCoreApplication& application, const QLocale& systemLocale)
{
    const auto load = [&application](const QLocale& locale) -> QTranslator* {
        // Parented to the application, which then owns it; a translator that loads no file is
        // deleted at once and yields nullptr.
        auto* translator = new QTranslator(&application);
        if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            delete translator;
            return nullptr;
        }
        QCoreApplication::installTranslator(translator);
        return translator;
    };
    // The translator installed last is asked first: the locale's own only
    // fills what the Russian one lacks.
    if (systemLocale.language() != QLocale::Russian)
        load(systemLocale);
    // Only the Russian translator is returned, so nullptr means the Russian file was missing even
    // when the system locale's own one was installed.
    return load(QLocale(QLocale::Russian, QLocale::Russia));
}

void enterInstallationFolderAtStart()
{
    const InstallationLocation location = locateInstallationFolder();
    // Said where someone who started the program from a terminal looks.
    if (!location.holdsSystem)
        writeErrorLine(describeInstallationLocation(location));
    if (const Result<void> entered = enterInstallationFolder(location); !entered)
        writeErrorLine(entered.reason());
}

void exitAtLoginWhenAsked(QApplication& application, const QString& loginObjectName,
                          PersonsFolderText personsFolder)
{
    // The watcher is parented to the application and lives as long as it does; without the
    // variable nothing is installed.
    if (qEnvironmentVariableIsSet(kExitAtLoginVariable))
        application.installEventFilter(
            new LoginShownWatcher(&application, loginObjectName, std::move(personsFolder)));
}

void prepareProgramStart(QApplication& application, const QString& loginObjectName,
                         PersonsFolderText personsFolder)
{
    if (!loadQtTranslations(application, QLocale::system()))
        writeErrorLine(kNoQtTranslationLine);
    enterInstallationFolderAtStart();
    exitAtLoginWhenAsked(application, loginObjectName, std::move(personsFolder));
}

} // namespace examora
