/*
 * Converts a whole text to an int and rejects blanks, a lone sign and any value outside the 32-bit
 * range; the lenient form turns every rejection into 0.
 */
#include "strict_int.h"

namespace examora {

std::optional<int> parseStrictInt(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        // The bound is 2147483648 so that -2147483648 passes here; a positive 2147483648 is
        // rejected only after the sign is applied, by the check below.
        if (value > 2147483648LL)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > 2147483647LL)
        return std::nullopt;
    return static_cast<int>(value);
}

int parseLenientInt(QStringView text)
{
    return parseStrictInt(text).value_or(0);
}

} // namespace examora
