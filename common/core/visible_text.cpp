/*
 * Finds control characters and rewrites them as escapes, so that file text can be shown without
 * acting on a terminal or message.
 */
#include "visible_text.h"

namespace examora {

bool isControlCharacter(QChar c)
{
    const char16_t code = c.unicode();
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

namespace {

QString escapeOf(QChar c)
{
    const char16_t code = c.unicode();
    if (code <= 0xFF)
        return QStringLiteral("\\x%1").arg(uint(code), 2, 16, QLatin1Char('0'));
    return QStringLiteral("\\u{%1}").arg(uint(code), 4, 16, QLatin1Char('0'));
}

} // namespace

QString withVisibleControls(QStringView text, bool keepLines)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool lineEnd =
            c == u'\n' || (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n');
        if (!isControlCharacter(c) || (keepLines && (lineEnd || c == u'\t')))
            shown += c;
        else
            shown += escapeOf(c);
    }
    return shown;
}

QString firstControlCharacter(QStringView text)
{
    for (const QChar c : text) {
        if (isControlCharacter(c))
            return escapeOf(c);
    }
    return QString();
}

} // namespace examora
