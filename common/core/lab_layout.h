#pragma once
// Who may read and write an installation's folders, and the modes that say so.
//
// Direct layout: staff (administrators, teachers) are in the suite's group and
// write SYSTEM, PASSWORD and TESTS (root:group 2775, files 0664); students are
// in no group of the suite, read those three and create their result files in
// RESULT (root:group 3777: sticky, so nobody removes or replaces another's
// file; setgid, so new files take the group; files 0640, nothing for others).
// Protected layout: all four folders root:group 2770 with files 0660; students
// reach them only through the broker.
//
// A file's mode follows from its folder's mode (newFileModeIn), so that every
// writer and the layout commands give a file the same mode.

#include "common/core/result.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace examora {

enum class LabLayout
{
    Direct,
    Protected,
};

inline const QString kSuiteGroup = QStringLiteral("examora");

// The folders of an installation folder that the layout governs, in the order
// they are laid out.
inline const QStringList kLayoutFolders = {
    QStringLiteral("SYSTEM"),
    QStringLiteral("PASSWORD"),
    QStringLiteral("TESTS"),
    QStringLiteral("RESULT"),
};
inline const QString kResultsLayoutFolder = QStringLiteral("RESULT");

// The mode of one of kLayoutFolders (and of the folders inside it).
uint layoutFolderMode(LabLayout layout, const QString& folderName);

// The mode a file gets in a folder of mode `folderMode`: its owner reads and
// writes; the group reads, and writes too where the folder is shared with it
// (setgid) and is no drop folder; others read only where they may list and
// enter the folder and it is no drop folder (sticky and writable by others,
// as RESULT is), never a result of another.
uint newFileModeIn(uint folderMode);

// The mode of the folder that holds `path` and the mode a new file there gets.
// A folder that cannot be examined gives owner read and write only.
uint newFileModeFor(const QString& path);

// Whether the user may create files in the folder (effective ids).
bool mayWriteFolder(const QString& folder);

// Whether the process runs as root.
bool runsAsRoot();

// Whether a group of that name exists.
bool groupExists(const QString& group);

// Told of each entry left as it was (a link, a hard-linked file), named for the user.
using LayoutWarning = std::function<void(const QString& warning)>;

// Creates the installation folder when it is missing and the missing
// kLayoutFolders in it, and gives them
// and everything in them their owner (folders root, files keep theirs), the
// group and the modes of the layout. Never follows a symbolic link: a link is
// left as it is and named in the warnings; a hard-linked file too. The
// installation folder itself becomes root's, mode 0755 (its members only
// list it). Needs root and an existing group. A failure says why the layout
// stopped; `warn` hears of every entry left, whether it stopped or not.
Result<void> applyLabLayout(const QString& installationFolder, LabLayout layout,
                            const QString& group, const LayoutWarning& warn);

// Creates a missing folder with the mode of the direct layout's `roleFolder`
// whatever the umask (for a user without root, who keeps his own group).
bool makeFolderWithMode(const QString& folder, uint mode);

} // namespace examora
