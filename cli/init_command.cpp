// init: lays out an installation folder (SYSTEM with the path files and the
// user list templates, PASSWORD, TESTS, RESULT) and creates its first
// administrator. Path files and templates already there are kept; a folder
// of accounts that holds anything is refused. --layout-only lays out the
// folders and creates no account (the package does so when installed).
// Run as root, it gives the four folders of the folder it was given, and all
// they hold, the owners and modes of the lab layout (--protected: the
// protected one), and follows no path file: group members may write those.

#include "cli_io.h"
#include "commands.h"

#include "admin/core/account_writer.h"
#include "admin/core/admin_texts.h"
#include "admin/core/new_account.h"
#include "admin/core/record_rules.h"

#include "common/core/accounts.h"
#include "common/core/common_texts.h"
#include "common/core/file_io.h"
#include "common/core/installation_folders.h"
#include "common/core/installation_home.h"
#include "common/core/lab_layout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>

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
const QString kPersonsLayoutFolder = QStringLiteral("PASSWORD");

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
Result<QString> folderAfterLayout(const QString& runFolder, const QString& templates,
                                  const QString& pathFile)
{
    const QString own = runFolder + pathFile;
    const PathFileLine line = readPathFileLine(QFileInfo::exists(own) ? own : templates + pathFile);
    if (line.status != PathFileLine::Status::Ok)
        return Failure{line.error.isEmpty()
                           ? QStringLiteral("нет файла %1").arg(templates + pathFile)
                           : line.error};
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
Result<QString> administratorPassword(const QString& file)
{
    if (!file.isNull()) {
        QFile input(file);
        if (!input.open(QIODevice::ReadOnly))
            return Failure{QStringLiteral("%1: %2").arg(file, input.errorString())};
        QByteArray line = input.readLine(4096);
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        return QString::fromUtf8(line);
    }
    const QString password = ask(QStringLiteral("Пароль администратора: "), true);
    if (stdinIsTerminal() && ask(QStringLiteral("Ещё раз: "), true) != password)
        return Failure{QStringLiteral("Пароли не совпали.")};
    return password;
}

// The folder a path file names, with the role of the layout folder it stands for.
struct NamedFolder
{
    QString folder;
    QString layoutFolder;
};

// Copies the templates the installation lacks; each file gets the mode its
// folder gives.
Result<void> copyMissingTemplates(const QString& runFolder, const QString& templates)
{
    for (const QString& file : kPathFiles + kTemplateFiles) {
        if (QFileInfo::exists(runFolder + file))
            continue;
        const FileContent content = readWholeFile(templates + file, FileKind::DocumentTemplate);
        if (!content.ok)
            return Failure{content.error};
        if (const Result<void> written = writeFileAtomically(runFolder + file, content.bytes);
            !written)
            return written;
    }
    return {};
}

// As root: the four folders of the installation folder, whatever the path
// files name, with the owners and modes of the layout.
Result<void> layOutAsRoot(const QString& runFolder, const QString& templates, LabLayout layout,
                          const QString& group)
{
    if (const Result<void> laidOut = applyLabLayout(runFolder, layout, group, writeErrLine);
        !laidOut)
        return laidOut;
    return copyMissingTemplates(runFolder, templates);
}

// As a user: the folders he lacks, created with the modes of the direct
// layout (his own group keeps them), then the folders the path files name.
Result<void> layOutAsUser(const QString& runFolder, const QString& templates)
{
    for (const QString& name : kLayoutFolders) {
        const QString folder = runFolder + name;
        if (!QFileInfo(folder).isDir() &&
            !makeFolderWithMode(folder, layoutFolderMode(LabLayout::Direct, name)))
            return Failure{QStringLiteral("не удаётся создать папку %1").arg(folder)};
    }
    if (const Result<void> copied = copyMissingTemplates(runFolder, templates); !copied)
        return copied;
    const DataFolders named = ResolveDataFolders(runFolder).folders;
    const NamedFolder folders[] = {
        {named.personsFolder, kPersonsLayoutFolder},
        {named.testsFolder, QStringLiteral("TESTS")},
        {named.resultsFolder, kResultsLayoutFolder},
    };
    for (const NamedFolder& folder : folders) {
        if (folder.folder.isEmpty() || QFileInfo(folder.folder).isDir())
            continue;
        if (!makeFolderWithMode(folder.folder,
                                layoutFolderMode(LabLayout::Direct, folder.layoutFolder)))
            return Failure{QStringLiteral("не удаётся создать папку %1").arg(folder.folder)};
    }
    return {};
}

} // namespace

