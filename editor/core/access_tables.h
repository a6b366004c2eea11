#pragma once
// The persons and groups tables of the access tab, read once at the
// editor's start from the user key files of the PersonsFolder.

#include "editor/core/access_rules.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace examora::editor {

struct AccessTables
{
    QList<PersonRow> persons; // every account but administrators and denied ones, level unlimited
    QList<GroupRow> groups;   // distinct groups ignoring case, named as first met, level "нет"
    // Key files that could not be read, each "NAME: reason"; they are skipped.
    QStringList unreadableKeyFiles;
};

AccessTables readAccessTables(const QString& personsFolder);

// The note the window shows once after start when key files were skipped (empty when none).
QString unreadableKeyFilesMessage(const QStringList& unreadableKeyFiles);

} // namespace examora::editor
