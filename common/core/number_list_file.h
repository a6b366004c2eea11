#pragma once
// Files whose first line is the FileKey and whose other lines are encoded
// with the number-list codec: key files, the key floppy, test files and
// result files.

#include "file_io.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace examora {

enum class NumberListStatus
{
    Ok,
    Unreadable, // the file could not be opened or read
    BadKey,     // the first line is no whole number (also a blank or missing first line)
};

struct NumberListFile
{
    NumberListStatus status = NumberListStatus::Unreadable;
    int fileKey = 0;
    QStringList lines; // decoded text lines, without the key line
    QString error;     // for the user when status is not Ok
    bool ok() const { return status == NumberListStatus::Ok; }
};

// Decodes file content. `maxLines` < 0 decodes every line; otherwise only the
// first `maxLines` text lines are decoded (the rest is not even looked at).
NumberListFile decodeNumberListContent(const QByteArray& content, const QString& fileName,
                                       int maxLines = -1);
NumberListFile readNumberListFile(const QString& path, FileKind kind, int maxLines = -1);

struct NumberListEncoding
{
    QByteArray bytes;
    // The first text line holding a character that Windows-1251 cannot hold, or -1.
    int badLine = -1;
    bool ok() const { return badLine < 0; }
};

// Encodes the key line and every text line, CR LF after each.
// `bounded` keeps only the first 63 characters of every text line.
NumberListEncoding encodeNumberListFile(const QStringList& lines, int fileKey,
                                        bool bounded = false);

// Encodes under a fresh key and replaces the file atomically; a failure says
// why (also a character the code page lacks).
Result<void> writeNumberListFile(const QString& path, const QStringList& lines,
                                 bool bounded = false);

} // namespace examora
