/*
 * Reads and writes files whose first line is a plain decimal key and whose later lines are
 * number-list encoded Windows-1251 text. Reading walks the content line by line, parses the key
 * from the first line, then decodes each later line with that key until the requested count is
 * reached. Writing puts the key line first and encodes each text line after it, each ended by CR
 * LF. writeNumberListFile then replaces the file atomically under a freshly drawn key.
 */
#include "number_list_file.h"

#include "common/core/common_texts.h"

#include "cp1251.h"
#include "file_io.h"
#include "number_list_codec.h"
#include "strict_int.h"
#include "text_lines.h"

namespace examora {

NumberListFile decodeNumberListContent(const QByteArray& content, const QString& fileName,
                                       int maxLines)
{
    NumberListFile result;
    bool keyRead = false;
    QByteArray decoded;
    if (maxLines > 0)
        result.lines.reserve(maxLines);
    forEachLine(content, [&](QByteArrayView line) {
        if (!keyRead) {
            keyRead = true;
            const auto key = parseStrictInt(QString::fromLatin1(line));
            if (!key) {
                result.status = NumberListStatus::BadKey;
                // Returning false ends the line walk, so nothing after a bad key line is decoded.
                return false;
            }
            result.fileKey = *key;
            result.status = NumberListStatus::Ok;
            // A maxLines of 0 asks for the key alone, so the walk ends right after it.
            return maxLines != 0;
        }
        decoded.resize(0); // keeps the buffer for the next line
        DecodeNumberList(line, result.fileKey, decoded);
        result.lines.append(decodeCp1251(decoded));
        // Example: maxLines 2 stops after the second decoded line, while a negative limit never
        // stops early.
        return maxLines < 0 || result.lines.size() < maxLines;
    });
    // The callback never ran, so no key was read.
    if (!keyRead)
        result.status = NumberListStatus::BadKey; // an empty file has a blank first line
    if (result.status == NumberListStatus::BadKey) {
        result.lines.clear();
        result.error = kBadKeyLine.arg(fileName);
    }
    return result;
}

NumberListFile readNumberListFile(const QString& path, FileKind kind, int maxLines)
{
    const FileContent content = readWholeFile(path, kind);
    if (!content.ok) {
        NumberListFile result;
        result.status = NumberListStatus::Unreadable;
        result.error = content.error;
        return result;
    }
    return decodeNumberListContent(content.bytes, path, maxLines);
}

NumberListEncoding encodeNumberListFile(const QStringList& lines, int fileKey, bool bounded)
{
    NumberListEncoding result;
    QByteArray& out = result.bytes;
    out.append(QByteArray::number(fileKey));
    out.append("\r\n", 2);
    for (int i = 0; i < lines.size(); ++i) {
        QStringView line = lines[i];
        if (bounded)
            line = line.first(qMin<qsizetype>(line.size(), kMaxStoredLineLength));
        const Cp1251Encoding text = encodeCp1251(line);
        if (!text.ok()) {
            result.badLine = i;
            // A failure returns no partial bytes, only the index of the first line the code page
            // cannot hold.
            result.bytes.clear();
            return result;
        }
        EncodeNumberList(text.bytes, fileKey, out);
        out.append("\r\n", 2);
    }
    return result;
}

Result<void> writeNumberListFile(const QString& path, const QStringList& lines, bool bounded)
{
    const NumberListEncoding encoding = encodeNumberListFile(lines, NewFileKey(), bounded);
    if (!encoding.ok())
        return Failure{kLineNotEncodable.arg(encoding.badLine + 1).arg(lines[encoding.badLine])};
    return writeFileAtomically(path, encoding.bytes);
}

} // namespace examora
