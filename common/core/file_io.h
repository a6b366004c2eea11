#pragma once
// Reading a file whole, never more than its kind can hold, and replacing a
// file whole, atomically.

#include "common/core/result.h"

#include <QByteArray>
#include <QString>

namespace examora {

// The kinds of file the suite reads; each has a largest size it can have.
enum class FileKind
{
    TestFile,
    ResultFile,
    KeyFile,
    KeyFloppy,
    PathFile,
    Picture,
    DocumentTemplate,
    ClassList, // a CSV list of accounts to create
};

// The largest file of a kind, in bytes: anything larger is a bad file.
qint64 largestFileSize(FileKind kind);

struct FileContent
{
    bool ok = false;
    QByteArray bytes;
    QString error; // why the file could not be read, for the user
};

// Reads the whole file, refusing one larger than its kind allows without
// reading more than that.
FileContent readWholeFile(const QString& path, FileKind kind);

// Replaces the file through a temporary file: a crash or a full disk leaves
// either the old file or the new one; a failure says why, naming the file.
// The file gets the mode its folder gives (newFileModeFor in lab_layout.h),
// set explicitly whatever the umask and whatever the old file had.
// Temporaries left by killed writers are removed once they are an hour old.
Result<void> writeFileAtomically(const QString& path, const QByteArray& bytes);
// The same for a file that only its owner may read and write (mode 0600),
// whatever the file it replaces allowed.
Result<void> writePrivateFileAtomically(const QString& path, const QByteArray& bytes);

// The QTemporaryFile template of writeFileAtomically's temporaries in a folder,
// and whether a file name is one of them. Such a name holds no dot, and folder
// listings leave it out.
QString writeTemporaryTemplate(const QString& folder);
bool isWriteTemporaryName(const QString& fileName);

// Creates an empty file that must not exist yet, with the mode its folder
// gives. Returns false when the name is taken in any way (a dangling link
// too, never followed) or cannot be created, so two writers never share a file.
bool createFileExclusively(const QString& path);

} // namespace examora
