#include "path_settings.h"

#include "cp1251.h"
#include "file_io.h"
#include "installation_folders.h"
#include "text_lines.h"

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

} // namespace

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
