#pragma once
// The installation folder (RunFolder) and the three data folders named by
// the path files SYSTEM/PERSONS.PTH, SYSTEM/TESTS.PTH and SYSTEM/RES.PTH.
// Folders are plain prefixes: a file name is appended to them directly.

#include <QString>

namespace examora {

inline const QString kPersonsPathFile = QStringLiteral("SYSTEM/PERSONS.PTH");
inline const QString kTestsPathFile = QStringLiteral("SYSTEM/TESTS.PTH");
inline const QString kResultsPathFile = QStringLiteral("SYSTEM/RES.PTH");
inline const QString kRunPlaceholder = QStringLiteral("{PathOfRun}");

struct DataFolders
{
    QString runFolder;     // ends in "/"
    QString personsFolder; // default: the RunFolder
    QString testsFolder;   // default: empty (the current directory)
    QString resultsFolder; // default: empty (the current directory)
};

// The current directory with a final "/".
QString currentRunFolder();

// Replaces a leading placeholder and the one character after it by the RunFolder.
QString ExpandRunPlaceholder(const QString& line, const QString& runFolder);

// A path read from a path file as the programs use it: backslashes become "/".
QString normalizeFolderLine(const QString& line);

// First line of a path file, as stored (no expansion). Missing files and read
// errors are told apart so that each program can react as it must.
struct PathFileLine
{
    enum class Status
    {
        Ok,
        Missing,
        Unreadable
    } status = Status::Missing;
    QString line;
    QString error;
};
PathFileLine readPathFileLine(const QString& path);

struct FolderResolution
{
    DataFolders folders;
    QString error; // an unreadable path file, for the standard error box; empty if none
};

// The folders a program reads: the administrator program needs only the
// persons folder, so the other path files are none of its business, not
// even when they cannot be read.
enum class FolderNeed
{
    AllFolders,
    PersonsOnly,
};

// Resolves the folders from the path files in `runFolder`, in the order
// PERSONS, TESTS, RES; a path file that cannot be read stops the resolution
// and leaves the remaining folders at their defaults.
FolderResolution ResolveDataFolders(const QString& runFolder,
                                    FolderNeed need = FolderNeed::AllFolders);

// The process-wide folders, set once at start.
const DataFolders& installationFolders();
void setInstallationFolders(const DataFolders& folders);

} // namespace examora
