/*
 * Splits file bytes into owned lines and joins lines back, with each line ending in CR LF.
 */
#include "text_lines.h"

namespace examora {

QList<QByteArray> splitLines(QByteArrayView content)
{
    QList<QByteArray> lines;
    forEachLine(content, [&lines](QByteArrayView line) {
        lines.append(line.toByteArray());
        return true;
    });
    return lines;
}

QByteArray joinLinesCrLf(const QList<QByteArray>& lines)
{
    // The exact size is reserved first: ["a", "bc"] needs 1+2+2+2 = 7 bytes.
    qsizetype size = 0;
    for (const QByteArray& line : lines)
        size += line.size() + 2;
    QByteArray content;
    content.reserve(size);
    for (const QByteArray& line : lines) {
        content.append(line);
        content.append("\r\n", 2);
    }
    return content;
}

} // namespace examora
