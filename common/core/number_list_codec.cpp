#include "number_list_codec.h"

#include <QRandomGenerator>

#include <cstring>

namespace examora {
namespace {

constexpr int kNotANumberToken = 33;

// Appends the decimal form of a value; values stay below 1000 for valid keys.
inline void appendDecimal(unsigned value, char*& out)
{
    if (value >= 1000) {
        char digits[10];
        int count = 0;
        for (; value; value /= 10)
            digits[count++] = static_cast<char>('0' + value % 10);
        while (count)
            *out++ = digits[--count];
        return;
    }
    if (value >= 100) {
        *out++ = static_cast<char>('0' + value / 100);
        *out++ = static_cast<char>('0' + value / 10 % 10);
    } else if (value >= 10) {
        *out++ = static_cast<char>('0' + value / 10);
    }
    *out++ = static_cast<char>('0' + value % 10);
}

// Value of one token as a 32-bit integer, or the not-a-number value. Only
// the low 8 bits of (value - key) matter, but a token must still be a valid
// integer in range to count as one.
int tokenValue(const char* begin, const char* end)
{
    const char* p = begin;
    bool negative = false;
    if (p != end && (*p == '-' || *p == '+')) {
        negative = *p == '-';
        ++p;
    }
    if (p == end)
        return kNotANumberToken;
    qint64 value = 0;
    for (; p != end; ++p) {
        const unsigned digit = static_cast<unsigned char>(*p) - '0';
        if (digit > 9)
            return kNotANumberToken;
        value = value * 10 + digit;
        if (value > 2147483648LL)
            return kNotANumberToken;
    }
    if (negative)
        value = -value;
    if (value > 2147483647LL)
        return kNotANumberToken;
    return static_cast<int>(value);
}

} // namespace

int NewFileKey(QRandomGenerator& random)
{
    return kMinFileKey + static_cast<int>(random.bounded(kMaxFileKey));
}

int NewFileKey()
{
    return NewFileKey(*QRandomGenerator::global());
}

void EncodeNumberList(QByteArrayView text, int fileKey, QByteArray& out)
{
    const qsizetype start = out.size();
    out.resize(start + text.size() * 11);
    char* p = out.data() + start;
    for (char c : text) {
        const unsigned value = static_cast<unsigned char>(c) + static_cast<unsigned>(fileKey);
        appendDecimal(value, p);
        *p++ = ' ';
    }
    out.truncate(p - out.constData());
}

QByteArray EncodeNumberList(QByteArrayView text, int fileKey)
{
    QByteArray out;
    EncodeNumberList(text, fileKey, out);
    return out;
}

QByteArray EncodeNumberListBounded(QByteArrayView text, int fileKey)
{
    return EncodeNumberList(text.first(qMin<qsizetype>(text.size(), kMaxStoredLineLength)),
                            fileKey);
}

void DecodeNumberList(QByteArrayView encoded, int fileKey, QByteArray& out)
{
    const unsigned key = static_cast<unsigned>(fileKey) & 0xFFFFu;
    // Every character needs at least its blank, so the output never outgrows the input.
    const qsizetype start = out.size();
    out.resize(start + encoded.size());
    char* written = out.data() + start;
    const char* p = encoded.data();
    const char* const end = p + encoded.size();
    while (p != end) {
        // The usual token: a few digits and its blank.
        const char* digitsEnd = p;
        unsigned value = 0;
        while (digitsEnd != end && digitsEnd - p < 4) {
            const unsigned digit = static_cast<unsigned char>(*digitsEnd) - '0';
            if (digit > 9)
                break;
            value = value * 10 + digit;
            ++digitsEnd;
        }
        const char* blank = digitsEnd;
        if (digitsEnd == p || digitsEnd == end || *digitsEnd != ' ') {
            blank = static_cast<const char*>(memchr(p, ' ', end - p));
            if (!blank)
                break; // a last token without its blank is lost
            value = static_cast<unsigned>(tokenValue(p, blank));
        }
        *written++ = static_cast<char>((value - key) & 0xFFu);
        p = blank + 1;
    }
    out.truncate(written - out.constData());
}

QByteArray DecodeNumberList(QByteArrayView encoded, int fileKey)
{
    QByteArray out;
    DecodeNumberList(encoded, fileKey, out);
    return out;
}

} // namespace examora
