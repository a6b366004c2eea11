/*
 * Resolves the suite's data folders from the path files in the RunFolder and keeps one
 * process-wide copy of them. ResolveDataFolders reads each needed path file through
 * readPathFileLine, expands a leading placeholder to the RunFolder and turns backslashes into
 * slashes. installationFolders and setInstallationFolders share the static DataFolders that
 * processFolders creates on first use.
 */
#include "installation_folders.h"

#include "cp1251.h"
#include "file_io.h"
#include "text_lines.h"

#include <QDir>
#include <QFileInfo>

#include <span>

namespace examora {
namespace {

DataFolders& processFolders()
{
    static DataFolders folders;
    return folders;
}

} // namespace

QString currentRunFolder()
{
    QString folder = QDir::currentPath();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QString ExpandRunPlaceholder(const QString& line, const QString& runFolder)
{
    if (!line.startsWith(kRunPlaceholder))
        return line;
    // The character after the placeholder is dropped because the RunFolder already ends in "/":
    // "{PathOfRun}\TESTS\" gives the RunFolder plus "TESTS\", which normalizeFolderLine turns into
    // "TESTS/".
    return runFolder + line.mid(kRunPlaceholder.size() + 1);
}

QString normalizeFolderLine(const QString& line)
{
    QString folder = line;
    folder.replace(u'\\', u'/');
    return folder;
}

PathFileLine readPathFileLine(const QString& path)
{
    PathFileLine result;
    if (!QFileInfo::exists(path)) {
        result.status = PathFileLine::Status::Missing;
        return result;
    }
    const FileContent content = readWholeFile(path, FileKind::PathFile);
    if (!content.ok) {
        result.status = PathFileLine::Status::Unreadable;
        result.error = content.error;
        return result;
    }
    result.status = PathFileLine::Status::Ok;
    forEachLine(content.bytes, [&result](QByteArrayView line) {
        result.line = decodeCp1251(line);
        return false;
    });
    return result;
}

FolderResolution ResolveDataFolders(const QString& runFolder, FolderNeed need)
{
    FolderResolution result;
    DataFolders& folders = result.folders;
    folders.runFolder = runFolder;
    folders.personsFolder = runFolder;
    const std::pair<const QString*, QString*> pathFiles[] = {
        {&kPersonsPathFile, &folders.personsFolder},
        {&kTestsPathFile, &folders.testsFolder},
        {&kResultsPathFile, &folders.resultsFolder},
    };
    // PersonsOnly takes only the first entry, so the TESTS and RES path files are never opened.
    const int needed = need == FolderNeed::PersonsOnly ? 1 : 3;
    for (const auto& [pathFile, folder] : std::span(pathFiles).first(needed)) {
        const PathFileLine read = readPathFileLine(runFolder + *pathFile);
        // A missing path file is no error: its folder keeps the default set above or in
        // DataFolders, and the next file is read.
        if (read.status == PathFileLine::Status::Missing)
            continue;
        if (read.status == PathFileLine::Status::Unreadable) {
            // Folders after the unreadable file are not read and keep their defaults; the error
            // goes back to the caller with them.
            result.error = read.error;
            break;
        }
        *folder = normalizeFolderLine(ExpandRunPlaceholder(read.line, runFolder));
    }
    return result;
}

const DataFolders& installationFolders()
{
    return processFolders();
}

void setInstallationFolders(const DataFolders& folders)
{
    processFolders() = folders;
}

} // namespace examora