int runInit(QStringList args)
{
    QString name;
    QString passwordFile;
    QString templatesOption;
    QString group = kSuiteGroup;
    const bool layoutOnly = takeFlag(args, QStringLiteral("--layout-only"));
    const bool protectedLayout = takeFlag(args, QStringLiteral("--protected"));
    if (!takeOption(args, QStringLiteral("--name"), &name) ||
        !takeOption(args, QStringLiteral("--password-file"), &passwordFile) ||
        !takeOption(args, QStringLiteral("--templates"), &templatesOption) ||
        !takeOption(args, QStringLiteral("--group"), &group) || args.size() != 1 ||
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
    const bool asRoot = runsAsRoot();
    if (protectedLayout && !asRoot) {
        writeErrLine(kLayoutNeedsRoot);
        return kExitFailure;
    }
    if (asRoot && !groupExists(group)) {
        writeErrLine(kLayoutNoGroup.arg(group));
        if (protectedLayout)
            return kExitFailure;
        // Safe, but the staff cannot write until the group exists and init runs again.
        writeErrLine(QStringLiteral("Папки установки остаются группе root: только root "
                                    "записывает учётные записи и тесты."));
        group = QStringLiteral("root");
    }
    const LabLayout layout = protectedLayout ? LabLayout::Protected : LabLayout::Direct;
    const auto layOut = [&] {
        return asRoot ? layOutAsRoot(runFolder, templates, layout, group)
                      : layOutAsUser(runFolder, templates);
    };

    if (layoutOnly) {
        if (const Result<void> laidOut = layOut(); !laidOut) {
            writeErrLine(laidOut.reason());
            return kExitFailure;
        }
        writeOutLine(QStringLiteral("Папка установки готова: %1").arg(runFolder));
        return kExitOk;
    }
    const Result<QString> namedPersonsFolder =
        folderAfterLayout(runFolder, templates, kPersonsPathFile);
    if (!namedPersonsFolder) {
        writeErrLine(namedPersonsFolder.reason());
        return kExitFailure;
    }
    const QString& personsFolder = *namedPersonsFolder;
    // Root writes only into the folder it lays out: a path file that a group
    // member changed must not lead its key file elsewhere.
    const QString ownPersonsFolder = runFolder + kPersonsLayoutFolder + u'/';
    if (asRoot && QDir::cleanPath(personsFolder) != QDir::cleanPath(ownPersonsFolder)) {
        writeErrLine(QStringLiteral("%1 называет папку учётных записей %2, а не %3: от имени root "
                                    "администратор записывается только в папку установки. "
                                    "Исправьте файл путей или запустите init от имени "
                                    "пользователя, который может писать в %2.")
                         .arg(runFolder + kPersonsPathFile, personsFolder, ownPersonsFolder));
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
    Result<QString> password = administratorPassword(passwordFile);
    if (!password) {
        writeErrLine(password.reason());
        return kExitFailure;
    }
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
    // What the key file could not hold is refused before anything is laid out.
    const Result<void> fields =
        admin::checkAccountFields(name, *password, QString(), kRoleAdministrator, QString());
    if (!fields) {
        writeErrLine(fields.reason());
        return kExitFailure;
    }

    if (const Result<void> laidOut = layOut(); !laidOut) {
        writeErrLine(laidOut.reason());
        return kExitFailure;
    }
    const QString keyPath = admin::NewKeyFileName(personsFolder, *QRandomGenerator::system());
    const Result<admin::SaveOutcome> saved = admin::SaveOnePassword(
        personsFolder, keyPath, kRoleAdministrator, name, *password, QString(), keyPath);
    if (!saved || *saved != admin::SaveOutcome::Saved) {
        writeErrLine(QStringLiteral("Учётная запись не записана: %1")
                         .arg(saved ? admin::kPasswordInUseText : saved.reason()));
        return kExitFailure;
    }
    writeOutLine(QStringLiteral("Папка установки готова: %1").arg(runFolder));
    writeOutLine(QStringLiteral("Администратор %1: %2").arg(name, keyPath));
    return kExitOk;
}

} // namespace examora::cli
