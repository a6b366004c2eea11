#pragma once
// Reading a file whole and replacing a file whole, atomically.

#include <QByteArray>
#include <QString>

namespace examora {

struct FileContent
{
    bool ok = false;
    QByteArray bytes;
    QString error; // why the file could not be read, for the user
};

FileContent readWholeFile(const QString& path);

// Replaces the file through a temporary file: a crash or a full disk leaves
// either the old file or the new one. Returns false with the reason in `error`.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Creates an empty file that must not exist yet. Returns false when the name
// is taken (or cannot be created), so two writers never share a file.
bool createFileExclusively(const QString& path);

} // namespace examora
