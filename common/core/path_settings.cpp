/*
 * Reads, checks and writes the three one-line path files under the run folder. Two tables of
 * pointers to PathSettings members drive the loops. One pairs each path file with its line, in the
 * persons, tests, results order that both reading and writing keep. The other gives each checked
 * folder its caption and what it must allow. Checking expands and normalizes each line as a
 * program would at its next start, then reports the first failing condition for each folder.
 */
#include "path_settings.h"

#include "common/core/common_texts.h"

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
    // The expanded line serves as a prefix, so a non-empty one must end in a slash; this is tested
    // before the file system is asked.
    if (!prefix.isEmpty() && !prefix.endsWith(u'/'))
        return kNoSeparatorReason;
    // An empty prefix stands for the current directory.
    const QFileInfo folder(prefix.isEmpty() ? QStringLiteral(".") : prefix);
    if (!folder.exists())
        return kMissingFolderReason;
    if (!folder.isDir())
        return kNotAFolderReason;
    // Listing a folder needs both read and execute (search) permission.
    if (!folder.isReadable() || !folder.isExecutable())
        return kUnreadableFolderReason;
    if (check.mustBeWritable && !folder.isWritable())
        return kReadOnlyFolderReason;
    // Checked last because it lists the folder; only the persons folder must hold a key file, so
    // that a login can succeed.
    if (check.mustHoldKeyFiles && enumerateAccountFiles(prefix).isEmpty())
        return kNoKeyFilesReason;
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
    return kPathSettingsQuestion.arg(problems.join(u'\n'));
}

PathSettings defaultPathSettings()
{
    return {QStringLiteral("C:\\EXAMORA\\"), QStringLiteral("C:\\EXAMORA\\PASSWORD\\"),
            QStringLiteral("C:\\EXAMORA\\TESTS\\"), QStringLiteral("C:\\EXAMORA\\RESULT\\")};
}

PathSettingsRead readPathSettings(const QString& runFolder, const PathSettings& shown)
{
    PathSettingsRead result{shown, {}};
    result.settings.runFolder = runFolder;
    for (const PathFileField& field : kPathFileFields) {
        const PathFileLine read = readPathFileLine(runFolder + *field.pathFile);
        // Only an unreadable file leaves an error text; any other status that is not Ok stops the
        // reading without one.
        if (read.status == PathFileLine::Status::Unreadable)
            result.unreadable = read.error;
        if (read.status != PathFileLine::Status::Ok)
            break;
        result.settings.*field.line = read.line;
    }
    return result;
}

Result<void> writePathSettings(const PathSettings& settings)
{
    for (const PathFileField& field : kPathFileFields) {
        const QString path = settings.runFolder + *field.pathFile;
        const QString& line = settings.*field.line;
        // A line break would make the file hold several lines, so such a line is refused before
        // this file is written.
        if (line.contains(u'\r') || line.contains(u'\n'))
            return Failure{kPathOnSeveralLines.arg(path)};
        const Cp1251Encoding encoded = encodeCp1251(line);
        if (!encoded.ok())
            return Failure{kPathNotEncodable.arg(line, line.at(encoded.firstUnencodable), path)};
        if (const Result<void> written = writeFileAtomically(path, joinLinesCrLf({encoded.bytes}));
            !written)
            return written;
    }
    return {};
}

} // namespace examora
