#pragma once
// A test file's text decoded only as far as a reader needs it. The catalogue
// looks at the title and the access rules of every test, which stand near
// the top; decoding the questions below them would cost most of the time.
// Markers are found as the first line equal to them ignoring letter case,
// exactly as in a fully decoded text.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace examora::tester {

class LazyTestText
{
public:
    explicit LazyTestText(QByteArray content);

    // False when the first line is no whole number (the file is unreadable).
    bool ok() const { return m_ok; }
    // The line at `index`, or an empty text beyond the end.
    QString at(int index);
    // Index of the first line equal to `marker` ignoring letter case, or -1.
    int find(QStringView marker);
    // Lines decoded so far.
    int decodedCount() const { return int(m_lines.size()); }

private:
    bool decodeNext();
    bool nextRawLine(QByteArrayView* line);

    QByteArray m_content;
    qsizetype m_position = 0;
    int m_key = 0;
    bool m_ok = false;
    QStringList m_lines;
    QByteArray m_buffer;
};

} // namespace examora::tester
