#pragma once
// Whole-file text lines: a line ends at CR LF (a lone LF is accepted on
// reading); every line written ends with CR LF, the last one included.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace examora {

QList<QByteArray> splitLines(QByteArrayView content);
// Calls `onLine` for each line without copying; stops early when it returns false.
template <typename OnLine> void forEachLine(QByteArrayView content, OnLine&& onLine)
{
    qsizetype start = 0;
    const qsizetype size = content.size();
    while (start < size) {
        qsizetype end = content.indexOf('\n', start);
        const qsizetype next = end < 0 ? size : end + 1;
        if (end < 0)
            end = size;
        qsizetype lineEnd = end;
        if (lineEnd > start && end < size && content[lineEnd - 1] == '\r')
            --lineEnd;
        if (!onLine(content.sliced(start, lineEnd - start)))
            return;
        start = next;
    }
}
QByteArray joinLinesCrLf(const QList<QByteArray>& lines);

} // namespace examora
