// init: lays out an installation folder (SYSTEM with the path files and the
// user list templates, PASSWORD, TESTS, RESULT) and creates its first
// administrator. Path files and templates already there are kept; a folder
// of accounts that holds anything is refused. --layout-only lays out the
// folders and creates no account (the package does so when installed).

#include "cli_io.h"
#include "commands.h"

#include "admin/core/account_writer.h"
#include "admin/core/new_account.h"

#include "common/core/accounts.h"
#include "common/core/installation_folders.h"
#include "common/core/installation_home.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>
#include <optional>

#ifdef Q_OS_UNIX
#include <termios.h>
#include <unistd.h>
#endif

namespace examora::cli {
namespace {

const QStringList kPathFiles = {kPersonsPathFile, kTestsPathFile, kResultsPathFile};
const QStringList kTemplateFiles = {
    QStringLiteral("SYSTEM/USERLIST.1ST"),
    QStringLiteral("SYSTEM/USERLIST.2ST"),
    QStringLiteral("SYSTEM/USERLIST.3ST"),
};
const QStringList kStandardFolders = {
    QStringLiteral("PASSWORD"),
    QStringLiteral("TESTS"),
    QStringLiteral("RESULT"),
};

QString withSlash(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// The templates beside the program: <prefix>/share/examora (the package's
// /usr/share/examora, the build folder's share/examora).
QString defaultTemplatesFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/examora"));
}

// The folder a path file names once the installation is laid out: the
// installation's own path file when it has one, else the template's.
QString folderAfterLayout(const QString& runFolder, const QString& templates,
                          const QString& pathFile, QString* error)
{
    const QString own = runFolder + pathFile;
    const PathFileLine line = readPathFileLine(QFileInfo::exists(own) ? own : templates + pathFile);
    if (line.status != PathFileLine::Status::Ok) {
        *error = line.error.isEmpty() ? QStringLiteral("нет файла %1").arg(templates + pathFile)
                                      : line.error;
        return QString();
    }
    return normalizeFolderLine(ExpandRunPlaceholder(line.line, runFolder));
}

bool isEmptyOrMissing(const QString& folder)
{
    return QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System |
                                QDir::NoDotAndDotDot);
}

QString readLineFromStdin()
{
    QByteArray line;
    int c;
    while ((c = std::getchar()) != EOF && c != '\n')
        line.append(char(c));
    if (line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

bool stdinIsTerminal()
{
#ifdef Q_OS_UNIX
    return isatty(STDIN_FILENO) == 1;
#else
    return false;
#endif
}

QString ask(const QString& prompt, bool hidden)
{
    if (stdinIsTerminal()) {
        std::fputs(prompt.toUtf8().constData(), stderr);
        std::fflush(stderr);
    }
#ifdef Q_OS_UNIX
    termios saved{};
    const bool hide = hidden && stdinIsTerminal() && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (hide) {
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    const QString answer = readLineFromStdin();
    if (hide) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::fputs("\n", stderr);
    }
    return answer;
#else
    Q_UNUSED(hidden);
    return readLineFromStdin();
#endif
}

// The password from the first line of `file`, or asked twice on a terminal.
std::optional<QString> administratorPassword(const QString& file)
{
    if (!file.isNull()) {
        QFile input(file);
        if (!input.open(QIODevice::ReadOnly)) {
            writeErrLine(QStringLiteral("%1: %2").arg(file, input.errorString()));
            return std::nullopt;
        }
        QByteArray line = input.readLine(4096);
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        return QString::fromUtf8(line);
    }
    const QString password = ask(QStringLiteral("Пароль администратора: "), true);
    if (stdinIsTerminal() && ask(QStringLiteral("Ещё раз: "), true) != password) {
        writeErrLine(QStringLiteral("Пароли не совпали."));
        return std::nullopt;
    }
    return password;
}

bool layOut(const QString& runFolder, const QString& templates, QString* error)
{
    if (!QDir().mkpath(runFolder + QStringLiteral("SYSTEM"))) {
        *error = QStringLiteral("не удаётся создать папку %1SYSTEM").arg(runFolder);
        return false;
    }
    for (const QString& file : kPathFiles + kTemplateFiles) {
        if (QFileInfo::exists(runFolder + file))
            continue;
        if (!QFile::copy(templates + file, runFolder + file)) {
            *error = QStringLiteral("не удаётся скопировать %1 в %2")
                         .arg(templates + file, runFolder + file);
            return false;
        }
        QFile::setPermissions(runFolder + file, QFile::permissions(runFolder + file) |
                                                    QFile::WriteOwner | QFile::ReadGroup |
                                                    QFile::ReadOther);
    }
    const FolderResolution resolution = ResolveDataFolders(runFolder);
    QStringList folders;
    for (const QString& folder : kStandardFolders)
        folders << runFolder + folder;
    folders << resolution.folders.personsFolder << resolution.folders.testsFolder
            << resolution.folders.resultsFolder;
    for (const QString& folder : folders) {
        if (!folder.isEmpty() && !QDir().mkpath(folder)) {
            *error = QStringLiteral("не удаётся создать папку %1").arg(folder);
            return false;
        }
    }
    return true;
}

} // namespace

int runInit(QStringList args)
{
    QString name;
    QString passwordFile;
    QString templatesOption;
    const bool layoutOnly = args.removeAll(QStringLiteral("--layout-only")) > 0;
    if (!takeOption(args, QStringLiteral("--name"), &name) ||
        !takeOption(args, QStringLiteral("--password-file"), &passwordFile) ||
        !takeOption(args, QStringLiteral("--templates"), &templatesOption) || args.size() != 1 ||
        args.first().startsWith(u'-'))
        return usageError(QStringLiteral("init"));
    const QString runFolder = withSlash(QFileInfo(args.first()).absoluteFilePath());
    const QString templates =
        withSlash(templatesOption.isNull() ? defaultTemplatesFolder()
                                           : QFileInfo(templatesOption).absoluteFilePath());
    for (const QString& file : kPathFiles + kTemplateFiles) {
        if (!QFileInfo(templates + file).isFile()) {
            writeErrLine(QStringLiteral("Шаблон %1 не найден (папка шаблонов задаётся "
                                        "--templates).")
                             .arg(templates + file));
            return kExitFailure;
        }
    }

    QString error;
    if (layoutOnly) {
        if (!layOut(runFolder, templates, &error)) {
            writeErrLine(error);
            return kExitFailure;
        }
        writeOutLine(QStringLiteral("Папка установки готова: %1").arg(runFolder));
        return kExitOk;
    }
    const QString personsFolder = folderAfterLayout(runFolder, templates, kPersonsPathFile, &error);
    if (!error.isEmpty()) {
        writeErrLine(error);
        return kExitFailure;
    }
    if (!isEmptyOrMissing(personsFolder)) {
        writeErrLine(QStringLiteral("Папка учётных записей %1 не пуста: установка уже создана, "
                                    "администраторы заводятся в программе администрирования.")
                         .arg(personsFolder));
        return kExitFailure;
    }

    if (name.isNull())
        name = ask(QStringLiteral("Имя администратора: "), false);
    name = name.trimmed();
    if (name.isEmpty()) {
        writeErrLine(QStringLiteral("Имя администратора не может быть пустым."));
        return kExitFailure;
    }
    std::optional<QString> password = administratorPassword(passwordFile);
    if (!password)
        return kExitFailure;
    if (password->isEmpty()) {
        writeErrLine(QStringLiteral("Пароль не может быть пустым."));
        return kExitFailure;
    }
    // The login window turns typed letters into capitals.
    if (*password != password->toUpper()) {
        *password = password->toUpper();
        writeErrLine(QStringLiteral("Буквы пароля записаны заглавными: так их вводит окно "
                                    "входа."));
    }

    if (!layOut(runFolder, templates, &error)) {
        writeErrLine(error);
        return kExitFailure;
    }
    const QString keyPath = admin::NewKeyFileName(personsFolder, *QRandomGenerator::system());
    const admin::SaveResult saved = admin::SaveOnePassword(
        personsFolder, keyPath, kRoleAdministrator, name, *password, QString(), keyPath);
    if (saved.outcome != admin::SaveOutcome::Saved) {
        writeErrLine(QStringLiteral("Учётная запись не записана: %1").arg(saved.error));
        return kExitFailure;
    }
    writeOutLine(QStringLiteral("Папка установки готова: %1").arg(runFolder));
    writeOutLine(QStringLiteral("Администратор %1: %2").arg(name, keyPath));
    return kExitOk;
}

} // namespace examora::cli
