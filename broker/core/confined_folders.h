#pragma once
// The installation's folders as the broker sees them. The broker opens no
// file outside the three data folders: every path a request names, and every
// picture a question names, must lie inside one of them once its links are
// resolved, and files are opened without following a final link.
// An installation serves protected attempts only when its folders cannot be
// changed by anybody but root and the broker's group.

#include "common/core/installation_folders.h"
#include "common/core/result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <optional>

namespace examora::broker {

class ConfinedFolders
{
public:
    // The canonical forms of the data folders; the reason names one that does not exist.
    static Result<ConfinedFolders> of(const DataFolders& folders);

    // `path` as a request names it: absolute, with no "." or ".." part and no
    // doubled "/", and inside one of the folders once its links are resolved.
    bool holdsRequestedPath(const QString& path) const;
    // An existing file inside one of the folders once its links are resolved.
    bool holds(const QString& path) const;
    // The tests folder's canonical form, with a final "/".
    const QString& testsRoot() const { return m_tests; }

    // The whole of a regular file inside the folders, at most `maxBytes`
    // long, opened without following a final link; nothing otherwise.
    std::optional<QByteArray> read(const QString& path, qint64 maxBytes) const;

private:
    QStringList m_roots; // canonical, each with a final "/"
    QString m_tests;
};

// Whether `folder` may serve a protected installation: owned by root, of
// `group`, and writable by nobody else; the reason says what is wrong.
Result<void> checkProtectedDataFolder(const QString& folder, gid_t group);
// The installation folder itself: owned by root and writable by nobody but
// root (or root and `group`).
Result<void> checkProtectedInstallationFolder(const QString& folder, gid_t group);

} // namespace examora::broker
