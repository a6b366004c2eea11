#pragma once
// Shared fixtures of the editor core tests: the text of a new test, key
// files of a small PersonsFolder, and an editor started on a temporary folder.

#include "editor/core/test_editor.h"
#include "tests/support/temp_folder.h"

#include <QString>
#include <QStringList>

namespace examora::editor::testing {

// The TestText of a new test with no key files, line for line.
QStringList newTestText();

struct Account
{
    QString keyFile; // e.g. "10000003.KEY"
    QString role;
    QString name;
    QString group;
};
// Writes key files into folder "PASSWORD/" of the temporary folder; returns that folder.
QString writeAccounts(const TempFolder& folder, const QList<Account>& accounts);

// An editor started on folder "PASSWORD/" and "TESTS/" of the temporary folder.
EditorEnvironment environmentIn(const TempFolder& folder,
                                const QString& role = QStringLiteral("Администратор"));

// A complete test text of the given variant blocks (each block without its header line
// is made of the standard lines around `questionLines`).
QStringList variantBlock(const QString& id, const QStringList& questionLines,
                         const QStringList& answerLines = {}, bool multiple = false);
// Inserts `lines` into `text` before line `at`.
void insertLines(QStringList& text, qsizetype at, const QStringList& lines);

// A test text: the sections of a new test and the given blocks.
QStringList testTextWith(const QList<QStringList>& blocks);

} // namespace examora::editor::testing
