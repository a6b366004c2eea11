#include "path_settings.h"

#include "accounts.h"
#include "cp1251.h"
#include "file_io.h"
#include "installation_folders.h"
#include "text_lines.h"

#include <QFileInfo>

namespace examora {
namespace {

struct PathFileField
{
    const QString* pathFile;
    QString PathSettings::*line;
};

const PathFileField kPathFileFields[] = {
    {&kPersonsPathFile, &PathSettings::personsLine},
    {&kTestsPathFile, &PathSettings::testsLine},
    {&kResultsPathFile, &PathSettings::resultsLine},
};

struct CheckedFolder
{
    const char* caption;
    QString PathSettings::*line;
    bool mustBeWritable;
    bool mustHoldKeyFiles;
};

const CheckedFolder kCheckedFolders[] = {
    {"Пароли:", &PathSettings::personsLine, false, true},
    {"Тесты:", &PathSettings::testsLine, false, false},
    {"Статистика:", &PathSettings::resultsLine, true, false},
};

// Why the folder named by `line` cannot serve, or an empty text.
QString folderProblem(const QString& runFolder, const QString& line, const CheckedFolder& check)
{
    const QString prefix = normalizeFolderLine(ExpandRunPlaceholder(line, runFolder));
    if (!prefix.isEmpty() && !prefix.endsWith(u'/'))
        return QStringLiteral("путь не оканчивается разделителем (\\ или /), и имена файлов "
                              "сольются с последним именем пути");
    const QFileInfo folder(prefix.isEmpty() ? QStringLiteral(".") : prefix);
    if (!folder.exists())
        return QStringLiteral("папка не существует");
    if (!folder.isDir())
        return QStringLiteral("это не папка");
    if (!folder.isReadable() || !folder.isExecutable())
        return QStringLiteral("папку нельзя прочитать");
    if (check.mustBeWritable && !folder.isWritable())
        return QStringLiteral("в папку нельзя записывать");
    if (check.mustHoldKeyFiles && enumerateAccountFiles(prefix).isEmpty())
        return QStringLiteral("в папке нет ни одного ключевого файла (*.KEY): никто не сможет "
                              "войти");
    return QString();
}

} // namespace

QStringList checkPathSettings(const PathSettings& settings)
{
    QStringList problems;
    for (const CheckedFolder& check : kCheckedFolders) {
        const QString& line = settings.*check.line;
        const QString problem = folderProblem(settings.runFolder, line, check);
        if (!problem.isEmpty())
            problems.append(
                QStringLiteral("%1 %2 — %3").arg(QString::fromUtf8(check.caption), line, problem));
    }
    return problems;
}

QString pathSettingsQuestion(const QStringList& problems)
{
    return QStringLiteral("Программы не смогут работать с этими папками:\n\n%1\n\n"
                          "Всё равно записать настройки?")
        .arg(problems.join(u'\n'));
}

PathSettings defaultPathSettings()
{
    return {QStringLiteral("C:\\EXAMORA\\"), QStringLiteral("C:\\EXAMORA\\PASSWORD\\"),
            QStringLiteral("C:\\EXAMORA\\TESTS\\"), QStringLiteral("C:\\EXAMORA\\RESULT\\")};
}

PathSettings readPathSettings(const QString& runFolder, const PathSettings& shown)
{
    PathSettings settings = shown;
    settings.runFolder = runFolder;
    for (const PathFileField& field : kPathFileFields) {
        const PathFileLine read = readPathFileLine(runFolder + *field.pathFile);
        if (read.status != PathFileLine::Status::Ok)
            break;
        settings.*field.line = read.line;
    }
    return settings;
}

PathSettingsWrite writePathSettings(const PathSettings& settings)
{
    PathSettingsWrite result;
    for (const PathFileField& field : kPathFileFields) {
        const QString path = settings.runFolder + *field.pathFile;
        const QString& line = settings.*field.line;
        if (line.contains(u'\r') || line.contains(u'\n')) {
            result.error =
                QStringLiteral("Путь для файла %1 занимает несколько строк; файл не записан.")
                    .arg(path);
            return result;
        }
        const Cp1251Encoding encoded = encodeCp1251(line);
        if (!encoded.ok()) {
            result.error = QStringLiteral("Путь «%1» содержит символ «%2», которого нет в "
                                          "кодировке Windows-1251; файл %3 не записан.")
                               .arg(line, line.at(encoded.firstUnencodable), path);
            return result;
        }
        if (!writeFileAtomically(path, joinLinesCrLf({encoded.bytes}), &result.error))
            return result;
        ++result.filesWritten;
    }
    return result;
}

} // namespace examora
