#pragma once
// The path settings: the first lines of the three path files as the settings
// dialog shows and writes them, as stored (a leading "{PathOfRun}" stays
// unexpanded). Changing them does not change the folders the running program
// resolved at start; they take effect at the next start.

#include "common/core/result.h"

#include <QString>
#include <QStringList>

namespace examora {

struct PathSettings
{
    QString runFolder;   // where SYSTEM/ lies; shown, never written
    QString personsLine; // SYSTEM/PERSONS.PTH
    QString testsLine;   // SYSTEM/TESTS.PTH
    QString resultsLine; // SYSTEM/RES.PTH
};

// The texts the dialog shows before anything was read.
PathSettings defaultPathSettings();

// `shown` with the RunFolder set to `runFolder` and the path file lines read
// in the order PERSONS, TESTS, RES. The first path file that is missing or
// unreadable stops the reading: the lines after it keep their texts in `shown`.
struct PathSettingsRead
{
    PathSettings settings;
    QString unreadable; // why a path file could not be read, for the user; empty if none
};
PathSettingsRead readPathSettings(const QString& runFolder, const PathSettings& shown);

// What is wrong with the folders the lines name, as a program would resolve
// them at its next start: one text per failing folder (it does not exist,
// is no folder or cannot be read; the results folder cannot be written; the
// persons folder holds no key file, so nobody could log in; a path without a
// final separator), each naming the field and the folder. Empty when all
// three are usable.
QStringList checkPathSettings(const PathSettings& settings);

// The question asked before such settings are written.
QString pathSettingsQuestion(const QStringList& problems);

// Replaces each path file in `settings.runFolder` with one line (CR LF ended),
// atomically, in the order PERSONS, TESTS, RES; the first file that cannot be
// written (a missing SYSTEM folder is not created, a character the code page
// lacks) stops the writing, and the failure says why; files already written
// stay written.
Result<void> writePathSettings(const PathSettings& settings);

} // namespace examora
