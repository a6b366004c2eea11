/*
 * Turns HTML into plain text lines in a single scan, collecting the src of each picture and the
 * names of media tags along the way. htmlToPlainText walks the input one character at a time. It
 * splits it into markup, comments and text, and skips everything inside script and style. Text and
 * decoded entities go to PlainTextBuilder, which collapses blanks and opens lines on break and
 * block tags. decodeEntity serves both the text scan and attributeValue, so attribute values and
 * body text decode the same entities. escapeHtml goes the other way for four characters.
 */
#include "html_text.h"

#include <QHash>

namespace examora::editor::banks {

namespace {

// Built once, on the first call, and shared afterwards; lookups are case-sensitive, so "&AMP;" is
// not decoded.
const QHash<QString, char16_t>& namedEntities()
{
    static const QHash<QString, char16_t> table = {
        {QStringLiteral("amp"), u'&'},      {QStringLiteral("lt"), u'<'},
        {QStringLiteral("gt"), u'>'},       {QStringLiteral("quot"), u'"'},
        {QStringLiteral("apos"), u'\''},    {QStringLiteral("nbsp"), u'\u00a0'},
        {QStringLiteral("laquo"), u'«'},    {QStringLiteral("raquo"), u'»'},
        {QStringLiteral("ndash"), u'–'},    {QStringLiteral("mdash"), u'—'},
        {QStringLiteral("hellip"), u'…'},   {QStringLiteral("copy"), u'©'},
        {QStringLiteral("reg"), u'®'},      {QStringLiteral("deg"), u'°'},
        {QStringLiteral("plusmn"), u'±'},   {QStringLiteral("times"), u'×'},
        {QStringLiteral("divide"), u'÷'},   {QStringLiteral("minus"), u'−'},
        {QStringLiteral("le"), u'≤'},       {QStringLiteral("ge"), u'≥'},
        {QStringLiteral("ne"), u'≠'},       {QStringLiteral("lsquo"), u'‘'},
        {QStringLiteral("rsquo"), u'’'},    {QStringLiteral("ldquo"), u'“'},
        {QStringLiteral("rdquo"), u'”'},    {QStringLiteral("bdquo"), u'„'},
        {QStringLiteral("sect"), u'§'},     {QStringLiteral("para"), u'¶'},
        {QStringLiteral("middot"), u'·'},   {QStringLiteral("bull"), u'•'},
        {QStringLiteral("euro"), u'€'},     {QStringLiteral("trade"), u'™'},
        {QStringLiteral("shy"), u'\u00ad'}, {QStringLiteral("numero"), u'№'},
    };
    return table;
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The non-breaking space is not among these; the builder maps it to a plain blank before this
// test.
bool isHtmlBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// Tags after which (or before which) a new line starts.
bool isBlockTag(const QString& name)
{
    // Matching is exact, so callers must pass a lowercase name, as htmlToPlainText does.
    static const QStringList blocks = {
        QStringLiteral("p"),     QStringLiteral("div"), QStringLiteral("li"),
        QStringLiteral("ul"),    QStringLiteral("ol"),  QStringLiteral("tr"),
        QStringLiteral("table"), QStringLiteral("h1"),  QStringLiteral("h2"),
        QStringLiteral("h3"),    QStringLiteral("h4"),  QStringLiteral("h5"),
        QStringLiteral("h6"),    QStringLiteral("pre"), QStringLiteral("blockquote"),
        QStringLiteral("hr"),    QStringLiteral("dt"),  QStringLiteral("dd"),
    };
    return blocks.contains(name);
}

bool isMediaTag(const QString& name)
{
    static const QStringList media = {QStringLiteral("audio"), QStringLiteral("video"),
                                      QStringLiteral("object"), QStringLiteral("embed"),
                                      QStringLiteral("iframe")};
    return media.contains(name);
}

// The value of attribute `name` inside a tag's text (after its name).
QString attributeValue(QStringView tag, QStringView name)
{
    // Each pass reads one attribute: skip blanks and slashes, take the name up to a blank, '=' or
    // '/', then an optional '=' value. The first attribute whose name matches, ignoring case, is
    // returned entity-decoded; an absent one gives an empty string, as does a bare attribute
    // without a value.
    qsizetype i = 0;
    const qsizetype size = tag.size();
    while (i < size) {
        while (i < size && (isHtmlBlank(tag[i]) || tag[i] == u'/'))
            ++i;
        const qsizetype start = i;
        while (i < size && !isHtmlBlank(tag[i]) && tag[i] != u'=' && tag[i] != u'/')
            ++i;
        const QStringView attribute = tag.sliced(start, i - start);
        while (i < size && isHtmlBlank(tag[i]))
            ++i;
        QStringView value;
        if (i < size && tag[i] == u'=') {
            ++i;
            while (i < size && isHtmlBlank(tag[i]))
                ++i;
            // A quoted value runs to the matching quote; if the quote never closes, the value
            // takes the rest of the tag.
            if (i < size && (tag[i] == u'"' || tag[i] == u'\'')) {
                const QChar quote = tag[i++];
                const qsizetype valueStart = i;
                while (i < size && tag[i] != quote)
                    ++i;
                value = tag.sliced(valueStart, i - valueStart);
                if (i < size)
                    ++i;
            } else {
                // An unquoted value runs to the next blank, so src=a.png alt=x yields "a.png".
                const qsizetype valueStart = i;
                while (i < size && !isHtmlBlank(tag[i]))
                    ++i;
                value = tag.sliced(valueStart, i - valueStart);
            }
        }
        if (attribute.compare(name, Qt::CaseInsensitive) == 0) {
            QString decoded;
            for (qsizetype k = 0; k < value.size(); ++k) {
                qsizetype length = 0;
                const QString entity =
                    value[k] == u'&' ? decodeEntity(value, k, &length) : QString();
                // A '&' that is not a valid entity (length stays 0) is kept literally, e.g. "a&b"
                // stays "a&b".
                if (length > 0) {
                    decoded += entity;
                    k += length - 1;
                } else {
                    decoded += value[k];
                }
            }
            return decoded;
        }
        // If a pass consumed no character, one is skipped so the outer loop always advances.
        if (attribute.isEmpty() && i < size && i == start)
            ++i;
    }
    return QString();
}

// Accumulates the current line and the finished ones; blanks are held back as a pending flag so
// they are only written between two visible characters.
class PlainTextBuilder
{
public:
    void character(QChar c)
    {
        if (c == u'\u00a0')
            c = u' ';
        if (isHtmlBlank(c)) {
            // A blank at the start of a line is dropped; runs of blanks collapse into the one
            // flag, and a trailing one is discarded by a break.
            m_pendingBlank = !m_line.isEmpty();
            return;
        }
        if (m_pendingBlank)
            m_line += u' ';
        m_pendingBlank = false;
        m_line += c;
    }
    void text(const QString& text)
    {
        for (const QChar c : text)
            character(c);
    }
    // <br>: always a new line.
    void hardBreak()
    {
        m_lines.append(m_line);
        m_line.clear();
        m_pendingBlank = false;
    }
    // The edge of a paragraph: a new line unless one has just begun.
    void softBreak()
    {
        // Consecutive block tags such as "</p><p>" therefore give one break, not an empty line.
        if (!m_line.isEmpty())
            hardBreak();
        m_pendingBlank = false;
    }
    QStringList finish()
    {
        // Flushes the last line, then drops empty lines at the start and after another empty line,
        // and trims trailing ones: ["a","","","b",""] becomes ["a","","b"].
        softBreak();
        QStringList lines;
        for (const QString& line : std::as_const(m_lines)) {
            if (line.isEmpty() && (lines.isEmpty() || lines.last().isEmpty()))
                continue;
            lines.append(line);
        }
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

private:
    QStringList m_lines;
    QString m_line;
    bool m_pendingBlank = false;
};

} // namespace

QString decodeEntity(QStringView html, qsizetype at, qsizetype* length)
{
    *length = 0;
    // The scan stops after at most this many characters of body, so a '&' with no nearby ';' is
    // not an entity.
    constexpr qsizetype kLongest = 12;
    qsizetype end = at + 1;
    while (end < html.size() && end - at <= kLongest && html[end] != u';' && html[end] != u'&' &&
           !isHtmlBlank(html[end]))
        ++end;
    // Rejects a missing ';', a ';' beyond the limit, a '&' or blank before the ';', and the empty
    // body of "&;".
    if (end >= html.size() || html[end] != u';' || end == at + 1)
        return QString();
    const QStringView body = html.sliced(at + 1, end - at - 1);
    QString result;
    if (body.startsWith(u'#')) {
        bool ok = false;
        const bool hex = body.size() > 1 && (body[1] == u'x' || body[1] == u'X');
        // "#x41" parses "41" in base 16 and "#65" parses "65" in base 10; a bare "#" or "#x"
        // leaves an empty number, so ok is false.
        const uint code = hex ? body.sliced(2).toUInt(&ok, 16) : body.sliced(1).toUInt(&ok, 10);
        // Zero, values past the Unicode range and surrogate halves are not characters, so such
        // references stay literal text.
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return QString();
        const char32_t point = code;
        result = QString::fromUcs4(&point, 1);
    } else {
        const auto found = namedEntities().constFind(body.toString());
        if (found == namedEntities().constEnd())
            return QString();
        result = QChar(found.value());
    }
    *length = end - at + 1;
    return result;
}

PlainText htmlToPlainText(QStringView html, LineBreaks breaks)
{
    PlainText result;
    PlainTextBuilder builder;
    const qsizetype size = html.size();
    QString skipUntil; // inside <script> or <style>: the closing tag's name
    qsizetype i = 0;
    while (i < size) {
        const QChar c = html[i];
        // Only '<' followed by a letter, '/' or '!' starts markup; "a < b" keeps its '<' as text.
        if (c == u'<' && i + 1 < size &&
            (isAsciiLetter(html[i + 1]) || html[i + 1] == u'/' || html[i + 1] == u'!')) {
            if (html.sliced(i).startsWith(u"<!--")) {
                const qsizetype close = html.indexOf(u"-->", i + 4);
                // An unterminated comment swallows the rest of the input.
                i = close < 0 ? size : close + 3;
                continue;
            }
            const qsizetype close = html.indexOf(u'>', i + 1);
            if (close < 0) {
                i = size; // an unclosed tag: the rest is markup
                continue;
            }
            QStringView tag = html.sliced(i + 1, close - i - 1);
            i = close + 1;
            const bool closing = tag.startsWith(u'/');
            if (closing)
                tag = tag.sliced(1);
            qsizetype nameEnd = 0;
            // The name ends at a blank or '/', so "<br/>" and "<br />" both give "br".
            while (nameEnd < tag.size() && !isHtmlBlank(tag[nameEnd]) && tag[nameEnd] != u'/')
                ++nameEnd;
            const QString name = tag.first(nameEnd).toString().toLower();
            // Inside script or style every tag is dropped until the matching closing tag; other
            // closing tags are ignored.
            if (!skipUntil.isEmpty()) {
                if (closing && name == skipUntil)
                    skipUntil.clear();
                continue;
            }
            if (!closing && (name == u"script" || name == u"style")) {
                skipUntil = name;
                continue;
            }
            // br is tested first, so "</br>" also breaks the line; block tags break on both
            // opening and closing.
            if (name == u"br")
                builder.hardBreak();
            else if (isBlockTag(name))
                builder.softBreak();
            else if (name == u"img" && !closing)
                result.images.append(attributeValue(tag.sliced(nameEnd), u"src"));
            else if (!closing && isMediaTag(name))
                result.media.append(name);
            continue;
        }
        ++i;
        // Text inside script or style is skipped here, before any entity is decoded.
        if (!skipUntil.isEmpty())
            continue;
        if (c == u'&') {
            qsizetype length = 0;
            // i has already moved past '&', so the entity starts at i - 1; adding length - 1 puts
            // i right after the ';'.
            const QString decoded = decodeEntity(html, i - 1, &length);
            if (length > 0) {
                builder.text(decoded);
                i += length - 1;
                continue;
            }
        }
        // In Kept mode a source line end forces a line; "\r" is not handled here and stays a
        // blank, so "\r\n" gives one break.
        if (c == u'\n' && breaks == LineBreaks::Kept) {
            builder.hardBreak();
            continue;
        }
        builder.character(c);
    }
    result.lines = builder.finish();
    return result;
}

QString htmlToPlainLine(QStringView html)
{
    // An empty line kept between paragraphs also contributes a separator, so "a", "", "b" join to
    // "a  b" with two blanks.
    return htmlToPlainText(html).lines.join(u' ');
}

QString escapeHtml(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    // Single quotes and all other characters are copied unchanged.
    for (const QChar c : text) {
        if (c == u'&')
            escaped += QStringLiteral("&amp;");
        else if (c == u'<')
            escaped += QStringLiteral("&lt;");
        else if (c == u'>')
            escaped += QStringLiteral("&gt;");
        else if (c == u'"')
            escaped += QStringLiteral("&quot;");
        else
            escaped += c;
    }
    return escaped;
}

} // namespace examora::editor::banks
