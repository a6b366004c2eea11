/*
 * Decodes a test file one line at a time, only as far as at() or find() reaches. The constructor
 * reads the first raw line as the numeric key. Each later raw line is decoded with that key from a
 * number list into Windows-1251 text. m_position only moves forward through the bytes, and decoded
 * lines are cached in m_lines, so no line is decoded twice.
 */
#include "lazy_test_text.h"

#include "common/core/cp1251.h"
#include "common/core/number_list_codec.h"
#include "common/core/strict_int.h"

namespace examora::tester {

LazyTestText::LazyTestText(QByteArray content) : m_content(std::move(content))
{
    QByteArrayView keyLine;
    if (!nextRawLine(&keyLine))
        return;
    const auto key = parseStrictInt(QString::fromLatin1(keyLine));
    if (!key)
        return;
    // m_ok stays false when the first line is missing or not a strict integer; decodeNext() then
    // refuses every line.
    m_key = *key;
    m_ok = true;
}

// Lines end at LF; a CR before the LF is dropped (as the common line reader does).
bool LazyTestText::nextRawLine(QByteArrayView* line)
{
    const qsizetype size = m_content.size();
    if (m_position >= size)
        return false;
    const qsizetype start = m_position;
    qsizetype end = m_content.indexOf('\n', start);
    m_position = end < 0 ? size : end + 1;
    if (end < 0)
        end = size;
    qsizetype lineEnd = end;
    // A CR is dropped only when an LF follows it: "12\r\n" gives "12", while a last line "12\r"
    // without LF keeps its CR.
    if (lineEnd > start && end < size && m_content[lineEnd - 1] == '\r')
        --lineEnd;
    *line = QByteArrayView(m_content).sliced(start, lineEnd - start);
    return true;
}

bool LazyTestText::decodeNext()
{
    if (!m_ok)
        return false;
    QByteArrayView line;
    if (!nextRawLine(&line))
        return false;
    m_buffer.clear();
    // m_buffer is reused for each line, so it is cleared before decoding.
    DecodeNumberList(line, m_key, m_buffer);
    m_lines.append(decodeCp1251(m_buffer));
    return true;
}

QString LazyTestText::at(int index)
{
    if (index < 0)
        return QString();
    while (index >= m_lines.size()) {
        if (!decodeNext())
            return QString();
    }
    return m_lines[index];
}

int LazyTestText::find(QStringView marker)
{
    // Lines are decoded only until the first match, so lines below a marker stay undecoded.
    for (int i = 0;; ++i) {
        if (i >= m_lines.size() && !decodeNext())
            return -1;
        const QString& line = m_lines[i];
        if (line.size() == marker.size() &&
            QStringView(line).compare(marker, Qt::CaseInsensitive) == 0)
            return i;
    }
}

} // namespace examora::tester
