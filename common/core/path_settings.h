#pragma once
// The path settings: the first lines of the three path files as the settings
// dialog shows and writes them, as stored (a leading "{PathOfRun}" stays
// unexpanded). Changing them does not change the folders the running program
// resolved at start; they take effect at the next start.

#include <QString>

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
PathSettings readPathSettings(const QString& runFolder, const PathSettings& shown);

struct PathSettingsWrite
{
    int filesWritten = 0; // 0..3, in the order PERSONS, TESTS, RES
    QString error;        // why the next file could not be written; empty when all were
    bool ok() const { return error.isEmpty(); }
};

// Replaces each path file in `settings.runFolder` with one line (CR LF ended),
// atomically, in the order PERSONS, TESTS, RES; the first file that cannot be
// written (a missing SYSTEM folder is not created, a character the code page
// lacks) stops the writing; files already written stay written.
PathSettingsWrite writePathSettings(const PathSettings& settings);

} // namespace examora
