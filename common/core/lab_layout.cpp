/*
 * Sets owners, groups and modes on an installation folder and its four layout folders, and derives
 * file modes from folder modes. applyLabLayout runs layOut. layOut fixes the installation folder
 * through closeInstallationFolder, then creates and opens each layout folder relative to the
 * opened installation folder. It hands each one to a LayoutWalk, which recurses by handle, never
 * by path. A failed chown or chmod ends the whole layout; links, special files, hard-linked files
 * and too deep folders only add warnings, which reach the caller's callback before the failure
 * does.
 */
#include "lab_layout.h"

#include "common/core/common_texts.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace examora {

namespace {

constexpr uint kSetGroup = 02000;
constexpr uint kSticky = 01000;
constexpr uint kOwnerReadWrite = 0600;
// Folders inside folders inside the layout's folders, at most.
constexpr int kDeepestFolder = 16;

} // namespace

uint layoutFolderMode(LabLayout layout, const QString& folderName)
{
    // Protected gives 02770 for all four folders; direct gives 03777 for RESULT and 02775 for the
    // others.
    if (layout == LabLayout::Protected)
        return kSetGroup | 0770;
    if (folderName == kResultsLayoutFolder)
        return kSetGroup | kSticky | 0777;
    return kSetGroup | 0775;
}

uint newFileModeIn(uint folderMode)
{
    // Traces: 03777 (direct RESULT) is a drop folder and gives 0640; 02775 gives 0664; 02770 gives
    // 0660, since others cannot list and enter it.
    const bool dropFolder = (folderMode & kSticky) && (folderMode & 0002);
    const bool sharedWithGroup = (folderMode & kSetGroup) && !dropFolder;
    const bool othersEnter = (folderMode & 0005) == 0005;
    uint mode = kOwnerReadWrite | 0040;
    if (sharedWithGroup)
        mode |= 0020;
    if (othersEnter && !dropFolder)
        mode |= 0004;
    return mode;
}

uint newFileModeFor(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat folder
    {
    };
    const QByteArray name = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::stat(name.constData(), &folder) != 0)
        return kOwnerReadWrite;
    return newFileModeIn(folder.st_mode & 07777);
#else
    Q_UNUSED(path);
    return kOwnerReadWrite;
#endif
}

bool mayWriteFolder(const QString& folder)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder);
    // AT_EACCESS checks with the effective ids; creating a file needs both write and search
    // permission on the folder.
    return ::faccessat(AT_FDCWD, name.constData(), W_OK | X_OK, AT_EACCESS) == 0;
#else
    return QFileInfo(folder.isEmpty() ? QStringLiteral(".") : folder).isWritable();
#endif
}

bool runsAsRoot()
{
#ifdef Q_OS_UNIX
    return ::geteuid() == 0;
#else
    return false;
#endif
}

bool groupExists(const QString& group)
{
#ifdef Q_OS_UNIX
    return ::getgrnam(group.toLocal8Bit().constData()) != nullptr;
#else
    Q_UNUSED(group);
    return false;
#endif
}

bool makeFolderWithMode(const QString& folder, uint mode)
{
    if (!QDir().mkpath(folder))
        return false;
#ifdef Q_OS_UNIX
    // Set explicitly because mkpath's modes follow the umask; only the last folder gets the mode,
    // and parents created on the way keep what mkpath gave them.
    return ::chmod(QFile::encodeName(folder).constData(), mode) == 0;
#else
    Q_UNUSED(mode);
    return true;
#endif
}

#ifdef Q_OS_UNIX

namespace {

// How far a layout got: why it stopped, and the entries it left as they were.
struct LayoutOutcome
{
    bool ok = false;
    QString error;
    QStringList warnings;
};

class LayoutWalk
{
public:
    LayoutWalk(gid_t group, LayoutOutcome& outcome) : m_group(group), m_outcome(outcome) {}

    // Gives the open folder `handle` (named `path` for messages) and all it
    // holds the folder mode `mode`; closes the handle.
    bool layOutFolder(int handle, const QString& path, uint mode, int depth)
    {
        if (::fchown(handle, 0, m_group) != 0 || ::fchmod(handle, mode) != 0)
            return failOn(handle, path);
        DIR* listing = ::fdopendir(handle); // takes the handle
        // When fdopendir fails the handle was not taken, so failOn closes it.
        if (!listing)
            return failOn(handle, path);
        bool ok = true;
        while (const dirent* entry = ::readdir(listing)) {
            const QByteArray name(entry->d_name);
            if (name == "." || name == "..")
                continue;
            if (!layOutEntry(::dirfd(listing), name, path + u'/' + QFile::decodeName(name), mode,
                             depth)) {
                // The first entry that fails ends this listing, and the false result travels up
                // through every enclosing call.
                ok = false;
                break;
            }
        }
        ::closedir(listing);
        return ok;
    }

private:
    bool layOutEntry(int folder, const QByteArray& name, const QString& path, uint folderMode,
                     int depth)
    {
        struct stat entry
        {
        };
        // AT_SYMLINK_NOFOLLOW makes a link report as a link, so it falls into the non-regular
        // branch and is only warned about.
        if (::fstatat(folder, name.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0)
            return true; // gone meanwhile
        if (S_ISDIR(entry.st_mode)) {
            if (depth >= kDeepestFolder) {
                m_outcome.warnings.append(kLayoutSkippedDeep.arg(path));
                return true;
            }
            // O_NOFOLLOW refuses a link put in place of the folder after fstatat; depth counts
            // levels below the layout folder, which starts at 0.
            const int handle =
                ::openat(folder, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (handle < 0) {
                m_outcome.warnings.append(kLayoutSkippedLink.arg(path));
                return true;
            }
            return layOutFolder(handle, path, folderMode, depth + 1);
        }
        if (!S_ISREG(entry.st_mode)) {
            m_outcome.warnings.append(kLayoutSkippedLink.arg(path));
            return true;
        }
        // O_NONBLOCK and O_NOCTTY keep a fifo or terminal swapped in after fstatat from blocking
        // or becoming the controlling terminal; the fstat below then refuses it.
        const int handle = ::openat(folder, name.constData(),
                                    O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (handle < 0) {
            m_outcome.warnings.append(kLayoutSkippedLink.arg(path));
            return true;
        }
        struct stat opened
        {
        };
        // A file with another name elsewhere may be any file of the system.
        if (::fstat(handle, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_nlink != 1) {
            m_outcome.warnings.append(kLayoutSkippedHardLink.arg(path));
            ::close(handle);
            return true;
        }
        // uid_t(-1) leaves the file's owner as it is; only group and mode change.
        const bool done = ::fchown(handle, uid_t(-1), m_group) == 0 &&
                          ::fchmod(handle, newFileModeIn(folderMode)) == 0;
        if (!done)
            return failOn(handle, path);
        ::close(handle);
        return true;
    }

    bool failOn(int handle, const QString& path)
    {
        m_outcome.error = kLayoutCannotSetMode.arg(path, QString::fromLocal8Bit(strerror(errno)));
        ::close(handle);
        return false;
    }

    gid_t m_group;
    LayoutOutcome& m_outcome;
};

// The installation folder: root's, listed and entered by all, written by none but root.
bool closeInstallationFolder(int handle, const QString& path, LayoutOutcome& outcome)
{
    struct stat folder
    {
    };
    // Owner, group and others gain read and search, group and others lose write, other bits stay:
    // 0775 becomes 0755, 02770 becomes 02755; gid_t(-1) keeps the group.
    if (::fstat(handle, &folder) != 0 || ::fchown(handle, 0, gid_t(-1)) != 0 ||
        ::fchmod(handle, ((folder.st_mode & 07777) | 0755) & ~uint(0022)) != 0) {
        outcome.error = kLayoutCannotSetMode.arg(path, QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    return true;
}

LayoutOutcome layOut(const QString& installationFolder, LabLayout layout, const QString& groupName)
{
    LayoutOutcome outcome;
    if (!runsAsRoot()) {
        outcome.error = kLayoutNeedsRoot;
        return outcome;
    }
    const struct group* entry = ::getgrnam(groupName.toLocal8Bit().constData());
    if (!entry) {
        outcome.error = kLayoutNoGroup.arg(groupName);
        return outcome;
    }
    const gid_t gid = entry->gr_gid;
    const QString root = QDir::cleanPath(QFileInfo(installationFolder).absoluteFilePath());
    // Its result is not checked; a folder that could not be made makes the open below fail with
    // the system's reason.
    QDir().mkpath(root);
    const int rootHandle =
        ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (rootHandle < 0) {
        outcome.error = kLayoutCannotSetMode.arg(root, QString::fromLocal8Bit(strerror(errno)));
        return outcome;
    }
    bool ok = closeInstallationFolder(rootHandle, root, outcome);
    LayoutWalk walk(gid, outcome);
    for (const QString& name : kLayoutFolders) {
        if (!ok)
            break;
        const QByteArray native = QFile::encodeName(name);
        const QString path = root + u'/' + name;
        // Created owner-only, and the walk sets the real mode; EEXIST is accepted, and whatever
        // exists under that name is checked by the open below.
        if (::mkdirat(rootHandle, native.constData(), 0700) != 0 && errno != EEXIST) {
            outcome.error = kLayoutCannotSetMode.arg(path, QString::fromLocal8Bit(strerror(errno)));
            ok = false;
            break;
        }
        // A link in place of a folder is refused: it may lead anywhere.
        const int handle = ::openat(rootHandle, native.constData(),
                                    O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (handle < 0) {
            outcome.error = kLayoutNotAFolder.arg(path);
            ok = false;
            break;
        }
        // Each layout folder starts at depth 0 with its own mode, which every folder inside takes
        // and every file inside derives through newFileModeIn.
        ok = walk.layOutFolder(handle, path, layoutFolderMode(layout, name), 0);
    }
    ::close(rootHandle);
    outcome.ok = ok;
    return outcome;
}

} // namespace

Result<void> applyLabLayout(const QString& installationFolder, LabLayout layout,
                            const QString& group, const LayoutWarning& warn)
{
    const LayoutOutcome outcome = layOut(installationFolder, layout, group);
    // Warnings are delivered before the failure is returned, so the caller hears of skipped
    // entries even when the layout stopped.
    for (const QString& warning : outcome.warnings)
        warn(warning);
    if (!outcome.ok)
        return Failure{outcome.error};
    return {};
}

#else

Result<void> applyLabLayout(const QString&, LabLayout, const QString&, const LayoutWarning&)
{
    // Without the Unix calls no layout can be applied, so every call fails with the root message.
    return Failure{kLayoutNeedsRoot};
}

#endif

} // namespace examora
